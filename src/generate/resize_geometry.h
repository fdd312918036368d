#pragma once
// Where a gadget stands once its window has another size: what the written
// ResizeGadget statement computes, so that a preview can show it before the
// program runs.
#include "generate/mark_rule.h"
#include "model/gadget_record.h"
#include "model/record_list.h"
#include "model/form.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace dw {

struct GadgetRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const GadgetRect&) const = default;

    // The right and bottom edges in 64 bits: x + width may leave the 32-bit range.
    std::int64_t right() const { return std::int64_t(x) + width; }
    std::int64_t bottom() const { return std::int64_t(y) + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// The rectangle the form designs.
inline GadgetRect DesignedRect(const GadgetRecord& r) {
    return {r.x, r.y, r.width, r.height};
}

// A record's four values (x, y, width, height) in an area of that designed size,
// and the kind of each, as its flags give them.
std::array<MarkedValue, 4> MarkedValuesOf(const GadgetRecord& record, std::int64_t areaWidth, std::int64_t areaHeight);
std::array<MarkKind, 4> MarkKindsOf(const GadgetRecord& record);

// The kinds record i's statement writes: its own, but none for a gadget the
// statement leaves alone. A splitter places its gadgets anew whenever it
// changes, so a statement that moved one would fight it; and a gadget inside a
// container kept in no variable keeps its place (MarksCanMove).
std::array<MarkKind, 4> WrittenKindsOf(const RecordList& records, qsizetype i);

// How one record follows its area: each value by the rule of its kind, the
// same rule that writes its statement's argument.
class GadgetResize {
public:
    GadgetResize() = default;
    // designedWidth and designedHeight as the writer reads the window texts.
    GadgetResize(const GadgetRecord& record, std::int64_t designedWidth, std::int64_t designedHeight);
    GadgetResize(const GadgetRecord& record, std::int64_t designedWidth, std::int64_t designedHeight,
                 const std::array<MarkKind, 4>& kinds);

    GadgetRect at(std::int64_t areaWidth, std::int64_t areaHeight) const;

    // Of the values x, y, width, height in this order: how each follows the area.
    MarkKind kind(int value) const { return kinds_[std::size_t(value)]; }
    bool follows(int value) const { return kind(value) != MarkKind::Fixed; }
    const GadgetRect& designed() const { return designed_; }

private:
    GadgetRect designed_;
    std::array<MarkedValue, 4> values_{};
    std::array<MarkKind, 4> kinds_{};
};

// The window size the statements are written for: the window texts read as the writer reads them.
std::int64_t DesignedWindowWidth(const FormWindow& window);
std::int64_t DesignedWindowHeight(const FormWindow& window);

// The designed size of the area a record's marks follow: the window's, as the
// writer reads the window texts, or that of the gadget whose list holds it.
struct AreaSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
AreaSize DesignedAreaOf(const RecordList& records, qsizetype i, const FormWindow& window);

// Whether a splitter places the gadget itself, and where: which pane of
// which splitter, and whether the panes stand side by side.
struct Holding {
    std::int32_t holder = -1;  // HolderOf the record
    std::int32_t pane = 0;     // 1 or 2 in a splitter, else 0
    bool sideBySide = false;   // the splitter's panes
    // The tab of its panel it stands on, or its pane: gadgets of another one never meet.
    std::int32_t tab = 0;
};

// The gadgets a gadget can run into share its group, its holder and tab, here as one number.
inline std::int64_t GroupOf(const Holding& h) {
    return (std::int64_t(h.holder) + 1) * (std::int64_t(1) << 32) + std::uint32_t(h.tab);
}

// How every record of the list follows its area in the running program, and
// what holds it: as its statement says, but a gadget whose variable a later
// one took stays where it was made.
void ResizesOf(const RecordList& records, const FormWindow& window, std::vector<GadgetResize>& resizes,
               std::vector<Holding>& holding);

// The records in an order in which each comes after the gadget that holds it.
std::vector<std::size_t> HolderOrder(std::span<const Holding> holding);

// Every record's rectangle at a window of that inner size, each counted from
// its holder's area (the window's for the window's own gadgets): what the
// written statements compute, a parent's size being its own rectangle's there.
// A splitter's gadget fills its pane. designedOnly gives the designed
// rectangles, with the panes of the splitters as designed.
void PlaceAll(std::span<const GadgetResize> resizes, std::span<const Holding> holding, std::int64_t windowWidth,
              std::int64_t windowHeight, std::vector<GadgetRect>& now, bool designedOnly = false);

// The splitter's bar between its panes, as wide as the preview draws it.
inline constexpr std::int32_t kSplitterBar = 6;
GadgetRect PaneRect(std::int64_t splitterWidth, std::int64_t splitterHeight, std::int32_t pane, bool sideBySide);

} // namespace dw
