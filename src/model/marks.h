#pragma once
// A gadget's four marks (x, y, width, height) and the kind of value each makes:
// one type names the kinds, one table says what each kind is to a project and
// to the list, and one place says how a project's plain keys and the kinds
// that came after them combine.
#include <QLatin1StringView>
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

// What a kind is, in one row. The statement's text and its arithmetic are
// the mark rule's (src/generate/mark_rule.cpp), the name the choice shows is
// a text to translate (kKindNames in src/user/texts.h), the preview's sign is
// drawn by src/ui/preview/gadget_looks.cpp: each a table in the order of
// MarkKind, checked against kMarkKindCount.
struct MarkKindEntry {
    MarkKind kind;
    // Its value beside a plain key of 0 in a project ("x art = mitte"); empty
    // for the kinds the plain key says itself.
    QLatin1StringView projectArt;
    // The sign after the number in the gadget list; none for a fixed value.
    char16_t listSign;
    // Whether it can stand for a width or height, not only for x and y.
    bool sizes;
    // Whether the value moves by a rounded fraction of its area's change.
    bool divides;
    // Whether every value of this kind in one area moves by the same amount
    // (none, the change, half of it), whatever the value: two such keep their distance.
    bool movesAlike;
};

inline constexpr MarkKindEntry kMarkKinds[] = {
    {MarkKind::Fixed, {}, 0, true, false, true},
    {MarkKind::Edge, {}, u'\u2192', true, false, true},
    {MarkKind::Centred, QLatin1StringView("mitte"), u'\u2194', false, true, true},
    {MarkKind::Proportional, QLatin1StringView("anteilig"), u'\u221D', true, true, false},
};
static_assert(std::size(kMarkKinds) == kMarkKindCount);

inline const MarkKindEntry& EntryOf(MarkKind kind) {
    return kMarkKinds[static_cast<std::size_t>(kind)];
}

// Whether a kind can stand for value v (0 x, 1 y, 2 width, 3 height).
inline bool KindFits(MarkKind kind, std::size_t v) {
    return v < 2 || EntryOf(kind).sizes;
}

struct Marks {
    // The plain keys x, y, breite and hoehe: 1 follows the edge; 0, and any
    // other number a hand-edited project brings, leaves the value alone. The
    // number is kept as read, so that a project saved again keeps it.
    std::array<std::int32_t, 4> flags{};
    // The kinds that came after the plain keys (centred, proportional),
    // written beside a plain key of 0 so that older readers see a fixed value;
    // Fixed otherwise.
    std::array<MarkKind, 4> laterKinds{};

    std::int32_t& operator[](std::size_t v) { return flags[v]; }
    std::int32_t operator[](std::size_t v) const { return flags[v]; }
    bool operator==(const Marks&) const = default;

    MarkKind kind(std::size_t v) const {
        if (flags[v] == 1)
            return MarkKind::Edge;
        if (flags[v] == 0 && !EntryOf(laterKinds[v]).projectArt.isEmpty() && KindFits(laterKinds[v], v))
            return laterKinds[v];
        return MarkKind::Fixed;
    }
    void setKind(std::size_t v, MarkKind kind) {
        flags[v] = kind == MarkKind::Edge ? 1 : 0;
        laterKinds[v] = EntryOf(kind).projectArt.isEmpty() ? MarkKind::Fixed : kind;
    }
    // Whether any value follows the window.
    bool anyFollows() const {
        for (std::size_t v = 0; v < flags.size(); ++v) {
            if (kind(v) != MarkKind::Fixed)
                return true;
        }
        return false;
    }
};

} // namespace dw
