/*
 * Keeps one flag, so a second install first restores the previous handling, and a restore without
 * an install does nothing.
 */
#include "crash/crash_handler.h"

#include "crash/crash_handler_parts.h"
#include "platform/process_end.h"

namespace dw {

namespace {

bool installed = false;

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

} // namespace dw
