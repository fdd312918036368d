#pragma once
// The tool's operations run one at a time, each to its end. One asked for
// while another runs (a click that reaches the tool from inside a dialog's
// loop) waits and follows in order. While dropping (the info window is
// open), what is asked for is dropped; the results of work done aside are
// kept, since the user asked for them before.
#include <deque>
#include <functional>

namespace dw {

class OperationQueue {
public:
    void run(std::function<void()> operation);
    // Takes what work done aside handed over: as run, but never dropped.
    void runResult(std::function<void()> operation);
    void setDropping(bool dropping) { dropping_ = dropping; }
    // After the end has begun nothing else runs.
    void stopForGood();

private:
    std::deque<std::function<void()>> waiting_;
    bool running_ = false;
    bool dropping_ = false;
    bool stopped_ = false;
};

} // namespace dw
