#pragma once
// A fatal fault as a POSIX system delivers it: for the crash report of a
// POSIX platform only.
#include "platform/process_end.h"

#include <csignal>

namespace dw::platform {

struct FaultEvent {
    int signo = 0;
    siginfo_t* info = nullptr;
    void* context = nullptr;  // the faulted thread's registers (a ucontext_t)
};

} // namespace dw::platform
