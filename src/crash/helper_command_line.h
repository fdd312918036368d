#pragma once
// The command line on which the fault handler hands a fault to the report
// helper it starts:
//
//   helper pid errorCode codeAddress targetAddress 9 registers ownSourcePrefix frame addresses...
//
// every number in decimal, the registers in the order of FaultRecord.
#include <QString>

#include <optional>

namespace dw {

// The helper's own path up to ownSourcePrefix.
inline constexpr int kHelperFixedArgs = 15;

// The report of the fault on a helper's command line; nothing when the line
// is none. Reads the faulted process's debug information, so that process
// must still be there (it waits for its helper).
std::optional<QString> CrashReportFromHelperArguments(int argc, const char* const* argv);

} // namespace dw
