#pragma once
// Whether a stream shows on a terminal, where a person waits and reads it,
// rather than going to a file or a pipe.
#include <cstdio>

namespace dw::platform {

bool IsTerminal(std::FILE* stream);

} // namespace dw::platform
