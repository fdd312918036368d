#pragma once
// How small the window may get before a gadget collapses, leaves its area or
// runs into another one: the numbers for WindowBounds.
#include "generate/resize_geometry.h"
#include "preview/resize_problems.h"
#include "model/record_list.h"
#include "model/tool_state.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dw {

// The gadgets with their current marks at any window size, judged against
// themselves at the designed size.
class SizeCheck {
public:
    SizeCheck(const RecordList& records, const ToolState& state);

    // Does some gadget, at this window size, have a width or height of 0 or
    // less or reach out of its parent's area where it did not at the designed
    // size, or overlap a gadget of its area it did not overlap there?
    bool hasProblem(std::int64_t width, std::int64_t height);

    std::int64_t designedWidth() const { return width_; }
    std::int64_t designedHeight() const { return height_; }

private:
    // The problems at that size, into problems_.
    void find(std::int64_t width, std::int64_t height);

    std::vector<GadgetResize> resizes_;
    std::vector<Holding> holding_;
    std::vector<GadgetRect> designed_;
    std::vector<std::uint8_t> alreadyThere_;  // the kinds each gadget has at the designed size
    std::vector<GadgetRect> now_;
    std::vector<GadgetPlace> places_;
    std::vector<GadgetProblems> problems_;
    std::vector<ProblemOrder> order_;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
};

struct WorkingSize {
    std::int64_t width = 1;
    std::int64_t height = 1;
    bool operator==(const WorkingSize&) const = default;
};

// The smallest width w from 1 to the designed width such that no width from w
// up to the designed one has a problem at the designed height; then the
// smallest height likewise at that width, and so on while either shrinks: at
// the size given there is no problem, and one pixel less either way has one
// (unless that side is 1). A designed side below 1 gives 1.
WorkingSize SmallestWorkingSize(const RecordList& records, const ToolState& state);

// WindowBounds(<window>, W, H, #PB_Ignore, #PB_Ignore), the window named as the statements name it.
QString WindowBoundsStatement(const ToolState& state, const WorkingSize& size);

} // namespace dw
