#pragma once
// Paths as the wide-character Windows calls take them, for the platform's own
// files. Qt hands paths around with forward slashes; the calls want
// backslashes, and a path past MAX_PATH only with the \\?\ prefix, which in
// turn takes the path exactly as written (no "." or "..", no forward slash).
#include "platform/usable_path.h"

#include <QDir>
#include <QString>

#include <string>

namespace dw::platform {

inline bool IsDriveAbsolute(const QString& path) {
    return path.size() >= 3 && path[0].isLetter() && path[1] == u':' && (path[2] == u'/' || path[2] == u'\\');
}

// A device or pipe name (\\.\pipe\x, //./COM1) or a path already in the
// system's own \\?\ form: handed on as it stands.
inline bool IsDeviceNamespace(const QString& path) {
    return path.startsWith(QStringLiteral("\\\\.\\")) || path.startsWith(QStringLiteral("//./")) ||
           path.startsWith(QStringLiteral("\\\\?\\"));
}

inline std::wstring WidePath(const QString& path) {
    QString native = path;
    if (!IsDeviceNamespace(path)) {
        native = QDir::toNativeSeparators(QDir::cleanPath(path));
        if (IsDriveAbsolute(native))
            native.prepend(QStringLiteral("\\\\?\\"));
        else if (native.startsWith(QStringLiteral("\\\\")))
            native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    }
    return native.toStdWString();
}

} // namespace dw::platform
