#include "assistant/problem_limits.h"

#include "preview/meeting_pairs.h"

#include <algorithm>
#include <cstdlib>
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
        : check_(check), vertical_(vertical), designed_(designed), order_(HolderOrder(check.holding())) {
        placeAll(designed, atDesigned_);
        placeAll(1, atOne_);
        const std::span<const Holding> holding = check.holding();
        fractional_.resize(holding.size());
        rises_.resize(holding.size());
        slope_.resize(holding.size());
        for (std::size_t k : order_) {
            const Holding& h = holding[k];
            const GadgetResize& r = check.resizes()[k];
            const bool divides = EntryOf(r.kind(startValue())).divides || EntryOf(r.kind(lengthValue())).divides;
            // Every rule keeps to one direction as its area grows, so a length
            // grows with the side wherever it is no longer at side 1 than as
            // designed and its area grows with the side too. Only where some
            // holder's length shrinks as the window grows (a share of a
            // negative length) is a gadget's area no longer on its side.
            const bool inRisingArea = areaRises(k);
            rises_[k] = inRisingArea && atOne_[k].length <= atDesigned_[k].length;
            fractional_[k] = divides || !inRisingArea;
            if (h.pane > 0 || EntryOf(r.kind(lengthValue())).divides)
                slope_[k] = kCurved;
            else if (!r.follows(lengthValue()))
                slope_[k] = 0;
            else
                slope_[k] = h.holder < 0 ? 1 : slope_[std::size_t(h.holder)];
        }
    }

    // Do gadget i's marked values follow its area from side 1 to the designed
    // side without wrapping round at 32 bits?
    bool straight(std::size_t i) const {
        const bool start = followsStart(i), length = followsLength(i);
        if (check_.holding()[i].pane > 0 || (!start && !length))
            return true;  // a pane is clipped, not wrapped
        const Along& top = atDesigned_[i];
        const Along& bottom = atOne_[i];
        if (fractional_[i]) {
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

    // The largest side at which some gadget whose values keep to straight
    // lines gets a length of 0 or less or reaches out of its area, where it
    // did not as designed; 0 if none ever does.
    std::int64_t largestStraightProblem() {
        const std::size_t n = atDesigned_.size();
        // As the side shrinks, a length only shrinks and a start only moves
        // towards the area's start or stands (a marked value moves with its
        // area, an unmarked one stands, a pane follows its splitter), and how
        // far the far edge reaches past the area's end only grows, but for a
        // gadget whose start and length both follow, whose far edge moves in
        // faster than the area's and stays inside. So a problem a gadget did
        // not have as designed, once come, stays at every smaller side, and so
        // does "some gadget has one": one search over all sides finds it.
        return LargestSideWhere(designed_, [&](std::int64_t side) {
            placeAll(side, scratch_);
            for (std::size_t i = 0; i < n; ++i) {
                if (!fractional_[i] && ownProblem(i, scratch_[i]))
                    return true;
            }
            return false;
        });
    }

    // The same for the other gadgets, above floor; floor if none has one there.
    std::int64_t largestRoundedProblem(std::int64_t floor, const std::stop_token& stop) {
        // Rounded halves and shares come and go with the side's last bit: a
        // centred gadget may reach out at one side and fit at the next smaller,
        // so these are tried side by side, down to the largest found so far.
        std::int64_t largest = floor;
        for (std::size_t i = 0; i < atDesigned_.size() && !stop.stop_requested(); ++i) {
            if (!fractional_[i])
                continue;
            for (std::int64_t side = designed_; side > largest; --side) {
                if (ownProblem(i, at(i, side))) {
                    largest = side;
                    break;
                }
            }
        }
        return largest;
    }

    // Where each gadget can lie at the sides from low up to the designed one.
    // A value follows its area by a rule that only grows or only shrinks with
    // it (a sum, a half, a share), and an area is its holder's length, so
    // each start and each length is largest or smallest at one of the two ends.
    std::vector<Reach> reach(std::int64_t low) {
        placeAll(low, scratch_);
        std::vector<Reach> reach(atDesigned_.size());
        for (std::size_t i = 0; i < reach.size(); ++i) {
            const Along& a = scratch_[i];
            const Along& b = atDesigned_[i];
            reach[i].longest = std::max(a.length, b.length);
            reach[i].start = std::min(a.start, b.start);
            reach[i].end = std::max(a.start, b.start) + std::max<std::int64_t>(reach[i].longest, 0);
        }
        return reach;
    }

    // Where each gadget lies at the designed side.
    std::vector<Reach> designedReach() const {
        std::vector<Reach> reach(atDesigned_.size());
        for (std::size_t i = 0; i < reach.size(); ++i)
            reach[i] = ReachOf(atDesigned_[i].start, atDesigned_[i].length);
        return reach;
    }

    // The largest side above floor at which the spans of gadgets i and j, of
    // one group and neither of them a splitter's, are both longer than 0 and
    // meet; floor or less if they meet at none above it.
    std::int64_t largestMeeting(std::size_t i, std::size_t j, std::int64_t floor) {
        // Two whose starts move alike and whose lengths do too keep their
        // distance, while their lengths stand or shrink with the area: apart
        // as designed, they meet at no smaller side. Rounded halves of the
        // same change are the same: nothing is tried side by side.
        const GadgetResize& ri = check_.resizes()[i];
        const GadgetResize& rj = check_.resizes()[j];
        if (areaRises(i) && check_.holding()[i].pane == 0 && check_.holding()[j].pane == 0 &&
            ri.kind(startValue()) == rj.kind(startValue()) && ri.kind(lengthValue()) == rj.kind(lengthValue()) &&
            EntryOf(ri.kind(startValue())).movesAlike && EntryOf(ri.kind(lengthValue())).movesAlike) {
            const Along& a = atDesigned_[i];
            const Along& b = atDesigned_[j];
            const bool meet = a.length > 0 && b.length > 0 && a.start < b.start + b.length && b.start < a.start + a.length;
            return meet ? designed_ : 0;
        }
        if (fractional_[i] || fractional_[j]) {
            for (std::int64_t side = designed_; side > floor; --side) {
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
        std::int64_t low = atOne_[i].area - a.area, high = 0;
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
    // How a gadget's length grows with the window's side: not at all, one for
    // one, or by a rule that is no straight line (a share, a pane).
    static constexpr std::int8_t kCurved = -1;

    int startValue() const { return vertical_ ? 1 : 0; }
    int lengthValue() const { return vertical_ ? 3 : 2; }
    // Does the area gadget i stands in grow (or stand) as the side grows?
    bool areaRises(std::size_t i) const {
        const std::int32_t holder = check_.holding()[i].holder;
        return holder < 0 || rises_[std::size_t(holder)];
    }
    bool followsStart(std::size_t i) const { return check_.resizes()[i].follows(startValue()); }
    bool followsLength(std::size_t i) const { return check_.resizes()[i].follows(lengthValue()); }

    // Does gadget i, as a along this axis, have a problem it did not have as designed?
    bool ownProblem(std::size_t i, const Along& a) const {
        const std::uint8_t noLength = vertical_ ? kNoHeight : kNoWidth;
        const std::uint8_t counted = (noLength | kOutside) & ~check_.alreadyThere(i);
        std::uint8_t kinds = 0;
        if (a.length <= 0)
            kinds |= noLength;
        if (a.start < 0 || a.start + std::max<std::int64_t>(a.length, 0) > a.area)
            kinds |= kOutside;
        return (kinds & counted) != 0;
    }

    Along along(std::size_t k, std::int64_t area) const {
        const Holding& h = check_.holding()[k];
        // The other axis's values come out of the same call and are not looked at.
        const GadgetRect r =
            h.pane > 0 ? PaneRect(area, area, h.pane, h.sideBySide) : check_.resizes()[k].at(area, area);
        return {vertical_ ? r.y : r.x, vertical_ ? r.height : r.width, area};
    }

    // Every gadget at a window whose side along this axis is side, holders first.
    void placeAll(std::int64_t side, std::vector<Along>& placed) const {
        const std::span<const Holding> holding = check_.holding();
        placed.resize(holding.size());
        for (std::size_t k : order_) {
            const std::int32_t holder = holding[k].holder;
            placed[k] = along(k, holder < 0 ? side : placed[std::size_t(holder)].length);
        }
    }

    // Gadget i alone at a window whose side along this axis is side: its
    // holders placed first, from the window in.
    Along at(std::size_t i, std::int64_t side) {
        const std::span<const Holding> holding = check_.holding();
        chain_.clear();
        for (std::int64_t k = std::int64_t(i); k >= 0; k = holding[std::size_t(k)].holder)
            chain_.push_back(std::size_t(k));
        std::int64_t area = side;
        for (auto k = chain_.rbegin();;) {
            const Along a = along(*k, area);
            if (++k == chain_.rend())
                return a;
            area = a.length;
        }
    }

    // The largest side at which the area of the gadgets held by holder is
    // from low to high long, the area growing with the side; 0 if at none.
    std::int64_t largestSideWithArea(std::int32_t holder, std::int64_t low, std::int64_t high) {
        if (holder < 0)
            return high;
        const std::size_t h = std::size_t(holder);
        const std::int64_t designedLength = atDesigned_[h].length;
        // A holder whose length is fixed or follows the window one for one
        // needs no search: the area is a straight line of the side.
        if (slope_[h] == 0)
            return designedLength >= low && designedLength <= high ? designed_ : 0;
        if (slope_[h] == 1) {
            const std::int64_t side = std::min(designed_, high - designedLength + designed_);
            return side >= 1 && designedLength + side - designed_ >= low ? side : 0;
        }
        const std::int64_t side = LargestSideWhere(designed_, [&](std::int64_t s) { return at(h, s).length <= high; });
        return side > 0 && at(h, side).length >= low ? side : 0;
    }

    const SizeCheck& check_;
    const bool vertical_;
    const std::int64_t designed_;
    const std::vector<std::size_t> order_;
    std::vector<Along> atDesigned_, atOne_, scratch_;
    // Does gadget i move by a rounded fraction of its area's change, or stand
    // in an area that shrinks as the window grows? Then neither its problems
    // nor its meetings keep to a straight line.
    std::vector<std::uint8_t> fractional_;
    std::vector<std::uint8_t> rises_;  // does gadget i's length grow (or stand) as the side grows?
    std::vector<std::int8_t> slope_;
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
    for (std::size_t i = 0; i < n; ++i) {
        if (!across.straight(i) || !down.straight(i)) {
            limits.exact = false;
            return limits;
        }
    }
    limits.width = across.largestStraightProblem();
    limits.height = down.largestStraightProblem();

    // Gadgets meet only those of their own group: the same holder and tab. A
    // splitter's two gadgets each stand alone in theirs, their pane being their tab.
    std::vector<std::int64_t> groups(n);
    std::vector<Part> parts(n);
    for (std::size_t i = 0; i < n; ++i) {
        groups[i] = GroupOf(holding[i]);
        parts[i] = Moves(resizes[i]) ? Part::Moving : Part::Still;
    }
    // Two that meet at the designed height meet there at every width down to
    // where their spans across part: no height helps below that width, just
    // as for a gadget's own problem across. Found first, over a few widths
    // below the designed one and then over more, these raise limits.width,
    // and the sweep over all that is left looks at fewer sizes. Heights likewise.
    const auto raise = [&](Axis& axis, const Axis& other, std::int64_t& limit, std::int64_t designedSide, bool vertical) {
        const std::vector<Reach> atDesigned = other.designedReach();
        for (std::int64_t span = 16;; span *= 4) {
            const std::int64_t floor = std::max(limit, designedSide - span);
            const std::vector<Reach> reach = axis.reach(floor + 1);
            ForEachMeetingPair(groups, vertical ? atDesigned : reach, vertical ? reach : atDesigned, parts, true, stop,
                               [&](std::size_t i, std::size_t j) {
                                   if (!Overlaps(designed[i], designed[j]))
                                       limit = std::max(limit, axis.largestMeeting(i, j, std::max(limit, floor)));
                               });
            // Above the band none meets; within it, the largest found is the largest of all.
            if (limit >= floor || stop.stop_requested())
                return;
        }
    };
    if (limits.width < width && limits.height < height)
        raise(across, down, limits.width, width, false);
    if (limits.width < width && limits.height < height)
        raise(down, across, limits.height, height, true);
    // The rounded ones last: each is tried side by side, but only above what is already found.
    limits.width = across.largestRoundedProblem(limits.width, stop);
    limits.height = down.largestRoundedProblem(limits.height, stop);
    // Only overlaps at a width above limits.width and a height above
    // limits.height count: the gadgets that can meet there are found by where
    // they can lie at those sizes.
    if (limits.width >= width || limits.height >= height || stop.stop_requested())
        return limits;
    const std::vector<Reach> xs = across.reach(limits.width + 1), ys = down.reach(limits.height + 1);
    ForEachMeetingPair(groups, xs, ys, parts, true, stop, [&](std::size_t i, std::size_t j) {
        if (Overlaps(designed[i], designed[j]))
            return;
        const std::int64_t w = across.largestMeeting(i, j, limits.width);
        if (w <= limits.width)
            return;
        const std::int64_t h = down.largestMeeting(i, j, limits.height);
        if (h > limits.height)
            limits.overlaps.push_back({w, h, std::int32_t(std::min(i, j)), std::int32_t(std::max(i, j))});
    });
    return limits;
}

} // namespace dw
