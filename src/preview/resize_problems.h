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

// Where a gadget's rectangle stands: the size of the area it counts from (the
// window's, or its holder's at that window size), and the group of gadgets it
// can run into: those of the same holder and, in a panel, of the same tab.
struct GadgetPlace {
    std::int64_t areaWidth = 0;
    std::int64_t areaHeight = 0;
    std::int64_t group = 0;
};

// Each gadget's place at a window of width x height, its rectangles now placed there.
void PlacesAt(std::span<const Holding> holding, std::span<const GadgetRect> now, std::int64_t width,
              std::int64_t height, std::vector<GadgetPlace>& places);

// The problems of every gadget at rectangles now, each in its place; designed
// holds the same gadgets as the form places them. Gives the number of gadgets
// with at least one problem.
std::int64_t FindProblems(std::span<const GadgetRect> now, std::span<const GadgetRect> designed,
                          std::span<const GadgetPlace> places, std::vector<GadgetProblems>& problems);

// The same for gadgets that all stand in one window of width x height.
std::int64_t FindProblems(std::span<const GadgetRect> now, std::span<const GadgetRect> designed, std::int64_t width,
                          std::int64_t height, std::vector<GadgetProblems>& problems);

// Do the two rectangles share at least one pixel? Empty ones share none.
bool Overlaps(const GadgetRect& a, const GadgetRect& b);

// One German line per problem, for a tool tip; empty when there is none.
// inContainer: the gadget stands in a container's area, not the window's.
QString ProblemText(const GadgetProblems& problems, const std::function<QString(std::int32_t)>& nameOf,
                    bool inContainer = false);

} // namespace dw
