#include "platform/file_replacement.h"

#include "platform/native_path_windows.h"
#include "platform/replacement_parts.h"

#include <cstdint>
#include <cstring>
#include <windows.h>

namespace dw::platform {

struct Replacement::Native {
    HANDLE file = INVALID_HANDLE_VALUE;
    bool direct = false;
    bool targetExists = false;
    int slot = -1;  // where the new file is known to the way out of the process
    std::wstring tempPath;
    std::wstring finalPath;
};

Replacement::Replacement() : native_(std::make_unique<Native>()) {}

Replacement::~Replacement() {
    abort();
}

namespace {

constexpr CodesOfProblem<DWORD> kProblems[] = {
    {WriteProblem::DiskFull, {ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL}},
    {WriteProblem::FolderTakesNoFile, {ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT, ERROR_NOT_SUPPORTED}},
    {WriteProblem::MissingFolder, {ERROR_PATH_NOT_FOUND, ERROR_FILE_NOT_FOUND, ERROR_INVALID_DRIVE, ERROR_BAD_NETPATH}},
    {WriteProblem::NameTooLong, {ERROR_FILENAME_EXCED_RANGE}},
    {WriteProblem::IsFolder, {ERROR_DIRECTORY}},
};

WriteProblem ProblemOf(DWORD error) {
    return LookUpProblem(error, kProblems);
}

// The new files of unfinished replacements, known by their open handle: the
// way out of a faulted process marks each for deletion through it, which
// takes effect as the process ends.
PendingTemps<HANDLE> pendingTemps;

bool MarkForDeletion(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

std::wstring TempPrefixOf(const std::wstring& name) {
    // Not between the two halves of a surrogate pair.
    return TempPrefix(name, [](wchar_t c) { return c < 0xDC00 || c > 0xDFFF; });
}

// A writer keeps its new file open without sharing it for deletion, so a new
// file of this target that can be deleted is left over from a writer that was
// killed (its handles closed with it) and goes; one that is being written
// stays, whichever process writes it.
void RemoveLeftOverTemps(const std::wstring& folder, const std::wstring& prefix, const std::wstring& own) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW((folder + prefix + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = entry.cFileName;
        if (IsTempName<wchar_t>(name, prefix) && folder + name != own &&
            !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileW((folder + name).c_str());
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

// Makes a new file with the prefix in the folder, open for writing and for
// its own deletion, shared with nobody but readers.
HANDLE CreateTemp(const std::wstring& folder, const std::wstring& prefix, std::wstring& path, WriteProblem& problem) {
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    std::uint64_t state = static_cast<std::uint64_t>(counter.QuadPart) ^ (std::uint64_t{::GetCurrentProcessId()} << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + prefix;
        for (int i = 0; i < kRandomChars; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            path += static_cast<wchar_t>(kRandomAlphabet[(state >> 33) % (sizeof kRandomAlphabet - 1)]);
        }
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            continue;
        problem = ProblemOf(error);
        return INVALID_HANDLE_VALUE;
    }
    problem = WriteProblem::Unknown;
    return INVALID_HANDLE_VALUE;
}

// The file a path names, through links, in the system's \\?\ form; empty when
// that cannot be told.
std::wstring FinalPathOf(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::wstring final(32768, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(file);
    if (length == 0 || length >= final.size())
        return {};
    final.resize(length);
    return final;
}

bool IsOnDisk(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true;  // nothing to tell it by: treated as a file, whose replacement then fails safely
    const bool onDisk = ::GetFileType(file) == FILE_TYPE_DISK;
    ::CloseHandle(file);
    return onDisk;
}

void Release(Replacement::Native& target) {
    pendingTemps.forget(target.slot);
    target.slot = -1;
    if (target.file != INVALID_HANDLE_VALUE)
        ::CloseHandle(target.file);
    target.file = INVALID_HANDLE_VALUE;
}

} // namespace

bool Replacement::beginNative(const QString& path) {
    Native& target = *native_;
    target = Native{};
    std::wstring native = WidePath(path);

    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    target.targetExists = attributes != INVALID_FILE_ATTRIBUTES;
    if (target.targetExists) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            problem_ = WriteProblem::IsFolder;
            return false;
        }
        if (attributes & FILE_ATTRIBUTE_READONLY) {
            problem_ = WriteProblem::ReadOnly;
            return false;
        }
    }
    // A device or a pipe (NUL, \\.\pipe\x) has no content to keep: it is written as it is.
    if (IsDeviceNamespace(path) || (target.targetExists && !IsOnDisk(native))) {
        target.file = ::CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        if (target.file == INVALID_HANDLE_VALUE) {
            problem_ = ProblemOf(::GetLastError());
            return false;
        }
        target.direct = true;
        return true;
    }
    // Write through a link to the file it names, not over the link itself.
    if (target.targetExists) {
        const std::wstring final = FinalPathOf(native);
        if (!final.empty())
            native = final;
    }

    const std::size_t slash = native.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : native.substr(0, slash + 1);
    const std::wstring name = slash == std::wstring::npos ? native : native.substr(slash + 1);
    if (name.empty()) {
        problem_ = WriteProblem::IsFolder;
        return false;
    }
    if (name.size() > 255) {
        problem_ = WriteProblem::NameTooLong;
        return false;
    }
    if (!folder.empty()) {
        const DWORD folderAttributes = ::GetFileAttributesW(folder.c_str());
        if (folderAttributes == INVALID_FILE_ATTRIBUTES || !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            problem_ = WriteProblem::MissingFolder;
            return false;
        }
    }
    target.finalPath = native;
    const std::wstring prefix = TempPrefixOf(name);
    target.file = CreateTemp(folder, prefix, target.tempPath, problem_);
    if (target.file == INVALID_HANDLE_VALUE)
        return false;
    target.slot = pendingTemps.remember(target.file);
    RemoveLeftOverTemps(folder, prefix, target.tempPath);
    return true;
}

std::size_t Replacement::writeSome(const unsigned char* data, std::size_t size) {
    // One call takes at most a DWORD's worth; a gigabyte at a time stays well inside it.
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD put = 0;
    if (!::WriteFile(native_->file, data, chunk, &put, nullptr))
        problem_ = ProblemOf(::GetLastError());
    else if (put == 0)
        problem_ = WriteProblem::Unknown;
    return put;
}

bool Replacement::commit() {
    Native& target = *native_;
    if (target.file == INVALID_HANDLE_VALUE)
        return false;
    if (target.direct) {
        const bool ok = ::CloseHandle(target.file);
        if (!ok)
            problem_ = ProblemOf(::GetLastError());
        target.file = INVALID_HANDLE_VALUE;
        return ok;
    }
    if (!::FlushFileBuffers(target.file)) {
        problem_ = ProblemOf(::GetLastError());
        abort();
        return false;
    }
    // The new file is closed before it takes the target's name: neither call
    // takes a file that is open. Another writer's clean-up may delete it in
    // that moment; then the call below fails and the target keeps its content.
    Release(target);
    // ReplaceFileW keeps what the target had of its own (its attributes,
    // its permissions, its creation time); a target that is not there yet
    // is made by a rename that reaches the disk before it returns.
    const BOOL done =
        target.targetExists
            ? ::ReplaceFileW(target.finalPath.c_str(), target.tempPath.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
            : ::MoveFileExW(target.tempPath.c_str(), target.finalPath.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done) {
        problem_ = ProblemOf(::GetLastError());
        ::DeleteFileW(target.tempPath.c_str());
        return false;
    }
    return true;
}

void Replacement::abort() {
    Native& target = *native_;
    if (target.file == INVALID_HANDLE_VALUE)
        return;
    if (!target.direct && !MarkForDeletion(target.file)) {
        Release(target);
        ::DeleteFileW(target.tempPath.c_str());
        return;
    }
    Release(target);
}

void DropUnfinishedReplacements() {
    pendingTemps.dropAll([](HANDLE file) { MarkForDeletion(file); });
}

} // namespace dw::platform
