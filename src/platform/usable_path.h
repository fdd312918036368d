#pragma once
// What every platform's file calls refuse before a path reaches the system.
#include <QString>

namespace dw::platform {

// A path the file system can take: not empty and without a zero character,
// which would cut it short and name another file.
inline bool IsUsablePath(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar(0));
}

} // namespace dw::platform
