/*
 * Serialises the tool's events. deliver drops an event, hands a close request to the swallow
 * callback, queues the event while busy, or handles it and then drains the queue. run starts
 * operations that no event started in the same way.
 */
#include "core/event_router.h"

#include "core/dispatch.h"

namespace dw {

void EventRouter::deliver(const Event& event) {
    if (stopped_)
        return;
    // While swallowing, events other than close requests are dropped rather than queued, even when
    // an operation is busy.
    if (onSwallowedClose_) {
        if (event.kind == EventKind::CloseRequest)
            onSwallowedClose_();
        return;
    }
    if (busy_) {
        // Ticks that piled up behind a dialog say nothing new: one is enough.
        if (event.kind == EventKind::TimerTick && !waiting_.empty() && waiting_.back().kind == EventKind::TimerTick)
            return;
        waiting_.push_back(event);
        return;
    }
    runThenWaiting([this, &event] { handle(event); });
}

void EventRouter::run(const std::function<void()>& operation) {
    if (stopped_ || busy_ || onSwallowedClose_)
        return;
    runThenWaiting(operation);
}

void EventRouter::runThenWaiting(const std::function<void()>& operation) {
    busy_ = true;
    operation();
    while (!waiting_.empty() && !stopped_) {
        // Copied before popping because pop_front destroys the element; events that this handle
        // call queues are appended and drained in the same loop.
        const Event next = waiting_.front();
        waiting_.pop_front();
        handle(next);
    }
    // The queue is only non-empty here after stopForGood, and those pending events are thrown
    // away.
    waiting_.clear();
    busy_ = false;
}

void EventRouter::handle(const Event& event) {
    if (event.kind == EventKind::TimerTick)
        commands_.updateControlStates();
    DispatchEvent(event, commands_);
}

void EventRouter::swallowEvents(std::function<void()> onCloseRequest) {
    onSwallowedClose_ = std::move(onCloseRequest);
}

void EventRouter::stopSwallowing() {
    onSwallowedClose_ = nullptr;
}

} // namespace dw
