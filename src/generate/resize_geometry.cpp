#include "generate/resize_geometry.h"

#include "text/text_ops.h"

namespace dw {

namespace {

// Sums in unsigned 64 bits wrap like the target language's integers, without overflow traps.
std::int64_t Wrapped(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t Wrapped(std::int64_t a, std::int64_t b, std::int64_t c) {
    return Wrapped(Wrapped(a, b), c);
}

} // namespace

std::array<std::int32_t, 4> WrittenDifferences(const GadgetRecord& r, std::int64_t w, std::int64_t h) {
    return {
        LowBits32(Wrapped(w, -std::int64_t(r.x), r.width)),
        LowBits32(Wrapped(h, -std::int64_t(r.y), r.height)),
        LowBits32(Wrapped(w, -std::int64_t(r.x), -std::int64_t(r.width))),
        LowBits32(Wrapped(h, -std::int64_t(r.y), -std::int64_t(r.height))),
    };
}

GadgetResize::GadgetResize(const GadgetRecord& r, std::int64_t w, std::int64_t h) : designed_(DesignedRect(r)) {
    // Each marked value is "Window...(var)-difference" followed by "+last" or "-last",
    // so the offset is last minus the difference, or minus both.
    const std::array<std::int32_t, 4> differences = WrittenDifferences(r, w, h);
    offset_[0] = std::int64_t(r.width) - differences[0];
    offset_[1] = std::int64_t(r.height) - differences[1];
    offset_[2] = -std::int64_t(differences[2]) - r.x;
    offset_[3] = -std::int64_t(differences[3]) - r.y;
    const std::int32_t flags[4] = {r.dynX, r.dynY, r.dynWidth, r.dynHeight};
    for (int i = 0; i < 4; ++i) {
        if (flags[i] == 1)
            marks_ |= std::uint8_t(1u << i);
    }
}

GadgetRect GadgetResize::at(std::int64_t windowWidth, std::int64_t windowHeight) const {
    GadgetRect r = designed_;
    if (marks_ & 1)
        r.x = LowBits32(Wrapped(windowWidth, offset_[0]));
    if (marks_ & 2)
        r.y = LowBits32(Wrapped(windowHeight, offset_[1]));
    if (marks_ & 4)
        r.width = LowBits32(Wrapped(windowWidth, offset_[2]));
    if (marks_ & 8)
        r.height = LowBits32(Wrapped(windowHeight, offset_[3]));
    return r;
}

std::int64_t DesignedWindowWidth(const ToolState& state) {
    return ParseInteger(state.windowWidthText);
}

std::int64_t DesignedWindowHeight(const ToolState& state) {
    return ParseInteger(state.windowHeightText);
}

GadgetRect ResizedGadgetRect(const GadgetRecord& record, const ToolState& state, std::int64_t windowWidth,
                             std::int64_t windowHeight) {
    return GadgetResize(record, DesignedWindowWidth(state), DesignedWindowHeight(state)).at(windowWidth, windowHeight);
}

} // namespace dw
