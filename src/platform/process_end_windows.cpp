#include "platform/process_end.h"

#include "platform/fault_event_windows.h"
#include "platform/file_replacement.h"

#include <windows.h>

namespace dw::platform {

namespace {

FaultReport faultReport = nullptr;
bool handlingFaults = false;
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
LONG enteredFilter = 0;

// Ctrl+C, Ctrl+Break, the console window closed, the user logging off or the
// system shutting down. FALSE hands the event on, so the process then ends
// exactly as it would have; a Ctrl+C its starter chose to ignore never gets here.
BOOL WINAPI DropThenEndAsTheEventWould(DWORD) {
    DropUnfinishedReplacements();
    return FALSE;
}

LONG WINAPI ReportThenEnd(EXCEPTION_POINTERS* pointers) {
    // A fault inside the report ends the process with what has been shown.
    if (::InterlockedExchange(&enteredFilter, 1) != 0) {
        DropUnfinishedReplacements();
        ::TerminateProcess(::GetCurrentProcess(), 0);
    }
    const FaultEvent fault{pointers};
    const int exitCode = faultReport(fault);
    DropUnfinishedReplacements();
    // Not ExitProcess: its DLL notifications would run code that the fault may
    // have left broken (a held loader or heap lock).
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(exitCode));
    return EXCEPTION_EXECUTE_HANDLER;
}

LONG WINAPI DropThenEndAsTheFaultWould(EXCEPTION_POINTERS* pointers) {
    DropUnfinishedReplacements();
    return previousFilter ? previousFilter(pointers) : EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

void HandleEndRequests() {
    ::SetConsoleCtrlHandler(DropThenEndAsTheEventWould, TRUE);
}

void HandleFaults(FaultReport report) {
    StopHandlingFaults();
    // Room on the stack for the filter after a stack overflow, which leaves
    // the thread only what lies beyond its guard page otherwise.
    ULONG guarantee = 64 * 1024;
    ::SetThreadStackGuarantee(&guarantee);
    faultReport = report;
    enteredFilter = 0;
    previousFilter = ::SetUnhandledExceptionFilter(report ? ReportThenEnd : DropThenEndAsTheFaultWould);
    handlingFaults = true;
}

void StopHandlingFaults() {
    if (!handlingFaults)
        return;
    ::SetUnhandledExceptionFilter(previousFilter);
    previousFilter = nullptr;
    faultReport = nullptr;
    handlingFaults = false;
}

} // namespace dw::platform
