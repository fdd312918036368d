/*
 * Judges a window size against the designed one. The constructor places every gadget once at the
 * designed size and records what is already wrong there. hasProblem places them again at the asked
 * size and reports only problems not already present. The buffers are reused between calls, so
 * hasProblem changes the object.
 */
#include "assistant/size_check.h"

namespace dw {

namespace {

// Only these kinds are remembered per gadget at the designed size, so any other kind reported at a
// later size still counts in hasProblem.
constexpr std::uint8_t kOwnKinds = kNoWidth | kNoHeight | kOutside;

} // namespace

SizeCheck::SizeCheck(const RecordList& records, const FormWindow& window)
    : width_(DesignedWindowWidth(window)), height_(DesignedWindowHeight(window)) {
    ResizesOf(records, window, resizes_, holding_);
    PlaceAll(resizes_, holding_, width_, height_, designed_, true);
    find(width_, height_);
    alreadyThere_.resize(problems_.size());
    for (std::size_t i = 0; i < problems_.size(); ++i)
        alreadyThere_[i] = problems_[i].kinds & kOwnKinds;
}

void SizeCheck::find(std::int64_t width, std::int64_t height) {
    PlaceAll(resizes_, holding_, width, height, now_);
    PlacesAt(holding_, now_, width, height, places_);
    FindProblems(now_, designed_, places_, problems_);
}

bool SizeCheck::hasProblem(std::int64_t width, std::int64_t height) {
    find(width, height);
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        if ((problems_[i].kinds & ~alreadyThere_[i]) != 0)
            return true;
    }
    return false;
}

} // namespace dw
