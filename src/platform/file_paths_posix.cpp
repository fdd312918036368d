/*
 * Answers size, identity and relative-path questions for POSIX paths through stat, turning away
 * paths that IsUsablePath rejects before any system call.
 */
#include "platform/file_paths.h"

#include "platform/native_path_posix.h"

#include <sys/stat.h>

namespace dw::platform {

std::int64_t FileSizeOf(const QString& path) {
    if (!IsUsablePath(path))
        return -1;
    QByteArray native = NativePath(path);
    // Trailing slashes go, so "dir/" is looked up as "dir"; a lone "/" stays.
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return -1;
    if (S_ISDIR(info.st_mode))
        return -2;
    return static_cast<std::int64_t>(info.st_size);
}

QString PathBeside(const QString& base, const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/'))
        return path;
    const qsizetype slash = base.lastIndexOf(u'/');
    // A base without a slash leaves path as it is; base "a/form.pbf" with path "x.pb" gives
    // "a/x.pb".
    return slash < 0 ? path : base.left(slash + 1) + path;
}

bool SameFile(const QString& a, const QString& b) {
    if (!IsUsablePath(a) || !IsUsablePath(b))
        return false;
    struct stat first {};
    struct stat second {};
    // Equal device and inode numbers mean one file, whether reached through hard or symbolic
    // links.
    return ::stat(NativePath(a).constData(), &first) == 0 && ::stat(NativePath(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace dw::platform
