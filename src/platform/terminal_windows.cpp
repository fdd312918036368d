/*
 * Asks _isatty about the stream's descriptor; a null stream is never a terminal.
 */
#include "platform/terminal.h"

#include <io.h>

namespace dw::platform {

bool IsTerminal(std::FILE* stream) {
    const int fd = stream ? ::_fileno(stream) : -1;
    return fd >= 0 && ::_isatty(fd) != 0;
}

} // namespace dw::platform
