/*
 * Counts the seconds of long work on a terminal from a background thread that waits for each whole
 * second. The destructor asks that thread to stop and joins it, and the thread then wipes its
 * line.
 */
#include "cli/progress_line.h"

#include "cli/message_line.h"
#include "platform/terminal.h"

#include <chrono>

namespace dw {

ProgressLine::ProgressLine(std::FILE* stream, const QString& what) : stream_(stream), what_(what) {
    if (platform::IsTerminal(stream))
        thread_ = std::jthread([this](std::stop_token done) { show(done); });
}

ProgressLine::~ProgressLine() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void ProgressLine::show(std::stop_token done) {
    std::unique_lock lock(mutex_);
    const auto start = std::chrono::steady_clock::now();
    qsizetype shown = 0;
    // Each deadline is measured from start and not from the last wake, so a late wake does not
    // push the later counts back.
    for (int seconds = 1;; ++seconds) {
        // The predicate is never true, so the wait returns false both at the deadline and on a
        // stop request. The stop_requested test is what ends the loop.
        if (wake_.wait_until(lock, done, start + std::chrono::seconds(seconds), [] { return false; }) ||
            done.stop_requested())
            break;
        // A carriage return goes back over the line: it is rewritten in place.
        QString line = MessageLine(what_ + u' ' + QString::number(seconds) + QStringLiteral(" s"));
        line.chop(1);  // the line end: the count is written over
        Print(stream_, u'\r' + line);
        std::fflush(stream_);
        shown = line.size();
    }
    if (shown > 0) {
        // Overwrites the last line with the same number of blanks and moves back to the start of
        // it, so a message written next begins on a clean line.
        Print(stream_, u'\r' + QString(shown, u' ') + u'\r');
        std::fflush(stream_);
    }
}

} // namespace dw
