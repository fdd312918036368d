#include "crash/crash_drills.h"
#include "crash/faulted_thread_posix.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dw {
namespace {

// The unwinding reader serves every architecture but this one, where the
// registers are read instead. Only here can both read one fault, and the
// unwinding one must find what the registers say.
#if defined(__x86_64__)

constexpr int kFrames = 64;

struct Reading {
    FaultedThread thread;
    std::uintptr_t frames[kFrames];
};

struct Readings {
    Reading fromContext;
    Reading byUnwinding;
};

Readings readings;
int readingsPipe = -1;
alignas(16) unsigned char altStack[256 * 1024];

DW_FAULT_PATH void ReadBoth(int, siginfo_t*, void* context) {
    std::uint32_t registers[9];
    readings.fromContext.thread =
        ReadFaultedThreadFromContext(context, registers, readings.fromContext.frames, kFrames);
    readings.byUnwinding.thread = ReadFaultedThreadByUnwinding(context, readings.byUnwinding.frames, kFrames);
    const ssize_t written = ::write(readingsPipe, &readings, sizeof readings);
    ::_exit(written == static_cast<ssize_t>(sizeof readings) ? 0 : 1);
}

// Both readers in one handler of a real fault, in a child process. The
// handler runs on an alternate stack, as the crash handler's does on the
// thread that installed it, or on the faulting thread's own stack, as it does
// on any other thread.
Readings ReadFault(const std::function<void()>& fault, bool onAlternateStack) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        readingsPipe = fds[1];
        if (onAlternateStack) {
            stack_t stack{};
            stack.ss_sp = altStack;
            stack.ss_size = sizeof altStack;
            ::sigaltstack(&stack, nullptr);
        }
        struct sigaction action {};
        action.sa_sigaction = ReadBoth;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | (onAlternateStack ? SA_ONSTACK : 0);
        for (int signo : {SIGSEGV, SIGFPE, SIGABRT})
            ::sigaction(signo, &action, nullptr);
        fault();
        ::_exit(99);
    }
    ::close(fds[1]);
    Readings got{};
    auto* bytes = reinterpret_cast<char*>(&got);
    std::size_t have = 0;
    while (have < sizeof got) {
        const ssize_t n = ::read(fds[0], bytes + have, sizeof got - have);
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(have, sizeof got);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return got;
}

std::vector<std::uintptr_t> Frames(const Reading& r) {
    return {r.frames, r.frames + r.thread.frameCount};
}

TEST(CrashThreadReaders, UnwindingFindsWhatTheRegistersSay) {
    struct Case {
        const char* what;
        std::function<void()> fault;
        bool onAlternateStack;
    };
    const Case cases[] = {
        {"read from address 0", [] { drill::ReadFrom(nullptr); }, true},
        {"division by zero", [] { drill::DivideByZero(0); }, true},
        {"endless recursion", [] { drill::RecurseForever(0); }, true},
        {"abort", [] { std::abort(); }, true},
        {"read from address 0, handled on the thread's own stack", [] { drill::ReadFrom(nullptr); }, false},
        {"abort, handled on the thread's own stack", [] { std::abort(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Readings r = ReadFault(c.fault, c.onAlternateStack);
        EXPECT_NE(r.fromContext.thread.codeAddress, 0u);
        EXPECT_EQ(r.byUnwinding.thread.codeAddress, r.fromContext.thread.codeAddress);
        EXPECT_EQ(r.byUnwinding.thread.stackPointer, r.fromContext.thread.stackPointer);
        EXPECT_GT(r.fromContext.thread.frameCount, 1);
        EXPECT_EQ(Frames(r.byUnwinding), Frames(r.fromContext));
    }
}

#endif

} // namespace
} // namespace dw
