#pragma once

namespace dw {

// How reading a form file went.
enum class FormRead {
    Read,
    NotOpened,  // missing, unreadable, or no regular file
    NotAForm,   // no Form Designer header in its first lines
};

} // namespace dw
