#include "crash/crash_handler.h"

#include "crash/crash_handler_parts.h"
#include "platform/process_end.h"

#include <atomic>

namespace dw {

namespace {

bool installed = false;
// Read on the fault path, so fixed slots instead of a container.
std::atomic<long> children[16];

} // namespace

void InstallCrashHandler(const CrashHandlerOptions& options) {
    if (installed)
        RestoreCrashHandler();
    StartHandlingFaults(options);
    installed = true;
}

void RestoreCrashHandler() {
    if (!installed)
        return;
    platform::StopHandlingFaults();
    installed = false;
}

void EndChildOnCrash(long pid) {
    for (auto& child : children) {
        long expected = 0;
        if (child.compare_exchange_strong(expected, pid))
            return;
    }
}

void ForgetChildOnCrash(long pid) {
    for (auto& child : children) {
        long expected = pid;
        child.compare_exchange_strong(expected, 0);
    }
}

void ForEachChildOnCrash(void (*end)(long pid)) {
    for (auto& child : children) {
        const long pid = child.load();
        if (pid > 0)
            end(pid);
    }
}

} // namespace dw
