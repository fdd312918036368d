/*
 * Checks each gadget's rectangle at one window size for zero or negative width or height, for
 * reaching past its area, and for overlaps its designed rectangle did not have. PlacesAt derives
 * each gadget's area size and group from its holder, FindProblems sets each gadget's flags in
 * problems and counts the gadgets with any flag, and ProblemText turns one gadget's flags into
 * tool-tip lines. The window-size FindProblems gives every gadget the window as its area and one
 * shared group.
 */
#include "preview/resize_problems.h"

#include "user/texts.h"

#include <QStringList>
#include <algorithm>

namespace dw {

namespace {

// Keeps the lowest partner index, with -1 meaning none yet: overlaps with 7 and then 3 leave
// firstOverlapped 3 and overlapCount 2.
void NoteOverlap(GadgetProblems& p, std::int32_t other) {
    p.kinds |= kNewOverlap;
    ++p.overlapCount;
    if (p.firstOverlapped < 0 || other < p.firstOverlapped)
        p.firstOverlapped = other;
}

} // namespace

bool Overlaps(const GadgetRect& a, const GadgetRect& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Strict comparisons, so rectangles that only touch at an edge share no pixel.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

void PlacesAt(std::span<const Holding> holding, std::span<const GadgetRect> now, std::int64_t width,
              std::int64_t height, std::vector<GadgetPlace>& places) {
    // holding must have an entry for every gadget, and a holder index of 0 or more must point into
    // now, since the holder's current rectangle gives the area size.
    places.resize(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::int32_t h = holding[i].holder;
        places[i].areaWidth = h < 0 ? width : now[std::size_t(h)].width;
        places[i].areaHeight = h < 0 ? height : now[std::size_t(h)].height;
        places[i].group = GroupOf(holding[i]);
    }
}

std::int64_t FindProblems(std::span<const GadgetRect> now, std::span<const GadgetRect> designed,
                          std::span<const GadgetPlace> places, std::vector<GadgetProblems>& problems) {
    const std::size_t n = now.size();
    problems.assign(n, GadgetProblems{});
    struct Entry {
        std::int64_t group;
        std::int32_t x;
        std::int32_t index;
        auto operator<=>(const Entry&) const = default;
    };
    std::vector<Entry> order;
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const GadgetRect& r = now[i];
        GadgetProblems& p = problems[i];
        if (r.width <= 0)
            p.kinds |= kNoWidth;
        if (r.height <= 0)
            p.kinds |= kNoHeight;
        // 64-bit sums cannot overflow for large x plus width, and a negative size counts as 0, so
        // a gadget without width is still tested by its position.
        const std::int64_t right = std::int64_t(r.x) + std::max(r.width, 0);
        const std::int64_t bottom = std::int64_t(r.y) + std::max(r.height, 0);
        if (r.x < 0 || r.y < 0 || right > places[i].areaWidth || bottom > places[i].areaHeight)
            p.kinds |= kOutside;
        // Only non-empty rectangles enter the sweep, so an empty one never gets kNewOverlap.
        if (!r.isEmpty())
            order.push_back({places[i].group, r.x, static_cast<std::int32_t>(i)});
    }
    // At one size the sweep needs no bands: sorted by group and left edge,
    // each gadget is compared only with those of its group that start before
    // its right edge. In the repaint of a crowded form this plain walk is
    // faster than the banded sweep that the sizes over a range need.
    std::sort(order.begin(), order.end());
    for (std::size_t a = 0; a < order.size(); ++a) {
        const std::int32_t i = order[a].index;
        const GadgetRect& ri = now[static_cast<std::size_t>(i)];
        const std::int64_t right = ri.right();
        // Sorted by group and then left edge, no later entry of the group starts before
        // order[b].x, so the walk ends at the first one at or past ri's right edge or in another
        // group.
        for (std::size_t b = a + 1; b < order.size() && order[b].group == order[a].group && order[b].x < right; ++b) {
            const std::int32_t j = order[b].index;
            const GadgetRect& rj = now[static_cast<std::size_t>(j)];
            // Rows that do not meet, including ones that only touch, are no overlap.
            if (ri.y >= rj.bottom() || rj.y >= ri.bottom())
                continue;
            // A pair that already overlapped as designed is not a new problem.
            if (Overlaps(designed[static_cast<std::size_t>(i)], designed[static_cast<std::size_t>(j)]))
                continue;
            // Each pair is met once, with b after a, so noting both sides counts it once for each
            // gadget.
            NoteOverlap(problems[static_cast<std::size_t>(i)], j);
            NoteOverlap(problems[static_cast<std::size_t>(j)], i);
        }
    }
    return std::count_if(problems.begin(), problems.end(), [](const GadgetProblems& p) { return p.kinds != 0; });
}

std::int64_t FindProblems(std::span<const GadgetRect> now, std::span<const GadgetRect> designed, std::int64_t width,
                          std::int64_t height, std::vector<GadgetProblems>& problems) {
    // Group 0 for all means every gadget is compared with every other.
    const std::vector<GadgetPlace> places(now.size(), GadgetPlace{width, height, 0});
    return FindProblems(now, designed, places, problems);
}

// Lines come in a fixed order, and no flags give an empty string; nameOf is called only when
// kNewOverlap is set, and firstOverlapped is then 0 or more.
QString ProblemText(const GadgetProblems& p, const std::function<QString(std::int32_t)>& nameOf, bool inContainer) {
    QStringList lines;
    if (p.kinds & kNoWidth)
        lines << texts::Tr(texts::kNoWidth);
    if (p.kinds & kNoHeight)
        lines << texts::Tr(texts::kNoHeight);
    if (p.kinds & kOutside)
        lines << texts::Tr(inContainer ? texts::kOutsideParent : texts::kOutside);
    if (p.kinds & kNewOverlap) {
        QString line = texts::NowOverlaps(nameOf(p.firstOverlapped));
        // The rest are counted, not named: overlapCount 3 gives the first name and a remark about
        // 2 more.
        if (p.overlapCount > 1)
            line += texts::AndMoreGadgets(p.overlapCount - 1);
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace dw
