#pragma once
// The stack walk both readers of a faulted thread share.
#include <cstdint>

#define UNW_LOCAL_ONLY
#include <libunwind.h>

namespace dw {

// The instruction pointers from the cursor's frame outwards, at most
// maxFrames; stops at the first frame without one.
int CollectFrames(unw_cursor_t& cursor, std::uintptr_t* frames, int maxFrames);

} // namespace dw
