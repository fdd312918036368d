#include "platform/file_replacement.h"

#include "platform/native_path_windows.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>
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

namespace {

WriteProblem ProblemOf(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return WriteProblem::DiskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NOT_SUPPORTED:
        return WriteProblem::FolderTakesNoFile;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return WriteProblem::MissingFolder;
    case ERROR_FILENAME_EXCED_RANGE:
        return WriteProblem::NameTooLong;
    case ERROR_DIRECTORY:
        return WriteProblem::IsFolder;
    default:
        return WriteProblem::Unknown;
    }
}

// The new files of unfinished replacements, in fixed slots that the way out
// of a faulted process reads without locks or allocation: it marks each for
// deletion through its open handle, which takes effect as the process ends.
// A slot is 0 free, 1 being filled, 2 in use.
struct PendingTemp {
    std::atomic<int> state{0};
    HANDLE file = INVALID_HANDLE_VALUE;
};
PendingTemp pendingTemps[16];

int RememberTemp(HANDLE file) {
    for (int i = 0; i < static_cast<int>(std::size(pendingTemps)); ++i) {
        int expected = 0;
        if (pendingTemps[i].state.compare_exchange_strong(expected, 1)) {
            pendingTemps[i].file = file;
            pendingTemps[i].state.store(2);
            return i;
        }
    }
    return -1;  // more writes at once than slots: still safe, only a fault would leave the file
}

void ForgetTemp(int slot) {
    if (slot >= 0)
        pendingTemps[slot].state.store(0);
}

bool MarkForDeletion(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// What a new file of this target is called before its six random
// characters; a long name is cut and a hash of the whole name stands for the
// rest, so that the new name still fits into a folder entry (255 UTF-16 units)
// and belongs to this target alone.
std::wstring TempPrefix(const std::wstring& name) {
    constexpr std::size_t kKept = 160;
    std::wstring tag = name;
    if (name.size() > 200) {
        std::size_t cut = kKept;
        if (cut > 0 && name[cut] >= 0xDC00 && name[cut] <= 0xDFFF)
            --cut;  // not between the two halves of a surrogate pair
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (const wchar_t c : name)
            hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
        wchar_t hex[17] = {};
        for (int i = 15; i >= 0; --i, hash >>= 4)
            hex[i] = L"0123456789abcdef"[hash & 0xF];
        tag = name.substr(0, cut) + L'~' + hex;
    }
    return L'.' + tag + L".dwtmp-";
}

constexpr int kRandomChars = 6;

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
        if (name.size() != prefix.size() + kRandomChars || name.compare(0, prefix.size(), prefix) != 0 ||
            folder + name == own || (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        bool random = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            random = random && ((name[i] >= L'a' && name[i] <= L'z') || (name[i] >= L'A' && name[i] <= L'Z') ||
                                (name[i] >= L'0' && name[i] <= L'9'));
        if (random)
            ::DeleteFileW((folder + name).c_str());
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

// Makes a new file with the prefix in the folder, open for writing and for
// its own deletion, shared with nobody but readers.
HANDLE CreateTemp(const std::wstring& folder, const std::wstring& prefix, std::wstring& path, WriteProblem& problem) {
    static constexpr wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    std::uint64_t state = static_cast<std::uint64_t>(counter.QuadPart) ^ (std::uint64_t{::GetCurrentProcessId()} << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + prefix;
        for (int i = 0; i < kRandomChars; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            path += kAlphabet[(state >> 33) % (std::size(kAlphabet) - 1)];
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
    ForgetTemp(target.slot);
    target.slot = -1;
    if (target.file != INVALID_HANDLE_VALUE)
        ::CloseHandle(target.file);
    target.file = INVALID_HANDLE_VALUE;
}

} // namespace

Replacement::Replacement() : native_(std::make_unique<Native>()) {}

Replacement::~Replacement() {
    abort();
}

bool Replacement::begin(const QString& path) {
    abort();
    Native& target = *native_;
    target = Native{};
    problem_ = WriteProblem::None;
    if (!IsUsablePath(path)) {
        problem_ = WriteProblem::Unknown;
        return false;
    }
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
    const std::wstring prefix = TempPrefix(name);
    target.file = CreateTemp(folder, prefix, target.tempPath, problem_);
    if (target.file == INVALID_HANDLE_VALUE)
        return false;
    target.slot = RememberTemp(target.file);
    RemoveLeftOverTemps(folder, prefix, target.tempPath);
    return true;
}

bool Replacement::write(const unsigned char* data, std::size_t size) {
    const HANDLE file = native_->file;
    while (size > 0) {
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD put = 0;
        if (!::WriteFile(file, data, chunk, &put, nullptr)) {
            problem_ = ProblemOf(::GetLastError());
            return false;
        }
        if (put == 0) {
            problem_ = WriteProblem::Unknown;
            return false;
        }
        data += put;
        size -= put;
    }
    return true;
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
    for (PendingTemp& temp : pendingTemps) {
        int inUse = 2;
        if (temp.state.compare_exchange_strong(inUse, 0))
            MarkForDeletion(temp.file);
    }
}

} // namespace dw::platform
