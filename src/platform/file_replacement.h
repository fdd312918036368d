#pragma once
// Replacing a file so that its old content survives whatever happens: the
// bytes go to a new file beside the target, reach the disk, and only then
// take the target's name. What every platform does alike is in
// file_replacement.cpp, the system calls in the platform's own file
// (file_replacement_posix.cpp here).
#include <QString>
#include <cstddef>
#include <memory>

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

// One file being replaced. A regular file is never written in place. Only a
// device or a pipe that is already there is written directly: it has no
// content to keep. A replacement that goes unfinished is dropped, and the
// target keeps its old content.
class Replacement {
public:
    Replacement();
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Starts replacing the file at path. False, with problem() set, when no
    // new file can be made beside it (nor, for a device or pipe, the target
    // opened). New files of earlier writes to the same target whose writer is
    // gone (killed) are removed here.
    bool begin(const QString& path);

    // Writes every byte; false on any failure, with the reason in problem().
    bool write(const unsigned char* data, std::size_t size);

    // Finishes: the target holds the new bytes afterwards. False, with
    // problem() set, when that could not be made sure; a replaced file then
    // keeps its old content.
    bool commit();

    // Drops the new bytes; the target keeps its old content.
    void abort();

    WriteProblem problem() const { return problem_; }

    // What the platform holds of the new file and its target; complete only
    // in the platform's own file.
    struct Native;

private:
    // The platform's halves. beginNative takes a path the system can be handed;
    // writeSome returns how many bytes the system took, 0 with problem_ set
    // when it took none.
    bool beginNative(const QString& path);
    std::size_t writeSome(const unsigned char* data, std::size_t size);

    std::unique_ptr<Native> native_;
    WriteProblem problem_ = WriteProblem::None;
};

// Removes the new files of every replacement not yet finished. Safe on the
// way out of a process that is being ended or has faulted: it allocates
// nothing and takes no lock.
void DropUnfinishedReplacements();

} // namespace dw::platform
