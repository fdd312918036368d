#pragma once
// The gadgets with their current marks at any window size, judged against
// themselves at the designed size: what makes a window size work or not.
#include "generate/resize_geometry.h"
#include "preview/resize_problems.h"
#include "model/record_list.h"
#include "model/form.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dw {

class SizeCheck {
public:
    SizeCheck(const RecordList& records, const FormWindow& window);

    // Does some gadget, at this window size, have a width or height of 0 or
    // less or reach out of its parent's area where it did not at the designed
    // size, or overlap a gadget of its area it did not overlap there?
    bool hasProblem(std::int64_t width, std::int64_t height);

    std::int64_t designedWidth() const { return width_; }
    std::int64_t designedHeight() const { return height_; }

    // How each gadget follows its area, what holds it, and where the form puts it.
    std::span<const GadgetResize> resizes() const { return resizes_; }
    std::span<const Holding> holding() const { return holding_; }
    std::span<const GadgetRect> designed() const { return designed_; }
    // The kinds of problem (ProblemKind) gadget i has at the designed size already: they never count.
    std::uint8_t alreadyThere(std::size_t i) const { return alreadyThere_[i]; }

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
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
};

} // namespace dw
