#pragma once
// Where a gadget stands once its window has another size: what the written
// ResizeGadget statement computes, so that a preview can show it before the
// program runs.
#include "model/gadget_record.h"
#include "model/record_list.h"
#include "model/tool_state.h"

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

// The number each marked value of a record's statement subtracts from the
// window's width or height, for x, y, width and height in this order: the
// designed distance, in 64 bits, kept to its low 32 bits as it is written.
// The writer prints them; the preview computes with them.
std::array<std::int32_t, 4> WrittenDifferences(const GadgetRecord& record, std::int64_t designedWidth,
                                               std::int64_t designedHeight);

// How one record follows the window. A marked value is the window's current
// width or height plus a fixed offset; the statement writes the offset as the
// difference of two numbers, the first kept to 32 bits as written, and the
// whole expression is evaluated in 64 bits and kept to its low 32 bits. An
// unmarked value (and a flag other than 1, which the writer leaves alone too)
// stays as designed.
class GadgetResize {
public:
    GadgetResize() = default;
    // designedWidth and designedHeight as the writer reads the window texts.
    GadgetResize(const GadgetRecord& record, std::int64_t designedWidth, std::int64_t designedHeight);

    GadgetRect at(std::int64_t windowWidth, std::int64_t windowHeight) const;

    // Which values follow the window, in the order x, y, width, height.
    bool follows(int value) const { return (marks_ >> value) & 1; }
    const GadgetRect& designed() const { return designed_; }

private:
    GadgetRect designed_;
    std::int64_t offset_[4] = {0, 0, 0, 0};
    std::uint8_t marks_ = 0;
};

// The window size the statements are written for: the window texts read as the writer reads them.
std::int64_t DesignedWindowWidth(const ToolState& state);
std::int64_t DesignedWindowHeight(const ToolState& state);

// The designed size of the area a record's marks follow: the window's, as the
// writer reads the window texts, or that of the gadget whose list holds it.
struct AreaSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
AreaSize DesignedAreaOf(const RecordList& records, qsizetype i, const ToolState& state);

// Whether a splitter places the gadget itself, and where: which pane of
// which splitter, and whether the panes stand side by side.
struct Holding {
    std::int32_t holder = -1;  // HolderOf the record
    std::int32_t pane = 0;     // 1 or 2 in a splitter, else 0
    bool sideBySide = false;   // the splitter's panes
    // The tab of its panel it stands on, or its pane: gadgets of another one never meet.
    std::int32_t tab = 0;
};

// How every record of the list follows its area, and what holds it.
void ResizesOf(const RecordList& records, const ToolState& state, std::vector<GadgetResize>& resizes,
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
