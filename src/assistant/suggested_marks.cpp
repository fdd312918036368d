#include "assistant/suggested_marks.h"

#include "generate/resize_geometry.h"
#include "model/gadget_keywords.h"
#include "preview/resize_problems.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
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

// The gadgets that share an area: the same holder and, in a panel, the same tab.
bool SameArea(const GadgetRecord& a, const GadgetRecord& b) {
    return a.parent == b.parent && a.tab == b.tab;
}

// Keeps in common what both mark the same way.
void KeepCommon(Marks& kept, const Marks& other) {
    for (std::size_t k = 0; k < 4; ++k)
        kept.setKind(k, kept.kind(k) == other.kind(k) ? kept.kind(k) : MarkKind::Fixed);
}

// Gadgets of one name share one mark set: a value is marked only where it is
// marked for each of them, so none is moved by what suits another.
void OneSetPerName(const RecordList& records, std::vector<Marks>& marks) {
    QHash<QString, Marks> common;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString key = AsciiFolded(records[i].name);
        const auto found = common.find(key);
        if (found == common.end())
            common.insert(key, marks[std::size_t(i)]);
        else
            KeepCommon(*found, marks[std::size_t(i)]);
    }
    for (qsizetype i = 0; i < records.size(); ++i)
        marks[std::size_t(i)] = common.value(AsciiFolded(records[i].name));
}

// The locks the user set in the designer, by name; none for a gadget they do not name.
std::vector<Marks> DesignerLockMarks(const RecordList& records, const DesignerLocks& locks) {
    QHash<QString, Marks> byName;
    for (const DesignerLock& lock : locks.locks) {
        const QString key = AsciiFolded(lock.name);
        const auto found = byName.find(key);
        if (found == byName.end())
            byName.insert(key, lock.marks);
        else
            KeepCommon(*found, lock.marks);
    }
    std::vector<Marks> marks(static_cast<std::size_t>(records.size()), Marks{});
    for (qsizetype i = 0; i < records.size(); ++i)
        marks[std::size_t(i)] = byName.value(AsciiFolded(records[i].name));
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
    for (std::size_t i = 0; i < n; ++i) {
        const GadgetRecord& a = records[qsizetype(i)];
        for (std::size_t j = i + 1; j < n; ++j) {
            const GadgetRecord& b = records[qsizetype(j)];
            if (placed[i] || placed[j] || !SameArea(a, b))
                continue;
            if (!wide[i] && !wide[j] && a.y == b.y && a.height == b.height &&
                Gap(a.x, std::int64_t(a.x) + a.width, b.x, std::int64_t(b.x) + b.width) >= 0 &&
                Gap(a.x, std::int64_t(a.x) + a.width, b.x, std::int64_t(b.x) + b.width) <= kNeighbourGap)
                rows.join(i, j);
            if (!tall[i] && !tall[j] && a.x == b.x && a.width == b.width &&
                Gap(a.y, std::int64_t(a.y) + a.height, b.y, std::int64_t(b.y) + b.height) >= 0 &&
                Gap(a.y, std::int64_t(a.y) + a.height, b.y, std::int64_t(b.y) + b.height) <= kNeighbourGap)
                columns.join(i, j);
        }
    }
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

    // Two wide gadgets side by side: the second moves along instead of being grown into.
    for (std::size_t i = 0; i < n; ++i) {
        const Box a = BoxOf(records[qsizetype(i)]);
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j || placed[i] || placed[j] || !SameArea(records[qsizetype(i)], records[qsizetype(j)]))
                continue;
            const Box b = BoxOf(records[qsizetype(j)]);
            if (marks[i][kWidth] && marks[j][kWidth] && b.left >= a.right && SpansMeet(a.top, a.bottom, b.top, b.bottom)) {
                marks[j][kWidth] = 0;
                marks[j][kX] = 1;
            }
            if (marks[i][kHeight] && marks[j][kHeight] && b.top >= a.bottom &&
                SpansMeet(a.left, a.right, b.left, b.right)) {
                marks[j][kHeight] = 0;
                marks[j][kY] = 1;
            }
        }
    }

    // A text right before another gadget is its label: it goes where that gadget goes.
    std::vector<bool> labels(n);
    for (std::size_t i = 0; i < n; ++i)
        labels[i] = LabelsNext(records[qsizetype(i)].type);
    for (std::size_t i = 0; i < n; ++i) {
        const GadgetRecord& label = records[qsizetype(i)];
        // A text that stretches with its area is a line of its own, no label.
        if (placed[i] || !labels[i] || wide[i] || tall[i])
            continue;
        const Box a = BoxOf(label);
        std::int64_t nearest = kNeighbourGap + 1;
        std::size_t named = n;
        for (std::size_t j = 0; j < n; ++j) {
            const GadgetRecord& field = records[qsizetype(j)];
            if (j == i || placed[j] || labels[j] || !SameArea(label, field))
                continue;
            const Box b = BoxOf(field);
            const std::int64_t gap = b.left - a.right;
            if (gap >= 0 && gap < nearest && SpansMeet(a.top, a.bottom, b.top, b.bottom)) {
                nearest = gap;
                named = j;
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
            for (std::size_t g = 0; g < now.size(); ++g) {
                if (marks[g] == Marks{})
                    continue;
                for (std::size_t f : fixed) {
                    if (holding[f].holder != holding[g].holder || holding[f].tab != holding[g].tab ||
                        !Overlaps(now[g], now[f]) || Overlaps(designed[g], designed[f]))
                        continue;
                    // Side by side as designed, only its way across brought it there; one
                    // above the other, only its way down; otherwise both.
                    const GadgetRect& a = designed[g];
                    const GadgetRect& b = designed[f];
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
                    break;
                }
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

std::vector<std::pair<qsizetype, Marks>> SuggestionsToTake(const Form& form) {
    const RecordList& records = form.records;
    const std::vector<Marks> suggested = SuggestMarks(form);
    std::vector<std::pair<qsizetype, Marks>> taken;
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
