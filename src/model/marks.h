#pragma once
// A gadget's four marks (x, y, width, height) and the kind of value each makes:
// one type names the kinds, and one place says how a project's plain keys and
// the kinds that came after them combine.
#include <array>
#include <cstddef>
#include <cstdint>

namespace dw {

// How one of a gadget's values follows the area it stands in.
enum class MarkKind : std::uint8_t {
    Fixed,         // stays as designed: #PB_Ignore
    Edge,          // keeps its designed distance to the area's right or bottom edge
    Centred,       // keeps its place relative to the area's middle (x and y only)
    Proportional,  // scales with the area
};
inline constexpr std::size_t kMarkKindCount = 4;

// Whether a kind can stand for value v (0 x, 1 y, 2 width, 3 height).
inline bool KindFits(MarkKind kind, std::size_t v) {
    return kind != MarkKind::Centred || v < 2;
}

struct Marks {
    // The plain keys x, y, breite and hoehe: 1 follows the edge; 0, and any
    // other number a hand-edited project brings, leaves the value alone.
    std::array<std::int32_t, 4> flags{};
    // The kinds that came later (centred, proportional), written beside a
    // plain key of 0 so that older readers see a fixed value; Fixed otherwise.
    std::array<MarkKind, 4> art{};

    std::int32_t& operator[](std::size_t v) { return flags[v]; }
    std::int32_t operator[](std::size_t v) const { return flags[v]; }
    bool operator==(const Marks&) const = default;

    MarkKind kind(std::size_t v) const {
        if (flags[v] == 1)
            return MarkKind::Edge;
        if (flags[v] == 0 && art[v] != MarkKind::Edge && KindFits(art[v], v))
            return art[v];
        return MarkKind::Fixed;
    }
    void setKind(std::size_t v, MarkKind kind) {
        flags[v] = kind == MarkKind::Edge ? 1 : 0;
        art[v] = kind == MarkKind::Edge ? MarkKind::Fixed : kind;
    }
};

} // namespace dw
