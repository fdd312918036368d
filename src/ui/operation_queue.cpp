/*
 * Runs operations one at a time. One asked for during another is queued, and the outer call's loop
 * runs the queue in order until it is empty or stopForGood clears it.
 */
#include "ui/operation_queue.h"

namespace dw {

void OperationQueue::run(std::function<void()> operation) {
    if (!dropping_)
        runResult(std::move(operation));
}

void OperationQueue::runResult(std::function<void()> operation) {
    if (stopped_)
        return;
    if (running_) {
        waiting_.push_back(std::move(operation));
        return;
    }
    running_ = true;
    operation();
    while (!waiting_.empty() && !stopped_) {
        const std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
    running_ = false;
}

void OperationQueue::stopForGood() {
    stopped_ = true;
    waiting_.clear();
}

} // namespace dw
