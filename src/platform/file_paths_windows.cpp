#include "platform/file_paths.h"

#include "platform/native_path_windows.h"

#include <algorithm>
#include <windows.h>

namespace dw::platform {

namespace {

// Opened for nothing but its identity: no access rights, so that a file
// another program holds open is still found, and a folder opens too.
HANDLE OpenForIdentity(const QString& path) {
    return ::CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

std::int64_t FileSizeOf(const QString& path) {
    if (!IsUsablePath(path))
        return -1;
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!::GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &info))
        return -1;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return -2;
    return (static_cast<std::int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// Written on Windows, a path may be C:\x, C:/x, \\server\share\x or \x (the
// drive of the project's own folder); a project written on Linux holds /x.
QString PathBeside(const QString& base, const QString& path) {
    if (path.isEmpty() || IsDriveAbsolute(path) || path.startsWith(u'/') || path.startsWith(u'\\'))
        return path;
    const qsizetype slash = std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\'));
    return slash < 0 ? path : base.left(slash + 1) + path;
}

bool SameFile(const QString& a, const QString& b) {
    if (!IsUsablePath(a) || !IsUsablePath(b))
        return false;
    const HANDLE first = OpenForIdentity(a);
    if (first == INVALID_HANDLE_VALUE)
        return false;
    const HANDLE second = OpenForIdentity(b);
    bool same = false;
    if (second != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION one{};
        BY_HANDLE_FILE_INFORMATION other{};
        same = ::GetFileInformationByHandle(first, &one) && ::GetFileInformationByHandle(second, &other) &&
               one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
               one.nFileIndexLow == other.nFileIndexLow;
        ::CloseHandle(second);
    }
    ::CloseHandle(first);
    return same;
}

} // namespace dw::platform
