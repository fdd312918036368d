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

// A thread of its own for the report of a stack overflow: the faulted
// thread has only its guaranteed few kilobytes left, and starting the report
// (CreateProcessW) needs more than that. It waits from the start, since
// nothing can be started once the fault has happened. Other faults are
// reported on the faulted thread itself, which cannot wait for a lock it
// holds (a fault inside the heap would leave another thread hanging on it).
HANDLE overflowSeen = nullptr;
HANDLE overflowReported = nullptr;
HANDLE mainThread = nullptr;
EXCEPTION_POINTERS* overflowPointers = nullptr;
int overflowExitCode = 0;

DWORD WINAPI ReportOverflows(void*) {
    const HANDLE events[] = {overflowSeen, mainThread};
    const DWORD woken = ::WaitForMultipleObjects(mainThread ? 2 : 1, events, FALSE, INFINITE);
    if (woken == WAIT_OBJECT_0 + 1) {
        // The main thread is gone without the process ending: the system
        // could not even hand it its overflow (Wine with too little stack
        // left). Ending here keeps this thread from holding the process.
        DropUnfinishedReplacements();
        ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(EXCEPTION_STACK_OVERFLOW));
    }
    if (woken != WAIT_OBJECT_0) {
        overflowSeen = nullptr;  // the wait failed: overflows are reported where they happen
        return 0;
    }
    const FaultEvent fault{overflowPointers};
    overflowExitCode = faultReport(fault);
    ::SetEvent(overflowReported);
    return 0;
}

void StartOverflowReporter() {
    if (overflowSeen)
        return;
    overflowSeen = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    overflowReported = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overflowSeen || !overflowReported) {
        overflowSeen = nullptr;
        return;
    }
    // Faults are first handled on the main thread, at the start of main.
    if (!::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &mainThread,
                           SYNCHRONIZE, FALSE, 0))
        mainThread = nullptr;
    if (const HANDLE thread = ::CreateThread(nullptr, 256 * 1024, ReportOverflows, nullptr, 0, nullptr))
        ::CloseHandle(thread);
    else
        overflowSeen = nullptr;  // then overflows, too, are reported where they happen
}

int Report(EXCEPTION_POINTERS* pointers) {
    if (pointers->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW && overflowSeen) {
        overflowPointers = pointers;
        ::SetEvent(overflowSeen);
        ::WaitForSingleObject(overflowReported, INFINITE);
        return overflowExitCode;
    }
    const FaultEvent fault{pointers};
    return faultReport(fault);
}

LONG WINAPI ReportThenEnd(EXCEPTION_POINTERS* pointers) {
    // A fault inside the report ends the process with what has been shown.
    if (::InterlockedExchange(&enteredFilter, 1) != 0) {
        DropUnfinishedReplacements();
        ::TerminateProcess(::GetCurrentProcess(), 0);
    }
    const int exitCode = Report(pointers);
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
    if (report)
        StartOverflowReporter();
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
