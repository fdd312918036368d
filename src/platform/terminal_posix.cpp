/*
 * Reports a stream as a terminal only when isatty accepts its descriptor.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace dw::platform {

bool IsTerminal(std::FILE* stream) {
    // A null stream or a failed fileno counts as no terminal.
    const int fd = stream ? ::fileno(stream) : -1;
    return fd >= 0 && ::isatty(fd) == 1;
}

} // namespace dw::platform
