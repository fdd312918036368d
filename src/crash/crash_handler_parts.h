#pragma once
// Between the shared part of the crash handler (crash_handler.cpp) and the
// platform's own file: what the platform brings, and the children it ends on
// its way out of a faulted process.
namespace dw {

struct CrashHandlerOptions;

// Keeps the helper's path and the source prefix where the fault path reads
// them, and hands the platform's fatal faults to the report.
void StartHandlingFaults(const CrashHandlerOptions& options);

// Calls end with the process id of every child that a crash should not leave
// behind. Safe on the fault path: no allocation, no lock.
void ForEachChildOnCrash(void (*end)(long pid));

} // namespace dw
