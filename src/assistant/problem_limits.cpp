#include "assistant/problem_limits.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <span>
#include <utility>

namespace dw {

namespace {

// A gadget along one axis at one window size: where it starts, how long it is,
// and how long the area it stands in is.
struct Along {
    std::int64_t start = 0;
    std::int64_t length = 0;
    std::int64_t area = 0;
};

// Centred and proportional values move by a fraction of the area's change,
// rounded: their meetings are found by trying every side, up to this one.
constexpr std::int64_t kLargestSideTried = 1 << 15;
// Values this far within 32 bits stay within them at every smaller side.
constexpr std::int64_t kSafeMagnitude = std::int64_t(1) << 30;

// Rounds towards minus infinity; divisor above 0.
std::int64_t FloorDiv(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor - (dividend % divisor != 0 && dividend < 0);
}

// The largest side from 1 to designed at which holds(side) is true, for a
// condition that, once true, stays true at every smaller side; 0 if it never is.
template <class Condition>
std::int64_t LargestSideWhere(std::int64_t designed, Condition holds) {
    std::int64_t low = 0, high = designed;
    while (low < high) {
        const std::int64_t middle = high - (high - low) / 2;
        if (holds(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The gadgets along the window's width, or along its height: the one side of
// the window that moves them that way.
class Axis {
public:
    Axis(const SizeCheck& check, bool vertical, std::int64_t designed)
        : check_(check), vertical_(vertical), designed_(designed) {
        const std::size_t n = check.resizes().size();
        atDesigned_.reserve(n);
        areaAtOne_.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            atDesigned_.push_back(at(i, designed));
            areaAtOne_.push_back(at(i, 1).area);
        }
    }

    // Do gadget i's marked values follow its area from side 1 to the designed
    // side without wrapping round at 32 bits?
    bool straight(std::size_t i) {
        const bool start = followsStart(i), length = followsLength(i);
        if (check_.holding()[i].pane > 0 || (!start && !length))
            return true;  // a pane is clipped, not wrapped
        const Along& top = atDesigned_[i];
        const Along bottom = at(i, 1);
        if (fractional(i)) {
            const auto safe = [](const Along& a) {
                return std::abs(a.start) < kSafeMagnitude && std::abs(a.length) < kSafeMagnitude &&
                       std::abs(a.area) < kSafeMagnitude;
            };
            return designed_ <= kLargestSideTried && safe(top) && safe(bottom);
        }
        const std::int64_t run = top.area - bottom.area;
        return run < (std::int64_t(1) << 32) && top.start - bottom.start == (start ? run : 0) &&
               top.length - bottom.length == (length ? run : 0);
    }

    // The largest side at which gadget i gets a length of 0 or less or reaches
    // out of its area, where it did not as designed; 0 if it never does.
    std::int64_t largestOwnProblem(std::size_t i) {
        const std::uint8_t noLength = vertical_ ? kNoHeight : kNoWidth;
        const std::uint8_t counted = (noLength | kOutside) & ~check_.alreadyThere(i);
        const auto problem = [&](std::int64_t side) {
            const Along a = at(i, side);
            std::uint8_t kinds = 0;
            if (a.length <= 0)
                kinds |= noLength;
            if (a.start < 0 || a.start + std::max<std::int64_t>(a.length, 0) > a.area)
                kinds |= kOutside;
            return (kinds & counted) != 0;
        };
        // Rounded halves and shares come and go with the side's last bit: a
        // centred gadget may reach out at one side and fit at the next smaller.
        if (fractional(i)) {
            for (std::int64_t side = designed_; side >= 1; --side) {
                if (problem(side))
                    return side;
            }
            return 0;
        }
        // As the side shrinks, a length only shrinks and a start only moves
        // towards the area's start or stands (a marked value moves with its
        // area, an unmarked one stands, a pane follows its splitter), and how
        // far the far edge reaches past the area's end only grows, but for a
        // gadget whose start and length both follow, whose far edge moves in
        // faster than the area's and stays inside. So a problem the gadget did
        // not have as designed, once come, stays at every smaller side.
        return LargestSideWhere(designed_, problem);
    }

    // The largest side at which the spans of gadgets i and j, of one group and
    // neither of them a splitter's, are both longer than 0 and meet; 0 if they
    // never do.
    std::int64_t largestMeeting(std::size_t i, std::size_t j) {
        if (fractional(i) || fractional(j)) {
            for (std::int64_t side = designed_; side >= 1; --side) {
                const Along a = at(i, side), b = at(j, side);
                if (a.length > 0 && b.length > 0 && a.start < b.start + b.length && b.start < a.start + a.length)
                    return side;
            }
            return 0;
        }
        // The two stand in one area, and each of their values is either a
        // fixed number or the area's length plus a fixed number: with t the
        // area's length less its designed length, both lengths above 0 and
        // each span starting before the other ends are four conditions linear
        // in t, true together on one run of t.
        const Along& a = atDesigned_[i];
        const Along& b = atDesigned_[j];
        const std::int64_t aStart = followsStart(i), aLength = followsLength(i);
        const std::int64_t bStart = followsStart(j), bLength = followsLength(j);
        std::int64_t low = areaAtOne_[i] - a.area, high = 0;
        // Keeps the t at which value + slope * t > 0.
        const auto keep = [&](std::int64_t value, std::int64_t slope) {
            if (slope > 0)
                low = std::max(low, FloorDiv(-value, slope) + 1);
            else if (slope < 0)
                high = std::min(high, FloorDiv(value - 1, -slope));
            else if (value <= 0)
                low = high + 1;
        };
        keep(a.length, aLength);
        keep(b.length, bLength);
        keep(b.start + b.length - a.start, bStart + bLength - aStart);
        keep(a.start + a.length - b.start, aStart + aLength - bStart);
        if (low > high)
            return 0;
        return largestSideWithArea(check_.holding()[i].holder, a.area + low, a.area + high);
    }

private:
    bool followsStart(std::size_t i) const { return check_.resizes()[i].follows(vertical_ ? 1 : 0); }
    bool followsLength(std::size_t i) const { return check_.resizes()[i].follows(vertical_ ? 3 : 2); }
    // Does gadget i, or a gadget holding it, move along this axis by a rounded
    // fraction of its area's change, where the meetings are no straight lines?
    bool fractional(std::size_t i) const {
        for (std::int64_t k = std::int64_t(i); k >= 0; k = check_.holding()[std::size_t(k)].holder) {
            const GadgetResize& r = check_.resizes()[std::size_t(k)];
            for (int v : {vertical_ ? 1 : 0, vertical_ ? 3 : 2}) {
                if (EntryOf(r.kind(v)).divides)
                    return true;
            }
        }
        return false;
    }

    // Gadget i at a window whose side along this axis is side: its holders
    // placed first, from the window in.
    Along at(std::size_t i, std::int64_t side) {
        const std::span<const Holding> holding = check_.holding();
        chain_.clear();
        for (std::int64_t k = std::int64_t(i); k >= 0; k = holding[std::size_t(k)].holder)
            chain_.push_back(std::size_t(k));
        std::int64_t area = side;
        for (auto k = chain_.rbegin();;) {
            const Holding& h = holding[*k];
            // The other axis's values come out of the same call and are not looked at.
            const GadgetRect r =
                h.pane > 0 ? PaneRect(area, area, h.pane, h.sideBySide) : check_.resizes()[*k].at(area, area);
            const std::int64_t start = vertical_ ? r.y : r.x, length = vertical_ ? r.height : r.width;
            if (++k == chain_.rend())
                return {start, length, area};
            area = length;
        }
    }

    // The largest side at which the area of the gadgets held by holder is
    // from low to high long, the area growing with the side; 0 if at none.
    std::int64_t largestSideWithArea(std::int32_t holder, std::int64_t low, std::int64_t high) {
        if (holder < 0)
            return high;
        const std::size_t h = std::size_t(holder);
        const std::int64_t side = LargestSideWhere(designed_, [&](std::int64_t s) { return at(h, s).length <= high; });
        return side > 0 && at(h, side).length >= low ? side : 0;
    }

    const SizeCheck& check_;
    const bool vertical_;
    const std::int64_t designed_;
    std::vector<Along> atDesigned_;
    std::vector<std::int64_t> areaAtOne_;
    std::vector<std::size_t> chain_;
};

bool Moves(const GadgetResize& resize) {
    return resize.follows(0) || resize.follows(1) || resize.follows(2) || resize.follows(3);
}

} // namespace

ProblemLimits LimitsOf(const SizeCheck& check, std::int64_t width, std::int64_t height, std::stop_token stop) {
    ProblemLimits limits;
    Axis across(check, false, width), down(check, true, height);
    const std::span<const GadgetResize> resizes = check.resizes();
    const std::span<const Holding> holding = check.holding();
    const std::span<const GadgetRect> designed = check.designed();
    const std::size_t n = resizes.size();
    for (std::size_t i = 0; i < n && !stop.stop_requested(); ++i) {
        if (!across.straight(i) || !down.straight(i)) {
            limits.exact = false;
            return limits;
        }
    }
    for (std::size_t i = 0; i < n && !stop.stop_requested(); ++i) {
        limits.width = std::max(limits.width, across.largestOwnProblem(i));
        limits.height = std::max(limits.height, down.largestOwnProblem(i));
    }

    // Gadgets meet only those of their own group: the same holder and tab. A
    // splitter's two gadgets each stand alone in theirs, their pane being their tab.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto groupOf = [&](std::size_t i) { return std::pair(holding[i].holder, holding[i].tab); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return groupOf(a) < groupOf(b); });
    for (std::size_t first = 0, last = 0; first < n; first = last) {
        while (last < n && groupOf(order[last]) == groupOf(order[first]))
            ++last;
        for (std::size_t a = first; a < last; ++a) {
            if (stop.stop_requested())
                return limits;
            for (std::size_t b = a + 1; b < last; ++b) {
                const std::size_t i = order[a], j = order[b];
                // Two gadgets that stand still meet at every size as they met as designed.
                if ((!Moves(resizes[i]) && !Moves(resizes[j])) || Overlaps(designed[i], designed[j]))
                    continue;
                const std::int64_t w = across.largestMeeting(i, j);
                if (w <= limits.width)
                    continue;
                const std::int64_t h = down.largestMeeting(i, j);
                if (h > limits.height)
                    limits.overlaps.push_back({w, h});
            }
        }
    }
    return limits;
}

} // namespace dw
