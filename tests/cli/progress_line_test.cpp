// The progress line of long command-line work: on a terminal only, and only
// once the work has taken a second.
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace dw {
namespace {

// Everything written so far to the other end of fd, which does not block.
std::string Drain(int fd) {
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        got.append(buffer, std::size_t(n));
    return got;
}

TEST(ProgressLine, ShowsOnATerminalOnlyOnceTheWorkTakesASecondAndIsWipedAtTheEnd) {
    struct Case {
        const char* what;
        bool terminal;
        int milliseconds;
        const char* shown;  // the line shown, or nullptr for none
    };
    const Case cases[] = {
        {"a short work on a terminal", true, 200, nullptr},
        {"a long work in a pipe", false, 1300, nullptr},
        {"a long work on a terminal", true, 1300, "dehnwerk: bounds rechnet 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int reader = -1, writer = -1;
        if (c.terminal) {
            reader = ::posix_openpt(O_RDWR | O_NOCTTY);
            ASSERT_GE(reader, 0);
            ASSERT_EQ(::grantpt(reader), 0);
            ASSERT_EQ(::unlockpt(reader), 0);
            writer = ::open(::ptsname(reader), O_RDWR | O_NOCTTY);
        } else {
            int ends[2];
            ASSERT_EQ(::pipe(ends), 0);
            reader = ends[0];
            writer = ends[1];
        }
        ASSERT_GE(writer, 0);
        std::FILE* stream = ::fdopen(writer, "w");
        ASSERT_NE(stream, nullptr);
        {
            const ProgressLine progress(stream, QStringLiteral("bounds rechnet"));
            std::this_thread::sleep_for(std::chrono::milliseconds(c.milliseconds));
        }
        std::fclose(stream);
        ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) | O_NONBLOCK);
        // A terminal turns a line feed into CR LF; none is written here.
        // Written over in place, and wiped by as many spaces.
        const std::string line = c.shown ? c.shown : "";
        EXPECT_EQ(Drain(reader), line.empty() ? "" : "\r" + line + "\r" + std::string(line.size(), ' ') + "\r");
        ::close(reader);
    }
}

} // namespace
} // namespace dw
