/*
 * Computes where each gadget stands at another window size, as the written ResizeGadget statements
 * would place it. A GadgetResize keeps a record's designed rectangle, its four marked values and
 * their kinds, and evaluates each value by its kind's rule against an area size. ResizesOf builds
 * one GadgetResize and one Holding per record, index for index, and PlaceAll then walks
 * HolderOrder so that every holder's rectangle is computed before the gadgets measured from it.
 */
#include "generate/resize_geometry.h"

#include "text/text_ops.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace dw {

// Each value carries its axis's start and extent and the area's designed size along that axis; the
// leading flag is set for x and y and clear for width and height.
std::array<MarkedValue, 4> MarkedValuesOf(const GadgetRecord& r, std::int64_t w, std::int64_t h) {
    return {MarkedValue{true, r.x, r.width, w}, MarkedValue{true, r.y, r.height, h},
            MarkedValue{false, r.x, r.width, w}, MarkedValue{false, r.y, r.height, h}};
}

std::array<MarkKind, 4> MarkKindsOf(const GadgetRecord& r) {
    const Marks marks = r.marks;
    return {marks.kind(0), marks.kind(1), marks.kind(2), marks.kind(3)};
}

std::array<MarkKind, 4> WrittenKindsOf(const RecordList& records, qsizetype i) {
    // All four Fixed makes the statement write #PB_Ignore for every value.
    if (records[i].splitter >= 0 || !MarksCanMove(records, i))
        return {MarkKind::Fixed, MarkKind::Fixed, MarkKind::Fixed, MarkKind::Fixed};
    return MarkKindsOf(records[i]);
}

GadgetResize::GadgetResize(const GadgetRecord& r, std::int64_t w, std::int64_t h)
    : GadgetResize(r, w, h, MarkKindsOf(r)) {}

GadgetResize::GadgetResize(const GadgetRecord& r, std::int64_t w, std::int64_t h, const std::array<MarkKind, 4>& kinds)
    : designed_(DesignedRect(r)), values_(MarkedValuesOf(r, w, h)), kinds_(kinds) {}

GadgetRect GadgetResize::at(std::int64_t areaWidth, std::int64_t areaHeight) const {
    std::int32_t placed[4];
    // Even indexes (x, width) follow the area's width and odd ones (y, height) its height: v = 2
    // evaluates the width against areaWidth.
    for (std::size_t v = 0; v < 4; ++v)
        placed[v] = RuleOf(kinds_[v]).evaluate(values_[v], v % 2 == 0 ? areaWidth : areaHeight);
    return {placed[0], placed[1], placed[2], placed[3]};
}

std::int64_t DesignedWindowWidth(const FormWindow& window) {
    return ParseInteger(window.windowWidthText);
}

std::int64_t DesignedWindowHeight(const FormWindow& window) {
    return ParseInteger(window.windowHeightText);
}

AreaSize DesignedAreaOf(const RecordList& records, qsizetype i, const FormWindow& window) {
    const std::int32_t parent = records[i].parent;
    // A record with no parent follows the window.
    if (parent < 0)
        return {DesignedWindowWidth(window), DesignedWindowHeight(window)};
    return {records[parent].width, records[parent].height};
}

void ResizesOf(const RecordList& records, const FormWindow& window, std::vector<GadgetResize>& resizes,
               std::vector<Holding>& holding) {
    resizes.clear();
    holding.clear();
    resizes.reserve(static_cast<std::size_t>(records.size()));
    holding.reserve(static_cast<std::size_t>(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const GadgetRecord& r = records[i];
        // For a splitter's gadget, the tab field holds its pane, so the two panes fall into
        // separate groups.
        Holding h{HolderOf(r), r.splitter >= 0 ? r.pane : 0, false, r.splitter >= 0 ? r.pane : r.tab};
        if (r.splitter >= 0) {
            h.sideBySide = records[r.splitter].splitsVertically;
            // The splitter places it; its statement leaves it alone.
            resizes.emplace_back();
        } else {
            const AreaSize area = DesignedAreaOf(records, i, window);
            // Its statement is written, but runs on the gadget that took its variable.
            const std::array<MarkKind, 4> kinds = VariableTakenLater(records, i)
                                                      ? std::array{MarkKind::Fixed, MarkKind::Fixed, MarkKind::Fixed, MarkKind::Fixed}
                                                      : WrittenKindsOf(records, i);
            resizes.emplace_back(r, area.width, area.height, kinds);
        }
        holding.push_back(h);
    }
}

// Example: side by side at width 206, first = (206 - 6) / 2 = 100 and second = 100, so pane 1 is
// 0..100 and pane 2 starts at 106; at 207 pane 2 gets the odd pixel, 101. Results are counted from
// the splitter's own corner.
GadgetRect PaneRect(std::int64_t width, std::int64_t height, std::int32_t pane, bool sideBySide) {
    const std::int64_t along = sideBySide ? width : height;
    const std::int64_t first = std::max<std::int64_t>((along - kSplitterBar) / 2, 0);
    const std::int64_t second = std::max<std::int64_t>(along - first - kSplitterBar, 0);
    const std::int64_t start = pane == 1 ? 0 : first + kSplitterBar;
    const std::int64_t size = pane == 1 ? first : second;
    const std::int64_t across = std::max<std::int64_t>(sideBySide ? height : width, 0);
    const auto clip = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
    if (sideBySide)
        return {clip(start), 0, clip(size), clip(across)};
    return {0, clip(start), clip(across), clip(size)};
}

std::vector<std::size_t> HolderOrder(std::span<const Holding> holding) {
    const std::size_t n = holding.size();
    // A container comes before what it holds, but a splitter after its two
    // gadgets: each gadget follows its holder, found by walking up the holders
    // without recursion, so that deep nesting cannot exhaust the stack.
    std::vector<std::size_t> order;
    order.reserve(n);
    std::vector<std::uint8_t> placed(n, 0);
    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < n; ++i) {
        // The walk stops at the window (-1) or at a record already placed, collecting the holders
        // not yet in order.
        for (std::int64_t at = std::int64_t(i); at >= 0 && !placed[std::size_t(at)]; at = holding[std::size_t(at)].holder)
            waiting.push_back(std::size_t(at));
        // Popping puts the topmost holder first: if record 1 holds record 0, i = 0 collects [0, 1]
        // and appends 1, then 0.
        while (!waiting.empty()) {
            placed[waiting.back()] = 1;
            order.push_back(waiting.back());
            waiting.pop_back();
        }
    }
    return order;
}

void PlaceAll(std::span<const GadgetResize> resizes, std::span<const Holding> holding, std::int64_t windowWidth,
              std::int64_t windowHeight, std::vector<GadgetRect>& now, bool designedOnly) {
    // Every entry is overwritten below, as each record appears once in HolderOrder.
    now.resize(resizes.size());
    for (std::size_t k : HolderOrder(holding)) {
        const Holding& h = holding[k];
        // The holder's rectangle is already computed in this pass, so a container's area is its
        // size at this window size, not its designed one.
        const std::int64_t w = h.holder < 0 ? windowWidth : now[std::size_t(h.holder)].width;
        const std::int64_t ht = h.holder < 0 ? windowHeight : now[std::size_t(h.holder)].height;
        // A splitter's gadget ignores its own marks and fills its pane, even when designedOnly is
        // set.
        if (h.pane > 0)
            now[k] = PaneRect(w, ht, h.pane, h.sideBySide);
        else
            now[k] = designedOnly ? resizes[k].designed() : resizes[k].at(w, ht);
    }
}

} // namespace dw
