#include "platform/process_end.h"

#include "platform/fault_event_posix.h"
#include "platform/file_replacement.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <unistd.h>

// Runs on the way out of a faulted process, maybe on a stack that overflowed:
// no instrumentation that could fault again.
#define DW_ENDING_PATH __attribute__((no_sanitize("address", "undefined")))

namespace dw::platform {

namespace {

constexpr int kEndRequests[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS};
// A bad system call has no entry of its own in the report's codes; it is only
// ever cleaned up after, never reported.
constexpr int kUnreported = SIGSYS;

FaultReport faultReport = nullptr;
bool handlingFaults = false;
bool faultTaken[std::size(kFaults)] = {};
struct sigaction previousFaultActions[std::size(kFaults)];
stack_t previousAltStack;
// A stack of its own, so that a stack overflow still reaches the handler.
alignas(16) unsigned char faultStack[256 * 1024];

DW_ENDING_PATH void DropThenEndAsTheSignalWould(int signo) {
    const int saved = errno;
    DropUnfinishedReplacements();
    // The handler was installed for one call: the default action is back, and
    // the signal, sent again, takes effect once the handler returns.
    ::raise(signo);
    errno = saved;
}

DW_ENDING_PATH void ReportThenEnd(int signo, siginfo_t* info, void* context) {
    const FaultEvent fault{signo, info, context};
    const int exitCode = faultReport(fault);
    DropUnfinishedReplacements();
    ::_exit(exitCode);
}

// Whether the signal was ignored on purpose by whoever started the tool (nohup, a shell).
bool IgnoredAtStart(const struct sigaction& previous) {
    return !(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN;
}

} // namespace

void HandleEndRequests() {
    struct sigaction action {};
    action.sa_handler = DropThenEndAsTheSignalWould;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signo : kEndRequests) {
        struct sigaction previous {};
        if (::sigaction(signo, nullptr, &previous) == 0 && IgnoredAtStart(previous))
            continue;
        ::sigaction(signo, &action, nullptr);
    }
}

void HandleFaults(FaultReport report) {
    StopHandlingFaults();
    stack_t stack{};
    stack.ss_sp = faultStack;
    stack.ss_size = sizeof faultStack;
    ::sigaltstack(&stack, &previousAltStack);

    faultReport = report;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    if (report) {
        action.sa_sigaction = ReportThenEnd;
        // SA_NODEFER: a fault inside the report comes back to it instead of killing the process.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    } else {
        action.sa_handler = DropThenEndAsTheSignalWould;
        action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    }
    for (std::size_t i = 0; i < std::size(kFaults); ++i) {
        faultTaken[i] = false;
        if (report && kFaults[i] == kUnreported)
            continue;
        if (::sigaction(kFaults[i], nullptr, &previousFaultActions[i]) != 0)
            continue;
        // A report ends the process whatever its starter chose.
        if (!report && IgnoredAtStart(previousFaultActions[i]))
            continue;
        faultTaken[i] = ::sigaction(kFaults[i], &action, nullptr) == 0;
    }
    handlingFaults = true;
}

void StopHandlingFaults() {
    if (!handlingFaults)
        return;
    for (std::size_t i = 0; i < std::size(kFaults); ++i) {
        if (faultTaken[i])
            ::sigaction(kFaults[i], &previousFaultActions[i], nullptr);
        faultTaken[i] = false;
    }
    ::sigaltstack(&previousAltStack, nullptr);
    faultReport = nullptr;
    handlingFaults = false;
}

} // namespace dw::platform
