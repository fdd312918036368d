#include "platform/file_replacement.h"

#include "platform/usable_path.h"

namespace dw::platform {

bool Replacement::begin(const QString& path) {
    abort();
    problem_ = WriteProblem::None;
    if (!IsUsablePath(path)) {
        problem_ = WriteProblem::Unknown;
        return false;
    }
    return beginNative(path);
}

// The system may take fewer bytes than it is handed (a signal, a pipe, a
// write larger than one call takes): the rest follows until all are out.
bool Replacement::write(const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const std::size_t put = writeSome(data, size);
        if (put == 0)
            return false;
        data += put;
        size -= put;
    }
    return true;
}

} // namespace dw::platform
