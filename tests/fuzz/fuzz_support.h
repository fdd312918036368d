#pragma once
// What the fuzz targets share: a scratch folder that lives as long as the
// process, and files written into it.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace dw::fuzz {

inline QString ScratchPath(const char* name) {
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// Stops the process the way a fuzzer notices: a broken promise is a crash.
#define DW_FUZZ_CHECK(condition) \
    do {                         \
        if (!(condition))        \
            std::abort();        \
    } while (false)

} // namespace dw::fuzz
