#pragma once
// How the process ends when it is told to from outside or when it faults:
// the one place that takes these over from the system, so that every file
// being replaced is dropped (its target keeps its old content) and a fatal
// fault reaches the crash report. Each platform has its own file for this
// (process_end_posix.cpp here).

namespace dw::platform {

// The platform's own record of a fatal fault; only the platform's crash
// report looks inside.
struct FaultEvent;

// Shows what there is to show of a fault, on the way out of the process:
// nothing it calls may allocate or take a lock. The process ends with the
// exit code it returns, once the unfinished replacements are dropped.
using FaultReport = int (*)(const FaultEvent& fault);

// The process, told to end from outside (a hang-up, an interrupt, a
// terminate request, a closed standard output, a time or file-size limit),
// drops its unfinished replacements first and then ends exactly as it would
// have ended. What the starter of the tool chose to ignore stays ignored.
void HandleEndRequests();

// A fatal fault goes to report, which ends the process. Without a report the
// process drops its unfinished replacements and ends as the fault ends it
// (a fault its starter chose to ignore stays ignored). Called again, the
// later choice holds.
void HandleFaults(FaultReport report);

// Faults are handled as they were before HandleFaults.
void StopHandlingFaults();

} // namespace dw::platform
