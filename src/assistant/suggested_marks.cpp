#include "assistant/suggested_marks.h"

#include "generate/resize_geometry.h"
#include "model/folded_key.h"
#include "model/gadget_keywords.h"
#include "preview/meeting_pairs.h"
#include "preview/resize_problems.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace dw {

namespace {

// Gadgets this close side by side (or one above the other) belong together.
constexpr std::int64_t kNeighbourGap = 20;

enum : std::size_t { kX = 0, kY = 1, kWidth = 2, kHeight = 3 };

// Sets of gadgets that decide together, by their common bounding box.
class Blocks {
public:
    explicit Blocks(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), std::size_t(0)); }
    std::size_t find(std::size_t i) {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(std::size_t a, std::size_t b) { parent_[find(a)] = find(b); }

private:
    std::vector<std::size_t> parent_;
};

struct Box {
    std::int64_t left, top, right, bottom;
};

Box BoxOf(const GadgetRecord& r) {
    return {r.x, r.y, std::int64_t(r.x) + r.width, std::int64_t(r.y) + r.height};
}

Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The gap between two spans, negative where they overlap.
std::int64_t Gap(std::int64_t aStart, std::int64_t aEnd, std::int64_t bStart, std::int64_t bEnd) {
    return std::max(bStart - aEnd, aStart - bEnd);
}

bool SpansMeet(std::int64_t aStart, std::int64_t aEnd, std::int64_t bStart, std::int64_t bEnd) {
    return aStart < bEnd && bStart < aEnd;
}

// Does the span stand in the middle of its area, its two gaps equal within 2 pixels?
bool InTheMiddle(std::int64_t start, std::int64_t end, std::int64_t area) {
    const std::int64_t before = start, after = area - end;
    return area > 0 && before >= 0 && after >= 0 && std::abs(before - after) <= 2;
}

// The area a gadget stands in (its holder and, in a panel, its tab), as a key
// to sort and group by: gadgets of one area can run into each other.
std::pair<std::int32_t, std::int32_t> AreaKey(const GadgetRecord& r) {
    return {r.parent, r.tab};
}

// Joins the gadgets of one area that stand side by side (or, down, one above
// the other) with a gap of 0 to kNeighbourGap between them, both at the same
// height and as high (the same left edge and as wide), neither placed nor
// large. Sorted by their start, each gadget looks only at those that start
// within that gap after its end: of two such neighbours, one starts so.
void JoinNeighbours(const RecordList& records, const std::vector<std::uint8_t>& placed,
                    const std::vector<std::uint8_t>& large, bool down, Blocks& lines) {
    struct Span {
        std::int32_t parent, tab, across, thickness;
        std::int64_t start, end;
        std::size_t index;
        auto key() const { return std::tuple(parent, tab, across, thickness); }
    };
    std::vector<Span> spans;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const GadgetRecord& r = records[qsizetype(i)];
        if (placed[i] || large[i])
            continue;
        if (down)
            spans.push_back({r.parent, r.tab, r.x, r.width, r.y, std::int64_t(r.y) + r.height, i});
        else
            spans.push_back({r.parent, r.tab, r.y, r.height, r.x, std::int64_t(r.x) + r.width, i});
    }
    const auto before = [](const Span& a, const Span& b) { return std::tuple(a.key(), a.start) < std::tuple(b.key(), b.start); };
    std::sort(spans.begin(), spans.end(), before);
    for (const Span& a : spans) {
        Span from = a;
        from.start = a.end;
        for (auto b = std::lower_bound(spans.begin(), spans.end(), from, before);
             b != spans.end() && b->key() == a.key() && b->start <= a.end + kNeighbourGap; ++b) {
            const std::int64_t gap = Gap(a.start, a.end, b->start, b->end);
            if (gap >= 0 && gap <= kNeighbourGap)
                lines.join(a.index, b->index);
        }
    }
}

// Keeps in common what both mark the same way.
void KeepCommon(Marks& kept, const Marks& other) {
    for (std::size_t k = 0; k < 4; ++k)
        kept.setKind(k, kept.kind(k) == other.kind(k) ? kept.kind(k) : MarkKind::Fixed);
}

// Gadgets of one name share one mark set: a value is marked only where it is
// marked for each of them, so none is moved by what suits another.
void OneSetPerName(const RecordList& records, std::vector<Marks>& marks) {
    QHash<FoldedKey, Marks> common;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const FoldedKey key{AsciiFolded(records[i].name)};
        const auto found = common.find(key);
        if (found == common.end())
            common.insert(key, marks[std::size_t(i)]);
        else
            KeepCommon(*found, marks[std::size_t(i)]);
    }
    for (qsizetype i = 0; i < records.size(); ++i)
        marks[std::size_t(i)] = common.value(FoldedKey{AsciiFolded(records[i].name)});
}

// The locks the user set in the designer, by name; none for a gadget they do not name.
std::vector<Marks> DesignerLockMarks(const RecordList& records, const DesignerLocks& locks) {
    QHash<FoldedKey, Marks> byName;
    for (const DesignerLock& lock : locks.locks) {
        const FoldedKey key{AsciiFolded(lock.name)};
        const auto found = byName.find(key);
        if (found == byName.end())
            byName.insert(key, lock.marks);
        else
            KeepCommon(*found, lock.marks);
    }
    std::vector<Marks> marks(static_cast<std::size_t>(records.size()), Marks{});
    for (qsizetype i = 0; i < records.size(); ++i)
        marks[std::size_t(i)] = byName.value(FoldedKey{AsciiFolded(records[i].name)});
    return marks;
}

// The rows (and columns) of gadgets that move as one: each gadget's row, by
// the index of one of its members.
struct Lines {
    std::vector<std::size_t> rowOf, columnOf;
};

// A row moves as one or not at all: where its gadgets came to differ (a name
// shared with a gadget elsewhere keeps only what suits both), none moves
// across, so that none runs into another; a column likewise. True when that
// took anything away.
bool KeepLinesWhole(const Lines& lines, std::vector<Marks>& marks) {
    bool dropped = false;
    const auto keep = [&](const std::vector<std::size_t>& lineOf, std::size_t start, std::size_t length) {
        const std::size_t n = lineOf.size();
        std::vector<std::uint8_t> split(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t first = lineOf[i];
            if (marks[i].kind(start) != marks[first].kind(start) || marks[i].kind(length) != marks[first].kind(length))
                split[first] = 1;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!split[lineOf[i]] || (marks[i].kind(start) == MarkKind::Fixed && marks[i].kind(length) == MarkKind::Fixed))
                continue;
            marks[i].setKind(start, MarkKind::Fixed);
            marks[i].setKind(length, MarkKind::Fixed);
            dropped = true;
        }
    };
    keep(lines.rowOf, kX, kWidth);
    keep(lines.columnOf, kY, kHeight);
    return dropped;
}

// A name keeps only what suits all its gadgets, which may split a line; a
// line kept whole may take a mark from a name again. Each step only takes
// marks away, so this ends.
void KeepNamesAndLinesTogether(const RecordList& records, const Lines& lines, std::vector<Marks>& marks) {
    for (bool dropped = true; dropped;) {
        OneSetPerName(records, marks);
        dropped = KeepLinesWhole(lines, marks);
    }
}

// The marks of a person looking at the form.
std::vector<Marks> LayoutMarks(const RecordList& records, const FormWindow& window, Lines& lines) {
    const std::size_t n = static_cast<std::size_t>(records.size());
    std::vector<Marks> marks(n, Marks{});
    std::vector<AreaSize> areas(n);
    std::vector<std::uint8_t> wide(n), tall(n), placed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const GadgetRecord& r = records[qsizetype(i)];
        areas[i] = DesignedAreaOf(records, qsizetype(i), window);
        wide[i] = 2 * std::int64_t(r.width) >= areas[i].width;
        tall[i] = 2 * std::int64_t(r.height) >= areas[i].height;
        // Neither a splitter's gadget nor one whose marks cannot move it
        // decides with its neighbours: it stays where it is.
        placed[i] = r.splitter >= 0 || !MarksCanMove(records, qsizetype(i));
    }

    // Rows of small gadgets decide x together, columns decide y together.
    Blocks rows(n), columns(n);
    JoinNeighbours(records, placed, wide, false, rows);
    JoinNeighbours(records, placed, tall, true, columns);
    lines.rowOf.resize(n);
    lines.columnOf.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        lines.rowOf[i] = rows.find(i);
        lines.columnOf[i] = columns.find(i);
    }
    std::vector<Box> rowBox(n), columnBox(n);
    std::vector<std::uint8_t> seenRow(n), seenColumn(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Box box = BoxOf(records[qsizetype(i)]);
        const std::size_t row = rows.find(i), column = columns.find(i);
        rowBox[row] = seenRow[row] ? Union(rowBox[row], box) : box;
        columnBox[column] = seenColumn[column] ? Union(columnBox[column], box) : box;
        seenRow[row] = seenColumn[column] = 1;
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (placed[i])
            continue;
        const Box& row = rowBox[rows.find(i)];
        const Box& column = columnBox[columns.find(i)];
        // A row (or a gadget alone) in the middle keeps to the middle rather
        // than to whichever side a pixel or two makes the nearer one.
        if (wide[i])
            marks[i][kWidth] = 1;
        else if (InTheMiddle(row.left, row.right, areas[i].width))
            marks[i].setKind(kX, MarkKind::Centred);
        else if (areas[i].width - row.right < row.left)
            marks[i][kX] = 1;
        if (tall[i])
            marks[i][kHeight] = 1;
        else if (InTheMiddle(column.top, column.bottom, areas[i].height))
            marks[i].setKind(kY, MarkKind::Centred);
        else if (areas[i].height - column.bottom < column.top)
            marks[i][kY] = 1;
    }

    // Two wide gadgets side by side: the second moves along instead of being
    // grown into. Only gadgets whose size follows can take part, and those
    // are few in any area: they take at least half of it.
    std::vector<std::size_t> growing;
    for (std::size_t i = 0; i < n; ++i) {
        if (!placed[i] && (marks[i][kWidth] || marks[i][kHeight]))
            growing.push_back(i);
    }
    std::stable_sort(growing.begin(), growing.end(), [&](std::size_t a, std::size_t b) {
        return AreaKey(records[qsizetype(a)]) < AreaKey(records[qsizetype(b)]);
    });
    for (std::size_t first = 0, last = 0; first < growing.size(); first = last) {
        while (last < growing.size() &&
               AreaKey(records[qsizetype(growing[last])]) == AreaKey(records[qsizetype(growing[first])]))
            ++last;
        for (std::size_t a = first; a < last; ++a) {
            const std::size_t i = growing[a];
            const Box boxA = BoxOf(records[qsizetype(i)]);
            for (std::size_t b = first; b < last; ++b) {
                const std::size_t j = growing[b];
                if (i == j)
                    continue;
                const Box boxB = BoxOf(records[qsizetype(j)]);
                if (marks[i][kWidth] && marks[j][kWidth] && boxB.left >= boxA.right &&
                    SpansMeet(boxA.top, boxA.bottom, boxB.top, boxB.bottom)) {
                    marks[j][kWidth] = 0;
                    marks[j][kX] = 1;
                }
                if (marks[i][kHeight] && marks[j][kHeight] && boxB.top >= boxA.bottom &&
                    SpansMeet(boxA.left, boxA.right, boxB.left, boxB.right)) {
                    marks[j][kHeight] = 0;
                    marks[j][kY] = 1;
                }
            }
        }
    }

    // A text right before another gadget is its label: it goes where that
    // gadget goes. The fields of each area by their left edge, so that a
    // label looks only at those starting within the gap after it.
    std::vector<bool> labels(n);
    for (std::size_t i = 0; i < n; ++i)
        labels[i] = LabelsNext(records[qsizetype(i)].type);
    std::vector<std::size_t> fields;
    for (std::size_t j = 0; j < n; ++j) {
        if (!placed[j] && !labels[j])
            fields.push_back(j);
    }
    const auto fieldOrder = [&](std::size_t j) {
        const GadgetRecord& r = records[qsizetype(j)];
        return std::tuple(AreaKey(r), std::int64_t(r.x), j);
    };
    std::sort(fields.begin(), fields.end(), [&](std::size_t a, std::size_t b) { return fieldOrder(a) < fieldOrder(b); });
    for (std::size_t i = 0; i < n; ++i) {
        const GadgetRecord& label = records[qsizetype(i)];
        // A text that stretches with its area is a line of its own, no label.
        if (placed[i] || !labels[i] || wide[i] || tall[i])
            continue;
        const Box a = BoxOf(label);
        // The nearest field whose left edge is 0 to kNeighbourGap after the
        // label's right one; of those equally near, the first in the form.
        auto j = std::lower_bound(fields.begin(), fields.end(), std::tuple(AreaKey(label), a.right, std::size_t(0)),
                                  [&](std::size_t f, const auto& key) { return fieldOrder(f) < key; });
        std::size_t named = n;
        for (; j != fields.end() && AreaKey(records[qsizetype(*j)]) == AreaKey(label) &&
               records[qsizetype(*j)].x <= a.right + kNeighbourGap;
             ++j) {
            const Box b = BoxOf(records[qsizetype(*j)]);
            if (SpansMeet(a.top, a.bottom, b.top, b.bottom)) {
                named = *j;
                break;
            }
        }
        if (named == n)
            continue;
        marks[i].setKind(kX, marks[named].kind(kX));
        marks[i].setKind(kY, marks[named].kind(kY));
        marks[i].setKind(kWidth, MarkKind::Fixed);
        marks[i].setKind(kHeight, MarkKind::Fixed);
    }
    return marks;
}

constexpr std::size_t kNone = SIZE_MAX;

// For each marked gadget, the first of the fixed ones (by index) of its area
// that it overlaps now but did not as designed; kNone where there is none.
std::vector<std::size_t> FirstFixedMet(std::span<const Holding> holding, std::span<const GadgetRect> designed,
                                       std::span<const GadgetRect> now, const std::vector<Marks>& marks,
                                       const std::vector<std::size_t>& fixed) {
    const std::size_t n = now.size();
    std::vector<Part> parts(n, Part::None);
    for (std::size_t i = 0; i < n; ++i) {
        if (marks[i] != Marks{})
            parts[i] = Part::Moving;
    }
    for (std::size_t f : fixed)
        parts[f] = Part::Still;
    std::vector<std::int64_t> groups(n);
    std::vector<Reach> across(n), down(n);
    for (std::size_t i = 0; i < n; ++i) {
        groups[i] = GroupOf(holding[i]);
        across[i] = ReachOf(now[i].x, now[i].width);
        down[i] = ReachOf(now[i].y, now[i].height);
    }
    std::vector<std::size_t> firstMet(n, kNone);
    ForEachMeetingPair(groups, across, down, parts, false, {}, [&](std::size_t i, std::size_t j) {
        if (Overlaps(designed[i], designed[j]))
            return;
        const std::size_t g = parts[i] == Part::Moving ? i : j, f = parts[i] == Part::Moving ? j : i;
        firstMet[g] = std::min(firstMet[g], f);
    });
    return firstMet;
}

// A gadget whose marks cannot move it stands where the form puts it at every
// size, so a gadget whose marks carry it into one (a list growing over a label
// kept in no variable) keeps its designed place instead. Judged at a few larger
// sizes: a gadget moving with an edge may pass the fixed one between them.
void KeepClearOfFixedGadgets(const RecordList& records, const FormWindow& window, std::vector<Marks>& marks) {
    std::vector<std::size_t> fixed;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!MarksCanMove(records, i) && records[i].splitter < 0)
            fixed.push_back(std::size_t(i));
    }
    if (fixed.empty())
        return;
    // A window past 32 bits is no window; kept within them, the sizes below cannot overflow.
    const auto side = [](std::int64_t v) { return std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX); };
    const std::int64_t width = side(DesignedWindowWidth(window)), height = side(DesignedWindowHeight(window));
    RecordList trial = records;
    std::vector<GadgetResize> resizes;
    std::vector<Holding> holding;
    std::vector<GadgetRect> designed, now;
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (qsizetype i = 0; i < trial.size(); ++i) {
            trial[i].marks = marks[std::size_t(i)];
        }
        ResizesOf(trial, window, resizes, holding);
        PlaceAll(resizes, holding, width, height, designed, true);
        for (const auto& [num, den] : {std::pair{3, 2}, std::pair{2, 1}, std::pair{3, 1}}) {
            PlaceAll(resizes, holding, width * num / den, height * num / den, now);
            const std::vector<std::size_t> firstMet = FirstFixedMet(holding, designed, now, marks, fixed);
            for (std::size_t g = 0; g < now.size(); ++g) {
                if (marks[g] == Marks{} || firstMet[g] == kNone)
                    continue;
                // Side by side as designed, only its way across brought it there; one
                // above the other, only its way down; otherwise both.
                const GadgetRect& a = designed[g];
                const GadgetRect& b = designed[firstMet[g]];
                const Marks before = marks[g];
                if (!SpansMeet(a.y, a.bottom(), b.y, b.bottom())) {
                    marks[g].setKind(kY, MarkKind::Fixed);
                    marks[g].setKind(kHeight, MarkKind::Fixed);
                }
                if (!SpansMeet(a.x, a.right(), b.x, b.right())) {
                    marks[g].setKind(kX, MarkKind::Fixed);
                    marks[g].setKind(kWidth, MarkKind::Fixed);
                }
                dropped = dropped || marks[g] != before;
            }
        }
    }
}

} // namespace

std::vector<Marks> SuggestMarks(const Form& form) {
    const RecordList& records = form.records;
    const FormWindow& window = form.window;
    const bool locked = form.designerLocks.present;
    Lines lines;
    std::vector<Marks> marks =
        locked ? DesignerLockMarks(records, form.designerLocks) : LayoutMarks(records, window, lines);
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!MarksCanMove(records, i))
            marks[std::size_t(i)] = Marks{};
    }
    // The designer's locks stand as the user set them there, problems and all.
    if (locked) {
        OneSetPerName(records, marks);
        return marks;
    }
    KeepNamesAndLinesTogether(records, lines, marks);
    KeepClearOfFixedGadgets(records, window, marks);
    KeepNamesAndLinesTogether(records, lines, marks);
    return marks;
}

SuggestedRows SuggestionsToTake(const Form& form) {
    const RecordList& records = form.records;
    const std::vector<Marks> suggested = SuggestMarks(form);
    SuggestedRows taken;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const Marks& m = suggested[std::size_t(i)];
        if (records[i].marks == Marks{} && m != Marks{})
            taken.emplace_back(i, m);
    }
    return taken;
}

qsizetype ApplySuggestedMarks(Form& form) {
    const auto taken = SuggestionsToTake(form);
    for (const auto& [row, marks] : taken)
        form.records[row].marks = marks;
    return static_cast<qsizetype>(taken.size());
}

} // namespace dw
