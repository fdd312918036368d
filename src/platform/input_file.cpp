/*
 * Reads a whole regular file through InputFile in 64 KiB blocks, giving up once it holds more than
 * the limit; ReadRegularFile passes -1, which means no limit.
 */
#include "platform/input_file.h"

namespace dw::platform {

bool ReadRegularFile(const QString& path, QByteArray& bytes) {
    return ReadRegularFileUpTo(path, -1, bytes) == WholeRead::Read;
}

WholeRead ReadRegularFileUpTo(const QString& path, std::int64_t limit, QByteArray& bytes) {
    InputFile file;
    if (!file.open(path))
        return WholeRead::NotRead;
    bytes.clear();
    unsigned char block[65536];
    for (std::size_t got; (got = file.read(block, sizeof block)) > 0;) {
        bytes.append(reinterpret_cast<const char*>(block), static_cast<qsizetype>(got));
        // A file of exactly limit bytes still reads whole; one byte more clears what was read.
        if (limit >= 0 && bytes.size() > limit) {
            bytes.clear();
            return WholeRead::TooLarge;
        }
    }
    return WholeRead::Read;
}

} // namespace dw::platform
