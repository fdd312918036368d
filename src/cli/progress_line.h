#pragma once
// Long work seen from a terminal: nothing while it takes less than a second
// (most forms), then one line on the stream that counts the seconds, wiped
// once the work is done. Nothing at all where the stream is no terminal, so
// that logs and pipes hold only the messages.
#include <QString>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stop_token>
#include <thread>

namespace dw {

class ProgressLine {
public:
    // what: the words before the count, such as "bounds wird berechnet…".
    ProgressLine(std::FILE* stream, const QString& what);
    // Ends the line: the work is done.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

private:
    void show(std::stop_token done);

    std::FILE* stream_;
    QString what_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;  // last: starts once everything above is there
};

} // namespace dw
