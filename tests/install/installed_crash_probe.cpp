// Faults with the crash handler installed the way the tool installs it, so the
// report helper is looked up from wherever this executable lies. The report
// goes to the file named by the one argument instead of a box.
#include "crash/crash_drills.h"
#include "crash/crash_handler.h"

#include <QFile>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    dw::InstallCrashHandler({QString(), QStringLiteral(DW_PROJECT_DIR "/"), QFile::decodeName(argv[1])});
    dw::drill::ReadFrom(nullptr);
    return 99;
}
