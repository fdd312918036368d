#include "platform/input_file.h"

namespace dw::platform {

bool ReadRegularFile(const QString& path, QByteArray& bytes) {
    InputFile file;
    if (!file.open(path))
        return false;
    bytes.clear();
    unsigned char block[65536];
    for (std::size_t got; (got = file.read(block, sizeof block)) > 0;)
        bytes.append(reinterpret_cast<const char*>(block), static_cast<qsizetype>(got));
    return true;
}

} // namespace dw::platform
