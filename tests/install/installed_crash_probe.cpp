// Faults with the crash handler installed the way the tool installs it, so the
// report helper is looked up from wherever this executable lies.
#include "crash/crash_drills.h"
#include "crash/crash_handler.h"

int main() {
    dw::InstallCrashHandler({QString(), QStringLiteral(DW_PROJECT_DIR "/")});
    dw::drill::ReadFrom(nullptr);
    return 99;
}
