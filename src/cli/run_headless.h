#pragma once
// The commands that run without a window: generate, list, suggest and bounds.
#include "cli/command_line.h"

#include <cstdio>

namespace dw {

// Exit codes, as --help documents them.
enum ExitCode : int {
    kDone = 0,
    kWrongUsage = 1,
    kInputRefused = 2,   // the project or the form is missing, unreadable or refused
    kOutputFailed = 3,   // the output could not be written; a previous file stays as it was
    kLeftOverMarks = 4,  // with --strict: marks without their gadget, nothing written
};

// Runs a generate, list, suggest or bounds command line; output goes to out, messages to errors.
int RunHeadlessCommand(const CommandLine& line, std::FILE* out, std::FILE* errors);

} // namespace dw
