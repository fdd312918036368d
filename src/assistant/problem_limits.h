#pragma once
// For each problem the marks can bring as the window shrinks, the largest
// window width and the largest window height at which it holds: the numbers
// the smallest working size is found from.
#include "assistant/size_check.h"

#include <cstdint>
#include <stop_token>
#include <vector>

namespace dw {

// Two gadgets that can come to overlap: the largest window width at which
// their horizontal spans meet, and the largest height at which their vertical
// spans meet; the two by their indexes, the lower first.
struct OverlapLimit {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

struct ProblemLimits {
    // The largest width at which a problem holds at every height: some gadget
    // gets a width of 0 or less or reaches out sideways, or two gadgets
    // overlap that meet at the designed height; the largest height likewise;
    // 0 when there is none.
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Only the overlaps that still matter: wider than width and higher than height.
    std::vector<OverlapLimit> overlaps;
    // False when a marked value leaves 32 bits somewhere between a side of 1
    // and the designed side, where the statements' arithmetic wraps round and
    // the numbers above mean nothing.
    bool exact = true;
};

// The limits for windows from 1 x 1 up to width x height, the designed size
// (or 1 where that is below 1). Once stop is requested it returns early with
// limits that mean nothing.
ProblemLimits LimitsOf(const SizeCheck& check, std::int64_t width, std::int64_t height, std::stop_token stop = {});

} // namespace dw
