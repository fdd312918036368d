#include "assistant/smallest_size.h"

#include "assistant/problem_limits.h"
#include "assistant/size_check.h"
#include "text/text_ops.h"

#include <algorithm>
#include <vector>

namespace dw {

namespace {

// Window areas and sums of two sides of up to 64 bits each.
__extension__ using Area = unsigned __int128;

// Is a the better bound: the smaller area, then the smaller sum, then the narrower?
bool Better(const WorkingSize& a, const WorkingSize& b) {
    const Area areaA = Area(a.width) * Area(a.height), areaB = Area(b.width) * Area(b.height);
    if (areaA != areaB)
        return areaA < areaB;
    const Area sumA = Area(a.width) + Area(a.height), sumB = Area(b.width) + Area(b.height);
    if (sumA != sumB)
        return sumA < sumB;
    return a.width < b.width;
}

} // namespace

// The bound (mw, mh) must leave no problem at any window from mw x mh up to
// the designed W x H, in both directions at once. A gadget's x and width (and
// its containers' and panes') follow only the window's width, its y and height
// only the height. So a gadget's size or reach-out problem holds on some widths
// at every height, or on some heights at every width, and an overlap of two
// gadgets holds where their horizontal spans meet and their vertical ones
// meet: on a set A of widths times a set B of heights. Such a product reaches
// into [mw, W] x [mh, H] exactly when mw <= max A and mh <= max B, so each
// problem needs only those two numbers (LimitsOf). A bound holds when mw lies
// above every size problem's width, mh above every one's height, and for each
// overlap mw above its width or mh above its height. Going down through the
// widths, each overlap whose width is reached raises the height needed; a
// bound of least area has mh at the height needed and mw at the first width
// of one of these steps, so those are the only widths to try.
WorkingSize SmallestWorkingSize(const RecordList& records, const FormWindow& window, std::stop_token stop) {
    const SizeCheck check(records, window);
    const WorkingSize designed{std::max<std::int64_t>(check.designedWidth(), 1),
                               std::max<std::int64_t>(check.designedHeight(), 1)};
    ProblemLimits limits = LimitsOf(check, designed.width, designed.height, stop);
    if (!limits.exact)
        return designed;  // the one size sure to work when the arithmetic wraps round
    std::vector<OverlapLimit>& overlaps = limits.overlaps;
    std::sort(overlaps.begin(), overlaps.end(),
              [](const OverlapLimit& a, const OverlapLimit& b) { return a.width > b.width; });
    WorkingSize best = designed;
    std::int64_t needed = limits.height + 1;
    std::size_t passed = 0;
    // Offers the bound of width mw at the height it needs; false when no height
    // is enough there, nor at any smaller width.
    const auto tryWidth = [&](std::int64_t mw) {
        for (; passed < overlaps.size() && overlaps[passed].width >= mw; ++passed)
            needed = std::max(needed, overlaps[passed].height + 1);
        if (needed > designed.height)
            return false;
        if (Better({mw, needed}, best))
            best = {mw, needed};
        return true;
    };
    for (const OverlapLimit& overlap : overlaps) {
        if (overlap.width < designed.width && !tryWidth(overlap.width + 1))
            return best;
    }
    if (limits.width < designed.width)
        tryWidth(limits.width + 1);
    return best;
}

QString WindowBoundsStatement(const FormWindow& window, const WorkingSize& size) {
    QString line = QStringLiteral("WindowBounds(") + window.windowVar + QStringLiteral(", ");
    AppendInteger(line, size.width);
    line += QStringLiteral(", ");
    AppendInteger(line, size.height);
    line += QStringLiteral(", #PB_Ignore, #PB_Ignore)");
    return line;
}

} // namespace dw
