#pragma once
// The process-wide hook for fatal faults: it captures the fault, has the
// report shown by a helper process, drops any file being written (its target
// keeps its previous content) and ends the process with exit code 0.
#include <QString>

namespace dw {

struct CrashHandlerOptions {
    QString helperPath;       // empty: the report helper beside the executable (or in libexec)
    QString ownSourcePrefix;  // empty: the tool's own source folder as built
};

// Installs the hook for fatal faults, keeping what handled them before.
void InstallCrashHandler(const CrashHandlerOptions& options = {});

// Faults are handled again as before.
void RestoreCrashHandler();

} // namespace dw
