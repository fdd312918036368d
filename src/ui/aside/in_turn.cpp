#include "ui/aside/in_turn.h"

#include <QMetaObject>

#include <utility>

namespace dw {

InTurn::InTurn(QObject* owner) : QObject(owner), thread_([this](std::stop_token end) { runRequests(end); }) {}

InTurn::~InTurn() {
    thread_.request_stop();
    thread_.join();
}

void InTurn::request(Work work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void InTurn::runRequests(std::stop_token end) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, end, [this] { return !waiting_.empty(); });
        // The end waits for what was asked before it.
        if (waiting_.empty())
            return;
        Work work = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        Handover handover = work();
        // Queued to this object: dropped by Qt if this is gone by then.
        if (handover)
            QMetaObject::invokeMethod(this, [handover = std::move(handover)] { handover(); }, Qt::QueuedConnection);
        lock.lock();
    }
}

} // namespace dw
