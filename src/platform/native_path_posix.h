#pragma once
// Paths as the POSIX calls take them, for the platform's own files.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace dw::platform {

// A path the file system can take: not empty and without a zero character,
// which would cut it short and name another file.
inline bool IsUsablePath(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar(0));
}

inline QByteArray NativePath(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace dw::platform
