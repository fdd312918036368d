#pragma once
#include <cstdint>

namespace dw {

// The largest form file that is read. The designer writes some 100 bytes a
// gadget, and the largest forms people draw stay below 100 KB; a file beyond
// this is a runaway script's output or the wrong file, whose reading would
// hold the window for seconds and take memory for nothing.
inline constexpr std::int64_t kLargestFormBytes = std::int64_t(64) << 20;

// How reading a form file went: read, or why not.
enum class FormRead {
    Read,
    Missing,     // nothing there (or a link to nothing)
    Folder,      // a folder of that name
    NotRegular,  // a pipe, a device or a socket: never read, as reading it may never end
    Unreadable,  // a regular file that does not open or read
    NotAForm,    // no Form Designer header in its first lines
    TooLarge,    // larger than kLargestFormBytes: refused, also when it grows past it while read
    Unfinished,  // ends inside a procedure: cut short, or still being written
};

} // namespace dw
