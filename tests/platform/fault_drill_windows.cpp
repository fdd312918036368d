// A process that faults on purpose, for the Windows tests of the way out of a
// faulted process: started as
//
//   fault_drill report|plain KIND TARGET [HELPER]
//
// it begins replacing TARGET, writes part of the new content and faults. With
// "report" the crash handler hands the fault to HELPER (the report capture);
// with "plain" a fault only drops the unfinished replacement.
#include "crash/crash_drills.h"
#include "crash/crash_handler.h"
#include "platform/file_replacement.h"
#include "platform/process_end.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <windows.h>

namespace {

void Fault(const char* kind) {
    using namespace dw::drill;
    if (std::strcmp(kind, "divide") == 0)
        DivideByZero(0);
    else if (std::strcmp(kind, "null") == 0)
        ReadFrom(nullptr);
    else if (std::strcmp(kind, "recurse") == 0)
        RecurseForever(0);
    else if (std::strcmp(kind, "qt") == 0)
        FaultInsideQt();
    else if (std::strcmp(kind, "overflow") == 0)
        // Reported as an overflow on a stack that still has room, which Wine
        // cannot give a real one (see the crash tests).
        ::RaiseException(EXCEPTION_STACK_OVERFLOW, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    else if (std::strcmp(kind, "unknown") == 0)
        ::RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 90;
    QCoreApplication app(argc, argv);
    const bool report = std::strcmp(argv[1], "report") == 0;
    if (report && argc >= 5)
        dw::InstallCrashHandler({QString::fromUtf8(argv[4]), QStringLiteral(DW_PROJECT_DIR "/")});
    else
        dw::platform::HandleFaults(nullptr);
    dw::platform::Replacement replacement;
    if (!replacement.begin(QString::fromUtf8(argv[3])))
        return 91;
    const unsigned char partial[] = "partial";
    replacement.write(partial, sizeof partial - 1);
    Fault(argv[2]);
    return 92;  // the drill did not fault
}
