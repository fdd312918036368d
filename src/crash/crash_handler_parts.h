#pragma once
// Between the shared part of the crash handler (crash_handler.cpp) and the
// platform's own file: what the platform brings.
namespace dw {

struct CrashHandlerOptions;

// Keeps the helper's path and the source prefix where the fault path reads
// them, and hands the platform's fatal faults to the report.
void StartHandlingFaults(const CrashHandlerOptions& options);

} // namespace dw
