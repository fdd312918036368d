#pragma once
// Where a gadget stands once its window has another size: what the written
// ResizeGadget statement computes, so that a preview can show it before the
// program runs.
#include "model/gadget_record.h"
#include "model/tool_state.h"

#include <array>
#include <cstdint>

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

private:
    GadgetRect designed_;
    std::int64_t offset_[4] = {0, 0, 0, 0};
    std::uint8_t marks_ = 0;
};

// The window size the statements are written for: the window texts read as the writer reads them.
std::int64_t DesignedWindowWidth(const ToolState& state);
std::int64_t DesignedWindowHeight(const ToolState& state);

// The record's rectangle in a window of that inner size.
GadgetRect ResizedGadgetRect(const GadgetRecord& record, const ToolState& state, std::int64_t windowWidth,
                             std::int64_t windowHeight);

} // namespace dw
