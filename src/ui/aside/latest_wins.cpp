/*
 * Keeps only the newest request: request replaces the waiting work, raises the request number and
 * stops the running work. The thread runs work outside the lock and queues its result to handOver
 * only if no newer request arrived, and handOver checks that once more.
 */
#include "ui/aside/latest_wins.h"

#include <QMetaObject>

#include <utility>

namespace dw {

LatestWins::LatestWins(QObject* owner)
    : QObject(owner), thread_([this](std::stop_token end) { runRequests(end); }) {}

LatestWins::~LatestWins() {
    {
        const std::lock_guard lock(mutex_);
        // Stopped under the lock, so the thread cannot swap in a fresh stop source between this
        // and taking new work.
        running_.request_stop();
    }
    thread_.request_stop();
    thread_.join();
}

void LatestWins::request(Work work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(work);
        ++newest_;
        running_.request_stop();
    }
    wake_.notify_one();
    if (!busy_) {
        busy_ = true;
        emit busyChanged(true);
    }
}

void LatestWins::runRequests(std::stop_token end) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, end, [this] { return static_cast<bool>(waiting_); });
        // On the end, work still waiting is dropped without running.
        if (end.stop_requested())
            return;
        Work work = std::exchange(waiting_, nullptr);
        const std::uint64_t number = newest_;
        running_ = std::stop_source();
        const std::stop_token stop = running_.get_token();
        lock.unlock();
        Handover handover = work(stop);
        lock.lock();
        if (number != newest_ || stop.stop_requested())
            continue;
        // Queued to this object: dropped by Qt if this is gone by then.
        QMetaObject::invokeMethod(
            this, [this, number, handover = std::move(handover)] { handOver(number, handover); }, Qt::QueuedConnection);
    }
}

void LatestWins::handOver(std::uint64_t number, const Handover& handover) {
    {
        const std::lock_guard lock(mutex_);
        // A request made after this result was queued overtakes it, and busy stays set until the
        // newer result is handed over.
        if (number != newest_)
            return;
    }
    if (handover)
        handover();
    busy_ = false;
    emit busyChanged(false);
}

} // namespace dw
