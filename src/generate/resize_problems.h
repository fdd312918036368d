#pragma once
// What goes wrong with the gadgets at one window size: the faults a user wants
// to see before the statements go into a program.
#include "generate/resize_geometry.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace dw {

enum ProblemKind : std::uint8_t {
    kNoWidth = 1,     // width 0 or negative
    kNoHeight = 2,    // height 0 or negative
    kOutside = 4,     // some part outside 0..window size
    kNewOverlap = 8,  // overlaps a gadget it did not overlap as designed
};

struct GadgetProblems {
    std::uint8_t kinds = 0;
    std::int32_t firstOverlapped = -1;  // lowest index of a gadget it newly overlaps
    std::int32_t overlapCount = 0;      // how many it newly overlaps
};

// The problems of every gadget at rectangles now in a window of width x height;
// designed holds the same gadgets as the form places them. Gives the number of
// gadgets with at least one problem. order is scratch space kept by the caller.
std::int64_t FindProblems(std::span<const GadgetRect> now, std::span<const GadgetRect> designed, std::int64_t width,
                          std::int64_t height, std::vector<GadgetProblems>& problems,
                          std::vector<std::pair<std::int32_t, std::int32_t>>& order);

// Do the two rectangles share at least one pixel? Empty ones share none.
bool Overlaps(const GadgetRect& a, const GadgetRect& b);

// One German line per problem, for a tool tip; empty when there is none.
QString ProblemText(const GadgetProblems& problems, const std::function<QString(std::int32_t)>& nameOf);

} // namespace dw
