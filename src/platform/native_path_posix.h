#pragma once
// Paths as the POSIX calls take them, for the platform's own files.
#include "platform/usable_path.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace dw::platform {

inline QByteArray NativePath(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace dw::platform
