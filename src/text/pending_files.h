#pragma once
// The files a fatal fault must settle before the process ends: a command file
// being written keeps the lines written so far, a project being written keeps
// its previous version. Their owners register while they hold such a file, so
// that the fault path needs no globals of the file code itself.
namespace dw {

class PendingFile {
public:
    // Only system calls: it runs inside a signal handler.
    virtual void settleInSignalHandler() = 0;

protected:
    ~PendingFile() = default;
};

void RegisterPendingFile(PendingFile* file);
void UnregisterPendingFile(PendingFile* file);

// Settles every registered file; for the fatal-fault path only.
void SettlePendingFilesInSignalHandler();

} // namespace dw
