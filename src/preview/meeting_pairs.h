#pragma once
// Which gadgets can run into each other: every two of one group whose places
// across and down both meet, found by a sweep over their left edges, the ones
// still reaching past it kept in bands of height. Trying every two would
// grow with the square of the form.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>

namespace dw {

// Where a gadget can lie along one axis, at one size or over a range of
// sizes: every span it takes lies within [start, end), and none is longer
// than 0 where longest is 0 or less.
struct Reach {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t longest = 0;
};

// How a gadget takes part: not at all, as one that stands still, or as one
// that moves. Two that stand still never count: they meet as they met as designed.
enum class Part : std::uint8_t { None, Still, Moving };

// Calls meet(i, j) once for every two gadgets of the same group, each longer
// than 0 somewhere across and down, whose reaches across and down both meet:
// a moving one with one standing still, and two moving ones where
// movingMeetMoving. Once stop is requested it returns early.
void ForEachMeetingPair(std::span<const std::int64_t> groups, std::span<const Reach> across,
                        std::span<const Reach> down, std::span<const Part> parts, bool movingMeetMoving,
                        const std::stop_token& stop, const std::function<void(std::size_t, std::size_t)>& meet);

// The reach of a rectangle where it stands: from x (or y) as far as it is long.
inline Reach ReachOf(std::int64_t start, std::int64_t length) {
    return {start, start + (length > 0 ? length : 0), length};
}

} // namespace dw
