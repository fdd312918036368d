#pragma once

namespace dw {

// How reading a form file went.
enum class FormRead {
    Read,
    NotOpened,  // missing, unreadable, or no regular file
    NotAForm,   // the first line names no Form Designer 5.21 or 5.22
};

} // namespace dw
