// The layout assistant: the marks it suggests for typical layouts, and the
// smallest window size at which the marks still work.
#include "assistant/problem_limits.h"
#include "assistant/size_check.h"
#include "assistant/smallest_size.h"
#include "assistant/suggested_marks.h"
#include "import/form_line.h"

#include "support/tool_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <tuple>
#include <vector>

namespace dw {
namespace {

// A window of that size with the gadget lines given, read as the form reader reads them.
Form FormOf(int width, int height, const QList<QByteArray>& lines) {
    Form form;
    FormReading open;
    ProcessFormLine("Procedure OpenWindow_0(x = 0, y = 0, width = " + QByteArray::number(width) +
                        ", height = " + QByteArray::number(height) + ")",
                    form, open);
    ProcessFormLine("  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")", form, open);
    for (const QByteArray& line : lines)
        ProcessFormLine(line, form, open);
    return form;
}

// Every record as "name xywh", a letter for each value that follows the edge,
// m for a centred one, a for a proportional one and "-" for a fixed one.
QStringList MarksOf(const RecordList& records) {
    QStringList out;
    for (const GadgetRecord& r : records) {
        QString line = r.name + u' ';
        const Marks marks = r.marks;
        for (std::size_t v = 0; v < 4; ++v) {
            const MarkKind kind = marks.kind(v);
            line += kind == MarkKind::Edge           ? QStringLiteral("xywh")[v]
                    : kind == MarkKind::Centred      ? u'm'
                    : kind == MarkKind::Proportional ? u'a'
                                                     : u'-';
        }
        out << line;
    }
    return out;
}

TEST(SuggestedMarks, TypicalLayoutsGetTheMarksAPersonWouldSet) {
    struct Case {
        const char* what;
        Form form;
        QStringList expected;
    };
    const Case cases[] = {
        {"a list with a column of buttons to its right",
         FormOf(640, 420, {"  List = ListIconGadget(#PB_Any, 10, 10, 500, 400, \"Datei\", 300)",
                           "  Start = ButtonGadget(#PB_Any, 520, 10, 110, 30, \"\")",
                           "  Add = ButtonGadget(#PB_Any, 520, 50, 110, 30, \"\")",
                           "  Remove = ButtonGadget(#PB_Any, 520, 90, 110, 30, \"\")",
                           "  Help = ButtonGadget(#PB_Any, 520, 250, 110, 30, \"\")"}),
         {"List --wh", "Start x---", "Add x---", "Remove x---", "Help xy--"}},
        {"a status line along the bottom",
         FormOf(600, 400, {"  Edit = EditorGadget(#PB_Any, 0, 0, 600, 370)",
                           "  Status = TextGadget(#PB_Any, 5, 375, 590, 20, \"Bereit\")"}),
         {"Edit --wh", "Status -yw-"}},
        {"a wide text beside a button is no label: it stretches",
         FormOf(640, 420, {"  Status = TextGadget(#PB_Any, 10, 380, 500, 25, \"Bereit\")",
                           "  Logo = ButtonImageGadget(#PB_Any, 520, 330, 110, 80, 0)"}),
         {"Status -yw-", "Logo xy--"}},
        {"an editor filling the window", FormOf(600, 400, {"  Edit = EditorGadget(#PB_Any, 10, 10, 580, 380)"}),
         {"Edit --wh"}},
        {"a dialog with OK and Cancel at the bottom right",
         FormOf(400, 200, {"  Question = TextGadget(#PB_Any, 10, 10, 380, 130, \"Wirklich?\")",
                           "  Ok = ButtonGadget(#PB_Any, 180, 160, 100, 25, \"OK\")",
                           "  Cancel = ButtonGadget(#PB_Any, 290, 160, 100, 25, \"Abbrechen\")"}),
         {"Question --wh", "Ok xy--", "Cancel xy--"}},
        {"an OK button in the middle below a text keeps to the middle",
         FormOf(400, 200, {"  Question = TextGadget(#PB_Any, 10, 10, 380, 130, \"Wirklich?\")",
                           "  Ok = ButtonGadget(#PB_Any, 150, 160, 100, 25, \"OK\")"}),
         {"Question --wh", "Ok my--"}},
        {"two pixels off the middle are the middle still, four are the nearer side",
         FormOf(400, 200, {"  Near = ButtonGadget(#PB_Any, 151, 10, 100, 25, \"\")",
                           "  Off = ButtonGadget(#PB_Any, 152, 160, 100, 25, \"\")"}),
         {"Near m---", "Off xy--"}},
        {"a button in the middle of the window's height, and a row of two in the middle of its width",
         FormOf(400, 200, {"  Side = ButtonGadget(#PB_Any, 10, 87, 60, 25, \"\")",
                           "  Ok = ButtonGadget(#PB_Any, 95, 160, 100, 25, \"\")",
                           "  Cancel = ButtonGadget(#PB_Any, 205, 160, 100, 25, \"\")"}),
         {"Side -m--", "Ok my--", "Cancel my--"}},
        {"a row of three buttons: the left one is nearer the left edge, but the row keeps together",
         FormOf(600, 400, {"  A = ButtonGadget(#PB_Any, 250, 360, 100, 25, \"\")",
                           "  B = ButtonGadget(#PB_Any, 360, 360, 100, 25, \"\")",
                           "  C = ButtonGadget(#PB_Any, 470, 360, 100, 25, \"\")"}),
         {"A xy--", "B xy--", "C xy--"}},
        {"gadgets inside a container follow the container's area",
         FormOf(600, 400, {"  Box = ContainerGadget(#PB_Any, 10, 10, 580, 60)",
                           "  Name = StringGadget(#PB_Any, 100, 18, 400, 24, \"\")",
                           "  Pick = ButtonGadget(#PB_Any, 510, 18, 60, 24, \"...\")", "  CloseGadgetList()"}),
         {"Box --w-", "Name -mw-", "Pick xm--"}},
        {"a label beside its field goes where the field goes",
         FormOf(600, 400, {"  Label = TextGadget(#PB_Any, 300, 360, 60, 20, \"Name:\")",
                           "  Field = StringGadget(#PB_Any, 370, 358, 220, 24, \"\")",
                           "  Notes = EditorGadget(#PB_Any, 10, 10, 580, 330)"}),
         {"Label xy--", "Field xy--", "Notes --wh"}},
        {"two wide gadgets side by side: the second moves",
         FormOf(600, 400, {"  Left = EditorGadget(#PB_Any, 0, 0, 300, 400)",
                           "  Right = EditorGadget(#PB_Any, 300, 0, 300, 400)"}),
         {"Left --wh", "Right x--h"}},
        {"a splitter's gadgets get nothing, the splitter does",
         FormOf(600, 400, {"  Tree = TreeGadget(#PB_Any, 0, 0, 100, 100)", "  Text = EditorGadget(#PB_Any, 0, 0, 100, 100)",
                           "  Split = SplitterGadget(#PB_Any, 10, 10, 580, 380, Tree, Text)"}),
         {"Tree ----", "Text ----", "Split --wh"}},
        {"two gadgets of one name (in any case) get only what suits both",
         FormOf(600, 400, {"  Frame = FrameGadget(#PB_Any, 10, 10, 580, 100, \"\")",
                           "  frame = FrameGadget(#PB_Any, 10, 120, 200, 270, \"\")"}),
         {"Frame ----", "frame ----"}},
        {"a gadget kept in no variable gets nothing, nor what its nameless container holds",
         FormOf(600, 400, {"  TextGadget(#PB_Any, 10, 10, 580, 20, \"Title\")", "  ContainerGadget(#PB_Any, 10, 40, 580, 350)",
                           "  Inside = EditorGadget(#PB_Any, 0, 0, 580, 350)", "  CloseGadgetList()"}),
         {" ----", " ----", "Inside ----"}},
        {"a list does not grow over a label kept in no variable below it",
         FormOf(600, 400, {"  List = ListViewGadget(#PB_Any, 10, 10, 580, 340)",
                           "  TextGadget(#PB_Any, 10, 360, 200, 20, \"Total:\")",
                           "  Sum = StringGadget(#PB_Any, 220, 358, 370, 24, \"\")"}),
         {"List --w-", " ----", "Sum -yw-"}},
        {"a window far past 32 bits beside a label kept in no variable",
         FormOf(600, 400, {"  List = ListViewGadget(#PB_Any, 10, 10, 580, 340)",
                           "  TextGadget(#PB_Any, 10, 360, 200, 20, \"Total:\")",
                           "Procedure OpenHuge(x = 0, y = 0, width = 9223372036854775807, height = 400)"}),
         {"List ----", " ----"}},
        {"the designer's locks are the suggestion, by name, and nothing else",
         FormOf(600, 400, {"  List = ListViewGadget(#PB_Any, 10, 10, 580, 340)",
                           "  Ok = ButtonGadget(#PB_Any, 490, 360, 100, 25, \"OK\")",
                           "  TextGadget(#PB_Any, 10, 360, 200, 20, \"Total:\")",
                           "Procedure ResizeGadgetsWindow_0()",
                           "  ResizeGadget(list, 10, 10, FormWindowWidth - 20, 340)",
                           "EndProcedure"}),
         {"List --w-", "Ok ----", " ----"}},
    };
    for (const Case& c : cases) {
        Form form = c.form;
        ApplySuggestedMarks(form);
        EXPECT_EQ(MarksOf(form.records), c.expected) << c.what;
    }
}

TEST(SuggestedMarks, OnlyGadgetsWithoutMarksTakeTheSuggestionAndTwiceChangesNothing) {
    Form form = FormOf(600, 400, {"  Edit = EditorGadget(#PB_Any, 10, 10, 580, 340)",
                                  "  Ok = ButtonGadget(#PB_Any, 490, 360, 100, 25, \"OK\")",
                                  "  Odd = ButtonGadget(#PB_Any, 10, 360, 100, 25, \"\")"});
    form.records[1].marks[2] = 1;  // the user's own mark stays as it is
    form.records[2].marks[0] = 7;      // so does a hand-edited one
    EXPECT_EQ(ApplySuggestedMarks(form), 1);
    EXPECT_EQ(MarksOf(form.records), (QStringList{"Edit --wh", "Ok --w-", "Odd ----"}));
    EXPECT_EQ(form.records[2].marks[0], 7) << "a flag that is no mark, kept as it is";
    const QStringList once = MarksOf(form.records);
    EXPECT_EQ(ApplySuggestedMarks(form), 0);
    EXPECT_EQ(MarksOf(form.records), once);
}

// Sets the marks "name xywh" onto the form's records, each letter in its
// place: the value's own letter follows the edge, m is centred, a proportional.
void Mark(Form& form, const QStringList& marks) {
    for (const QString& m : marks) {
        const QString name = m.section(u' ', 0, 0), letters = m.section(u' ', 1, 1);
        Marks set;
        for (std::size_t v = 0; v < 4; ++v) {
            const QChar letter = letters.at(qsizetype(v));
            set.setKind(v, letter == u'm'   ? MarkKind::Centred
                           : letter == u'a' ? MarkKind::Proportional
                           : letter == u'-' ? MarkKind::Fixed
                                            : MarkKind::Edge);
        }
        for (GadgetRecord& r : form.records) {
            if (r.name == name)
                r.marks = set;
        }
    }
}

TEST(SmallestWorkingSize, IsTheSmallestSizeFromWhichEverySizeUpWorks) {
    struct Case {
        const char* what;
        Form form;
        QStringList marks;
        WorkingSize expected;
    };
    const Case cases[] = {
        {"no marks: the gadget reaches out once the window is smaller than it", FormOf(600, 400, {"  A = ButtonGadget(#PB_Any, 10, 10, 100, 25, \"\")"}),
         {}, {110, 35}},
        {"a width mark drives the field to 0", FormOf(600, 400, {"  A = StringGadget(#PB_Any, 100, 10, 480, 25, \"\")"}),
         {"A --w-"}, {121, 35}},
        {"a height mark likewise", FormOf(600, 400, {"  A = EditorGadget(#PB_Any, 10, 50, 580, 300)"}), {"A ---h"},
         {590, 101}},
        {"two buttons meet: the right one follows the edge onto the fixed one",
         FormOf(600, 400, {"  Help = ButtonGadget(#PB_Any, 10, 360, 100, 25, \"\")",
                           "  Ok = ButtonGadget(#PB_Any, 490, 360, 100, 25, \"\")"}),
         {"Ok xy--"}, {220, 385}},
        {"a gadget that moves left out of the window",
         FormOf(600, 400, {"  Far = ButtonGadget(#PB_Any, 400, 10, 100, 25, \"\")"}), {"Far x---"}, {200, 35}},
        {"already overlapping as designed: that overlap does not count",
         FormOf(600, 400, {"  Back = FrameGadget(#PB_Any, 10, 10, 300, 100, \"\")",
                           "  Front = ButtonGadget(#PB_Any, 200, 50, 100, 25, \"\")"}),
         {"Back --w-", "Front x---"}, {400, 110}},
        {"already too wide for the window as designed: that does not count",
         FormOf(600, 400, {"  Wide = ButtonGadget(#PB_Any, 550, 10, 100, 25, \"\")",
                           "  Edit = StringGadget(#PB_Any, 10, 50, 500, 25, \"\")"}),
         {"Wide x---", "Edit --w-"}, {101, 75}},
        {"inside a fixed container nothing follows the window, the container just reaches out",
         FormOf(600, 400, {"  Box = ContainerGadget(#PB_Any, 10, 10, 300, 100)",
                           "  In = StringGadget(#PB_Any, 10, 10, 280, 20, \"\")", "  CloseGadgetList()"}),
         {"In --w-"}, {310, 110}},
        {"inside a container that follows the window, its gadget collapses with it",
         FormOf(600, 400, {"  Box = ContainerGadget(#PB_Any, 10, 10, 580, 100)",
                           "  In = StringGadget(#PB_Any, 10, 10, 560, 20, \"\")", "  CloseGadgetList()"}),
         {"Box --w-", "In --w-"}, {41, 110}},
        {"each side alone shrinks cleanly, both at once bring Ok onto Help: at 300 x 100 they overlap",
         FormOf(600, 400, {"  Help = ButtonGadget(#PB_Any, 100, 10, 100, 30, \"\")",
                           "  Ok = ButtonGadget(#PB_Any, 400, 300, 50, 30, \"\")"}),
         {"Ok xy--"}, {200, 140}},
        {"equal areas, 30 x 20 and 15 x 40: the smaller sum of the sides",
         FormOf(60, 40, {"  Fixed = ButtonGadget(#PB_Any, 11, 16, 4, 4, \"\")",
                         "  Moving = ButtonGadget(#PB_Any, 45, 20, 10, 10, \"\")"}),
         {"Moving xy--"}, {30, 20}},
        {"equal areas and sums, 30 x 20 and 20 x 30: the narrower",
         FormOf(60, 40, {"  Fixed = ButtonGadget(#PB_Any, 6, 6, 4, 4, \"\")",
                         "  Moving = ButtonGadget(#PB_Any, 40, 20, 10, 10, \"\")"}),
         {"Moving xy--"}, {20, 30}},
        {"a window without a width gives 1; its gadget, as narrow, still reaches out below 35",
         FormOf(0, 400, {"  A = ButtonGadget(#PB_Any, 0, 10, 0, 25, \"\")"}), {}, {1, 35}},
    };
    for (const Case& c : cases) {
        Form form = c.form;
        Mark(form, c.marks);
        const WorkingSize size = SmallestWorkingSize(form.records, form.window);
        EXPECT_EQ(size.width, c.expected.width) << c.what;
        EXPECT_EQ(size.height, c.expected.height) << c.what;
    }
    Form form = FormOf(600, 400, {});
    EXPECT_EQ(WindowBoundsStatement(form.window, {221, 95}), "WindowBounds(Window_0, 221, 95, #PB_Ignore, #PB_Ignore)");
}

// Does some window from width x height up to the designed size have a problem?
// For every such bound at once: some[w][h], from the judge at every size.
std::vector<std::vector<bool>> SomeProblemFromHereUp(SizeCheck& check) {
    const std::int64_t w = check.designedWidth(), h = check.designedHeight();
    std::vector<std::vector<bool>> some(std::size_t(w + 2), std::vector<bool>(std::size_t(h + 2), false));
    for (std::int64_t x = w; x >= 1; --x) {
        for (std::int64_t y = h; y >= 1; --y)
            some[x][y] = check.hasProblem(x, y) || some[x + 1][y] || some[x][y + 1];
    }
    return some;
}

// The bound by its definition: of every bound from which every size up works,
// the one of least area, then of least width plus height, then the narrowest.
WorkingSize BruteForceBound(const Form& form) {
    SizeCheck check(form.records, form.window);
    const std::vector<std::vector<bool>> some = SomeProblemFromHereUp(check);
    const std::int64_t width = check.designedWidth(), height = check.designedHeight();
    WorkingSize best{width, height};
    const auto key = [](std::int64_t w, std::int64_t h) { return std::tuple(w * h, w + h, w); };
    for (std::int64_t w = 1; w <= width; ++w) {
        for (std::int64_t h = 1; h <= height; ++h) {
            if (!some[w][h] && key(w, h) < key(best.width, best.height))
                best = {w, h};
        }
    }
    return best;
}

// A form of a few gadgets in a window of at most 60 x 40: some in the window,
// some in a container, now and then a panel's two tabs or a splitter's two
// gadgets. Each value is marked or not at random, a position one time in three,
// a size one time in four, and a marked one is now and then centred or proportional. Mostly a gadget lies inside its area, a marked
// position in its far half and a marked size taking at least half the room, as
// a person would mark them, so that gadgets pass each other as the window
// shrinks; one in eight lies anywhere, out of its area or without a size.
struct RandomForm {
    QList<QByteArray> lines;
    Form form;
};

RandomForm MakeRandomForm(std::mt19937& random) {
    const auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto n = [](int value) { return QByteArray::number(value); };
    const int width = in(8, 60), height = in(6, 40);
    QList<QByteArray> lines;
    QStringList marks;
    // Where a gadget lies along one side of its area.
    const auto place = [&](int area, bool startMarked, bool lengthMarked, bool anywhere) {
        if (anywhere)
            return std::pair(in(-2, area), in(0, area));
        const int start = startMarked ? in(area / 2, area - 1) : in(0, area - 1);
        const int room = area - start;
        return std::pair(start, lengthMarked ? in((room + 1) / 2, room) : in(1, std::max(1, room / 2)));
    };
    // A gadget in an area of that size; its name and its size.
    struct Made {
        QByteArray name;
        int width, height;
    };
    const auto gadget = [&](const QByteArray& keyword, int areaWidth, int areaHeight, const QByteArray& rest) {
        const QByteArray name = "G" + n(int(marks.size()));
        const bool m[4] = {in(0, 2) == 0, in(0, 2) == 0, in(0, 3) == 0, in(0, 3) == 0};
        // A marked value follows the edge two times in three; otherwise it is
        // centred (a position only) or proportional.
        QString letters;
        for (int v = 0; v < 4; ++v) {
            const int kind = m[v] ? in(0, 5) : -1;
            letters += kind < 0 ? u'-' : kind < 4 ? QStringLiteral("xywh")[v] : kind == 4 && v < 2 ? u'm' : u'a';
        }
        marks << QString::fromLatin1(name) + u' ' + letters;
        const bool anywhere = in(0, 7) == 0;
        const auto [x, w] = place(areaWidth, m[0], m[2], anywhere);
        const auto [y, h] = place(areaHeight, m[1], m[3], anywhere);
        lines << "  " + name + " = " + keyword + "(#PB_Any, " + n(x) + ", " + n(y) + ", " + n(w) + ", " + n(h) + rest + ")";
        return Made{name, std::max(w, 1), std::max(h, 1)};
    };
    const auto some = [&](int areaWidth, int areaHeight) {
        for (int i = in(1, 3); i > 0; --i)
            gadget("ButtonGadget", areaWidth, areaHeight, ", \"\"");
    };
    some(width, height);
    const Made box = gadget("ContainerGadget", width, height, "");
    some(box.width, box.height);
    lines << "  CloseGadgetList()";
    if (in(0, 2) == 0) {
        const Made panel = gadget("PanelGadget", width, height, "");
        for (const char* tab : {"\"a\"", "\"b\""}) {
            lines << "  AddGadgetItem(" + panel.name + ", -1, " + tab + ")";
            some(panel.width, panel.height);
        }
        lines << "  CloseGadgetList()";
    }
    if (in(0, 2) == 0) {
        const Made first = gadget("ButtonGadget", width, height, ", \"\""),
                   second = gadget("ButtonGadget", width, height, ", \"\"");
        gadget("SplitterGadget", width, height,
               ", " + first.name + ", " + second.name + (in(0, 1) ? ", #PB_Splitter_Vertical" : ""));
    }
    some(width, height);
    RandomForm made{lines, FormOf(width, height, lines)};
    Mark(made.form, marks);
    return made;
}

TEST(SmallestWorkingSize, IsTheBoundABruteForceSearchFindsOnRandomForms) {
    std::mt19937 random(20260611);
    for (int i = 0; i < 300; ++i) {
        const RandomForm r = MakeRandomForm(random);
        const WorkingSize expected = BruteForceBound(r.form);
        const WorkingSize found = SmallestWorkingSize(r.form.records, r.form.window);
        if (found == expected)
            continue;
        ADD_FAILURE() << "form " << i << ": found " << found.width << " x " << found.height << ", expected "
                      << expected.width << " x " << expected.height << " for the window "
                      << r.form.window.windowWidthText.toStdString() << " x "
                      << r.form.window.windowHeightText.toStdString() << "\n"
                      << r.lines.join('\n').toStdString() << "\nmarks: "
                      << MarksOf(r.form.records).join(u", ").toStdString();
        return;
    }
}

// The limits by their definition, from the whole form placed at every width
// (and every height): for every two gadgets of one group, not both still and
// apart as designed, the largest width and height at which their spans meet
// with both longer than 0; and the largest side at which a problem holds
// whatever the other side: a gadget's own, which it did not have as designed,
// or two gadgets that meet at the other designed side. Every two are
// compared, as the limits were found before the sweep; the overlaps kept are
// those that matter, wider and higher than those limits.
ProblemLimits PairwiseLimits(const Form& form) {
    SizeCheck check(form.records, form.window);
    const std::span<const GadgetResize> resizes = check.resizes();
    const std::span<const Holding> holding = check.holding();
    const std::int64_t width = std::max<std::int64_t>(check.designedWidth(), 1),
                       height = std::max<std::int64_t>(check.designedHeight(), 1);
    const std::size_t n = resizes.size();
    // x and width follow only the window's width, y and height only its height.
    std::vector<std::vector<GadgetRect>> atWidth(std::size_t(width) + 1), atHeight(std::size_t(height) + 1);
    std::vector<GadgetPlace> places;
    ProblemLimits limits;
    const auto ownProblem = [&](const GadgetRect& r, const GadgetPlace& p, bool down, std::size_t i) {
        const std::int64_t start = down ? r.y : r.x, length = down ? r.height : r.width;
        const std::int64_t area = down ? p.areaHeight : p.areaWidth;
        std::uint8_t kinds = length <= 0 ? (down ? kNoHeight : kNoWidth) : 0;
        if (start < 0 || start + std::max<std::int64_t>(length, 0) > area)
            kinds |= kOutside;
        return (kinds & ~check.alreadyThere(i)) != 0;
    };
    for (std::int64_t w = 1; w <= width; ++w) {
        PlaceAll(resizes, holding, w, height, atWidth[std::size_t(w)]);
        PlacesAt(holding, atWidth[std::size_t(w)], w, height, places);
        for (std::size_t i = 0; i < n; ++i) {
            if (ownProblem(atWidth[std::size_t(w)][i], places[i], false, i))
                limits.width = std::max(limits.width, w);
        }
    }
    for (std::int64_t h = 1; h <= height; ++h) {
        PlaceAll(resizes, holding, width, h, atHeight[std::size_t(h)]);
        PlacesAt(holding, atHeight[std::size_t(h)], width, h, places);
        for (std::size_t i = 0; i < n; ++i) {
            if (ownProblem(atHeight[std::size_t(h)][i], places[i], true, i))
                limits.height = std::max(limits.height, h);
        }
    }
    const auto moves = [&](std::size_t i) {
        return resizes[i].follows(0) || resizes[i].follows(1) || resizes[i].follows(2) || resizes[i].follows(3);
    };
    const auto spansMeet = [](std::int64_t aStart, std::int64_t aLength, std::int64_t bStart, std::int64_t bLength) {
        return aLength > 0 && bLength > 0 && aStart < bStart + bLength && bStart < aStart + aLength;
    };
    std::vector<OverlapLimit> all;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (holding[i].holder != holding[j].holder || holding[i].tab != holding[j].tab ||
                (!moves(i) && !moves(j)) || Overlaps(check.designed()[i], check.designed()[j]))
                continue;
            std::int64_t w = width, h = height;
            while (w >= 1 && !spansMeet(atWidth[std::size_t(w)][i].x, atWidth[std::size_t(w)][i].width,
                                        atWidth[std::size_t(w)][j].x, atWidth[std::size_t(w)][j].width))
                --w;
            while (h >= 1 && !spansMeet(atHeight[std::size_t(h)][i].y, atHeight[std::size_t(h)][i].height,
                                        atHeight[std::size_t(h)][j].y, atHeight[std::size_t(h)][j].height))
                --h;
            all.push_back({w, h, std::int32_t(i), std::int32_t(j)});
        }
    }
    // Two that meet at the designed height hold at every height: like a
    // gadget's own problem across, no height helps below their width.
    for (const OverlapLimit& o : all) {
        if (o.height == height)
            limits.width = std::max(limits.width, o.width);
        if (o.width == width)
            limits.height = std::max(limits.height, o.height);
    }
    for (const OverlapLimit& o : all) {
        if (o.width > limits.width && o.height > limits.height)
            limits.overlaps.push_back(o);
    }
    return limits;
}

using LimitsSeen = std::tuple<std::int64_t, std::int64_t, std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t, std::int64_t>>>;

LimitsSeen Seen(const ProblemLimits& limits) {
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t, std::int64_t>> pairs;
    for (const OverlapLimit& o : limits.overlaps)
        pairs.emplace_back(o.first, o.second, o.width, o.height);
    std::sort(pairs.begin(), pairs.end());
    return {limits.width, limits.height, pairs};
}

// The gadgets that can come to overlap are found by where each can lie over
// the sizes that matter, not by trying every two: on random forms with
// containers, panels' tabs, splitters, gadgets out of their area and of no,
// zero or negative size, many gadgets strewn over one window, and gadgets
// along its diagonal, exactly the pairs every two compared give, with the
// same sizes, and the same limits.
TEST(SmallestWorkingSize, TheSweepFindsThePairsEveryTwoComparedFind) {
    std::mt19937 random(20261213);
    const auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::size_t overlapsSeen = 0;
    for (int f = 0; f < 400; ++f) {
        RandomForm r = MakeRandomForm(random);
        if (f >= 300) {
            // Along the diagonal, where few share a row or a column as
            // designed: those whose position follows move up and to the left
            // onto others, meeting them below both designed sides.
            QList<QByteArray> lines;
            QStringList marks;
            for (int g = 0; g < 30; ++g) {
                const QByteArray name = "D" + QByteArray::number(g);
                lines << "  " + name + " = ButtonGadget(#PB_Any, " + QByteArray::number(3 * g) + ", " +
                             QByteArray::number(3 * g) + ", " + QByteArray::number(in(1, 2)) + ", " +
                             QByteArray::number(in(1, 2)) + ", \"\")";
                // Only those in the far half move: one near the window's
                // edge would leave it at once, and no other size would count.
                const char* const kinds[] = {"----", "xy--", "xy--", "mm--", "aa--", "xa--", "my--"};
                marks << QString::fromLatin1(name) + u' ' + QLatin1String(kinds[g < 15 ? 0 : in(0, 6)]);
            }
            r.lines = lines;
            r.form = FormOf(92, 92, lines);
            Mark(r.form, marks);
        } else if (f >= 150) {
            // Strewn over the window: a gadget whose position follows lies in
            // the far half, so that as the window shrinks most of them pass others.
            const int width = in(20, 60), height = in(15, 40);
            QList<QByteArray> lines;
            QStringList marks;
            for (int g = 0; g < 40; ++g) {
                const QByteArray name = "S" + QByteArray::number(g);
                QString letters;
                int place[4];
                for (int v = 0; v < 2; ++v) {
                    const int side = v == 0 ? width : height, kind = in(0, 9);
                    const int length = in(0, side / 3);
                    const bool follows = kind >= 6, lengthFollows = in(0, 9) == 0;
                    place[v] = follows ? in(side / 2, side - length) : in(-3, side / 2);
                    place[v + 2] = length;
                    letters += !follows ? u'-' : kind < 9 ? QStringLiteral("xy")[v] : kind == 9 && in(0, 1) ? u'm' : u'a';
                    letters.append(QChar(lengthFollows ? QStringLiteral("wh")[v] : u'-'));
                }
                lines << "  " + name + " = ButtonGadget(#PB_Any, " + QByteArray::number(place[0]) + ", " +
                             QByteArray::number(place[1]) + ", " + QByteArray::number(place[2]) + ", " +
                             QByteArray::number(place[3]) + ", \"\")";
                // xwyh as made, in the order x, y, width, height
                marks << QString::fromLatin1(name) + u' ' + letters[0] + letters[2] + letters[1] + letters[3];
            }
            r.lines = lines;
            r.form = FormOf(width, height, lines);
            Mark(r.form, marks);
        }
        // Now and then a size below zero, as a hand-edited form may hold.
        for (GadgetRecord& g : r.form.records) {
            if (in(0, 9) == 0)
                (in(0, 1) ? g.width : g.height) = -in(1, 6);
        }
        SizeCheck check(r.form.records, r.form.window);
        const ProblemLimits found = LimitsOf(check, std::max<std::int64_t>(check.designedWidth(), 1),
                                             std::max<std::int64_t>(check.designedHeight(), 1));
        if (!found.exact)
            continue;
        const ProblemLimits expected = PairwiseLimits(r.form);
        overlapsSeen += expected.overlaps.size();
        if (Seen(found) == Seen(expected))
            continue;
        ADD_FAILURE() << "form " << f << ": limits " << found.width << " x " << found.height << " with "
                      << found.overlaps.size() << " overlaps, expected " << expected.width << " x " << expected.height
                      << " with " << expected.overlaps.size() << "\n"
                      << r.lines.join('\n').toStdString() << "\nmarks: "
                      << MarksOf(r.form.records).join(u", ").toStdString();
        return;
    }
    // The forms are built so that gadgets come to meet: a sweep that found none would pass unseen.
    EXPECT_GT(overlapsSeen, 500u);
}

// Past 32 bits the statements' arithmetic wraps round: a gadget far to the
// left whose x follows the window comes back at the far right, onto another.
TEST(SmallestWorkingSize, WhereValuesWrapRoundTheSizeNamedStillWorks) {
    Form form = FormOf(60, 40, {"  Far = ButtonGadget(#PB_Any, " + QByteArray::number(INT_MIN + 20) + ", 0, 10, 10, \"\")",
                                "  Back = ButtonGadget(#PB_Any, " + QByteArray::number(INT_MAX - 100) +
                                    ", 0, 100, 40, \"\")"});
    Mark(form, {"Far x---"});
    SizeCheck check(form.records, form.window);
    ASSERT_TRUE(check.hasProblem(30, 40));  // Far, wrapped round, stands on Back
    const WorkingSize bound = SmallestWorkingSize(form.records, form.window);
    EXPECT_FALSE(SomeProblemFromHereUp(check)[bound.width][bound.height]) << bound.width << " x " << bound.height;
}

// Every form of the project's own, and the real forms where they are there:
// the suggestion works at one and a half times the size, and the bound works:
// at every size along its two edges, and one pixel less in either direction
// brings a problem within the range.
TEST(LayoutAssistant, OnEveryFormTheSuggestionGrowsCleanlyAndTheBoundIsTight) {
    int forms = 0;
    for (const QString& path : test::EveryForm()) {
        SCOPED_TRACE(path.toStdString());
        test::ToolUnderTest t;
        t.importForm(path);
        // The designer's own locks are the suggestion, whatever they do.
        if (t.form.records.isEmpty() || t.form.designerLocks.present)
            continue;
        ++forms;
        t.doc.suggestMarks(QString());
        SizeCheck check(t.form.records, t.form.window);
        const std::int64_t w = check.designedWidth(), h = check.designedHeight();
        EXPECT_FALSE(check.hasProblem(w * 3 / 2, h * 3 / 2));
        const WorkingSize bound = SmallestWorkingSize(t.form.records, t.form.window);
        SCOPED_TRACE(std::to_string(bound.width) + " x " + std::to_string(bound.height));
        bool narrowerFails = bound.width == 1, lowerFails = bound.height == 1;
        for (std::int64_t x = bound.width; x <= w; ++x) {
            EXPECT_FALSE(check.hasProblem(x, bound.height)) << "at " << x << " x " << bound.height;
            lowerFails = lowerFails || check.hasProblem(x, bound.height - 1);
        }
        for (std::int64_t y = bound.height; y <= h; ++y) {
            EXPECT_FALSE(check.hasProblem(bound.width, y)) << "at " << bound.width << " x " << y;
            narrowerFails = narrowerFails || check.hasProblem(bound.width - 1, y);
        }
        EXPECT_TRUE(narrowerFails);
        EXPECT_TRUE(lowerFails);
    }
    EXPECT_GE(forms, 10);
}

} // namespace
} // namespace dw
