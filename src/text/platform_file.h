#pragma once
// The few file-system calls the text and key-value files need. This is the one
// file a port to another platform replaces (with platform_file_posix.cpp).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace dw::platform {

// Why a file could not be written, as far as the system tells.
enum class WriteProblem {
    None,
    Unknown,
    IsFolder,
    ReadOnly,           // the file itself is marked read-only
    MissingFolder,      // the folder it should go into is not there
    FolderTakesNoFile,  // no new file can be made beside it, so it cannot be replaced safely
    NameTooLong,
    DiskFull,
};

// How a write that failed is reported: as Unknown when the system named no reason.
inline WriteProblem FailureOf(WriteProblem problem) {
    return problem == WriteProblem::None ? WriteProblem::Unknown : problem;
}

// A file being written so that the old content survives whatever happens: the
// bytes go to a temporary file beside the target, which is renamed over the
// target only when everything reached it. A regular file is never written in
// place. Only a device or a pipe that is already there is written directly:
// it has no content to keep.
struct ReplaceTarget {
    int fd = -1;
    int folderFd = -1;  // the target's folder; the names below are inside it
    bool direct = false;
    int slot = -1;      // where the temporary file is known to the signal path
    char tempName[256] = {};
    char finalName[256] = {};
    WriteProblem problem = WriteProblem::None;
};

// Opens an existing regular file for reading; -1 for anything else (a folder,
// a pipe, a terminal, a device), without waiting on it.
int OpenForReading(const QString& path);

// Reads a whole regular file; false for anything else.
bool ReadRegularFile(const QString& path, QByteArray& bytes);

// Reads up to size bytes; 0 at the end of the file or on a read error.
std::size_t ReadSome(int fd, unsigned char* buffer, std::size_t size);

// Writes every byte; false on any failure, with the reason in problem.
bool WriteAll(int fd, const unsigned char* data, std::size_t size, WriteProblem& problem);

void CloseFile(int fd);

// Starts replacing the file at path. False, with target.problem set, when no
// temporary file can be made beside it (nor, for a device or pipe, the target
// opened). Temporary files of earlier writes to the same target whose writer
// is gone (killed) are removed here.
bool BeginReplace(const QString& path, ReplaceTarget& target);

// Finishes a replacement: the target holds the new bytes afterwards. False,
// with target.problem set, when that could not be made sure; a replaced file
// then keeps its old content.
bool CommitReplace(ReplaceTarget& target);

// Drops a replacement; the target keeps its old content.
void AbortReplace(ReplaceTarget& target);

// Removes the temporary files of every replacement not yet finished. Only
// system calls: for the fatal-fault path and the ending signals.
void DropUnfinishedReplacementsInSignalHandler();

// Has the signals that end the process (hang-up, interrupt, quit, terminate,
// a closed pipe, a file or time limit) remove the temporary files of
// unfinished replacements first; the process then ends as the signal would
// have ended it. withFaults adds the fatal faults, for a process that has no
// crash report of its own. A signal that was ignored at start stays ignored.
void DropUnfinishedReplacementsOnEndingSignals(bool withFaults);

// -1: nothing there (or an empty path); -2: a folder; otherwise the size in bytes.
std::int64_t FileSizeOf(const QString& path);

// A path written down in the file at base, as the system is to open it: a
// relative path counts from base's folder, an absolute one stays as it is.
QString PathBeside(const QString& base, const QString& path);

// True when both paths name one existing file (through links too).
bool SameFile(const QString& a, const QString& b);

} // namespace dw::platform
