// The one owner of the way out: whichever way faults are handled, or were
// handled before, a fault in the middle of a replacement ends the process the
// way the latest choice says, and the owner's own ways leave the previous
// file and no temporary file.
#include "crash/crash_drills.h"
#include "platform/file_replacement.h"
#include "platform/process_end.h"

#include "support/files.h"

#include <QDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dw {
namespace {

struct Ending {
    bool bySignal = false;
    int value = -1;  // the signal, or the exit code
    bool operator==(const Ending&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ending& e) {
    return out << (e.bySignal ? "signal " : "exit code ") << e.value;
}

constexpr int kReportCode = 7;
constexpr int kHandlerBeforeCode = 42;

int ReportAndEndWithItsCode(const platform::FaultEvent&) {
    return kReportCode;
}

void HandlerBefore(int) {
    ::_exit(kHandlerBeforeCode);
}

// What handled the faults before the tool took them over, as a test harness
// or an embedding program might have set it up.
void InstallHandlerBefore() {
    struct sigaction action {};
    action.sa_handler = HandlerBefore;
    sigemptyset(&action.sa_mask);
    for (const int signo : {SIGSEGV, SIGABRT})
        ::sigaction(signo, &action, nullptr);
}

TEST(ProcessEnd, AFaultMidReplacementEndsAsTheLatestChoiceSays) {
    struct Fault {
        const char* what;
        void (*cause)();
        int signo;
    };
    const Fault faults[] = {
        {"abort", [] { std::abort(); }, SIGABRT},
        {"read from address 0", [] { drill::ReadFrom(nullptr); }, SIGSEGV},
    };
    struct Case {
        const char* what;
        std::function<void()> choose;
        bool ownWayOut;  // the owner's handler ends the process, not the one from before
        bool bySignal;   // otherwise with kReportCode, or kHandlerBeforeCode where !ownWayOut
    };
    const Case cases[] = {
        {"without a report", [] { platform::HandleFaults(nullptr); }, true, true},
        {"with a report", [] { platform::HandleFaults(ReportAndEndWithItsCode); }, true, false},
        {"a report over a handler from before",
         [] {
             InstallHandlerBefore();
             platform::HandleFaults(ReportAndEndWithItsCode);
         },
         true, false},
        {"the report, then none",
         [] {
             InstallHandlerBefore();
             platform::HandleFaults(ReportAndEndWithItsCode);
             platform::HandleFaults(nullptr);
         },
         true, true},
        {"stopped: the handler from before is back",
         [] {
             InstallHandlerBefore();
             platform::HandleFaults(ReportAndEndWithItsCode);
             platform::StopHandlingFaults();
         },
         false, false},
        {"stopped after two choices: still the one from before",
         [] {
             InstallHandlerBefore();
             platform::HandleFaults(nullptr);
             platform::HandleFaults(ReportAndEndWithItsCode);
             platform::StopHandlingFaults();
         },
         false, false},
    };
    for (const Fault& fault : faults) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fault.what) + ", " + c.what);
            test::Scratch scratch;
            const QString target = scratch.path("out.txt");
            test::WriteBytes(target, "previous");
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                c.choose();
                platform::Replacement replacement;
                const unsigned char bytes[] = "new content";
                if (!replacement.begin(target) || !replacement.write(bytes, sizeof bytes))
                    ::_exit(98);
                fault.cause();
                ::_exit(99);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const Ending ended{WIFSIGNALED(status), WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)};
            const Ending expected = c.bySignal    ? Ending{true, fault.signo}
                                    : c.ownWayOut ? Ending{false, kReportCode}
                                                  : Ending{false, kHandlerBeforeCode};
            EXPECT_EQ(ended, expected);
            EXPECT_EQ(test::ReadBytes(target), "previous");
            const qsizetype files = QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden).size();
            // The handler from before knows nothing of the replacement: its file stays for the next write.
            EXPECT_EQ(files, c.ownWayOut ? 1 : 2);
        }
    }
}

} // namespace
} // namespace dw
