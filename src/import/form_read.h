#pragma once
namespace dw {

// How reading a form file went: read, or why not.
enum class FormRead {
    Read,
    Missing,     // nothing there (or a link to nothing)
    Folder,      // a folder of that name
    NotRegular,  // a pipe, a device or a socket: never read, as reading it may never end
    Unreadable,  // a regular file that does not open or read
    NotAForm,    // no Form Designer header in its first lines
};

} // namespace dw
