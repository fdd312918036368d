/*
 * Checks the preview's resize problems and the scene that lays gadgets out in a window of a chosen
 * size. Records are built in code or parsed from form lines, loaded into a PreviewScene, then laid
 * out at a window size; the tests read back the rectangles, highlights, hit tests, tooltips and
 * problems that placement yields. FindProblems is checked directly against hand-written cases and
 * against a pair-by-pair walk over random rectangles. Marks are changed between layouts through
 * takeMarks or a new load, and problems found aside count only for the placement they were found
 * for.
 */
#include "preview/preview_scene.h"
#include "preview/resize_problems.h"
#include "import/form_line.h"

#include "support/marked.h"

#include <gtest/gtest.h>

#include <random>

namespace dw {
namespace {

// The four trailing values are handed to test::Marked as the record's marks, in the order x, y,
// width, height; the tests set one to 1 for a side that follows the window's growth.
GadgetRecord Record(const QString& name, const QString& type, int x, int y, int width, int height, int dx = 0,
                    int dy = 0, int dw = 0, int dh = 0) {
    return test::Marked(GadgetRecord{name, type, x, y, width, height}, {dx, dy, dw, dh});
}

// Width and height stay text because StartSizeOf reads them as the form wrote them, unreadable or
// not.
FormWindow Window(const QString& width = "600", const QString& height = "400") {
    FormWindow state;
    state.windowVar = "MainWin";
    state.windowWidthText = width;
    state.windowHeightText = height;
    return state;
}

RecordList List(std::initializer_list<GadgetRecord> records) {
    RecordList list;
    for (const GadgetRecord& r : records)
        list.append(r);
    return list;
}

// The lambda turns the index of an overlapped gadget into its name, which is how an overlap's text
// can name the other gadget.
QString Text(const PreviewScene& scene, qsizetype i) {
    return ProblemText(scene.problems(i), [&](std::int32_t other) { return scene.name(other); });
}

TEST(ResizeProblems, EachFaultIsFoundAndToldInGerman) {
    struct Case {
        const char* what;
        GadgetRect rect;
        QString text;
    };
    // Alone in a window of 600 x 400.
    const Case cases[] = {
        {"inside", {10, 10, 100, 20}, ""},
        {"touching the right and bottom edges", {500, 380, 100, 20}, ""},
        {"no width", {10, 10, 0, 20}, "Breite ist 0 oder negativ"},
        {"negative height", {10, 10, 30, -4}, "Höhe ist 0 oder negativ"},
        {"left of the window", {-1, 10, 30, 20}, "Ragt aus dem Fenster heraus"},
        {"past the right edge", {580, 10, 21, 20}, "Ragt aus dem Fenster heraus"},
        {"past the bottom", {10, 390, 20, 11}, "Ragt aus dem Fenster heraus"},
        {"far out, no size", {2147483647, 10, -2147483647 - 1, 0},
         "Breite ist 0 oder negativ\nHöhe ist 0 oder negativ\nRagt aus dem Fenster heraus"},
    };
    std::vector<GadgetProblems> problems;
    for (const Case& c : cases) {
        const GadgetRect rects[] = {c.rect};
        // The rectangle is both the current and the designed one, so no overlap can arise and only
        // size and window-edge faults are tested; the count is the number of gadgets with any
        // problem.
        const std::int64_t count = FindProblems(rects, rects, 600, 400, problems);
        EXPECT_EQ(ProblemText(problems[0], [](std::int32_t) { return QString(); }), c.text) << c.what;
        EXPECT_EQ(count, c.text.isEmpty() ? 0 : 1) << c.what;
    }
}

// Loads five gadgets, lays them out at the designed 600 x 400 and then at larger and smaller
// sizes, and reads the problem text of each gadget.
TEST(ResizeProblems, OnlyOverlapsThatTheDesignDidNotHaveCount) {
    PreviewScene scene;
    const FormWindow state = Window();
    // Two buttons side by side; the left one widens with the window and runs into the right one.
    // A container holds a list, as designed. Two further gadgets start at the same place.
    RecordList records = List({
        Record("Left", "ButtonGadget", 10, 10, 100, 20, 0, 0, 1, 0),
        Record("Right", "ButtonGadget", 110, 10, 100, 20),
        Record("Box", "ContainerGadget", 10, 100, 300, 200, 0, 0, 1, 1),
        Record("Inner", "ListViewGadget", 20, 110, 100, 100),
        Record("Below", "ButtonGadget", 110, 40, 100, 20),
    });
    scene.load(records, state);
    scene.layout(600, 400);
    // Left spans 10 to 110 and Right starts at 110: shared edges are not an overlap.
    EXPECT_EQ(scene.problemCount(), 0) << "touching edges do not overlap";
    // 100 wider: Left's width mark makes it 200 wide, 10 to 210, so it now covers Right; the count
    // is 2 because Box and Inner do not count.
    scene.layout(700, 400);
    EXPECT_EQ(Text(scene, 0), "Überlappt jetzt „Right“");
    EXPECT_EQ(Text(scene, 1), "Überlappt jetzt „Left“");
    EXPECT_EQ(Text(scene, 2), "");
    EXPECT_EQ(Text(scene, 3), "") << "a gadget in its container overlapped it as designed";
    EXPECT_EQ(scene.problemCount(), 2);
    // Taller too: the left one grows down over "Below" as well.
    records[0].marks[3] = 1;
    // takeMarks gives the scene the changed marks without a new load; the next layout uses them.
    scene.takeMarks(records, state);
    // 30 taller: Left becomes 50 high, 10 to 60, reaching Below at y 40; the text names the first
    // overlapped gadget and counts the rest.
    scene.layout(700, 430);
    EXPECT_EQ(Text(scene, 0), "Überlappt jetzt „Right“ und 1 weiteres Gadget");
    EXPECT_EQ(Text(scene, 4), "Überlappt jetzt „Left“");
    // Much smaller: the container loses its size, the list in it reaches out of the window.
    scene.layout(250, 150);
    EXPECT_EQ(Text(scene, 2), "Breite ist 0 oder negativ\nHöhe ist 0 oder negativ");
    EXPECT_EQ(Text(scene, 3), "Ragt aus dem Fenster heraus");
}

// The sweep over left edges must find what comparing every pair of a group finds.
TEST(ResizeProblems, TheSweepFindsWhatEveryPairOfAGroupFinds) {
    // A fixed seed makes every round the same on each run, so a failing round and gadget can be
    // found again.
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        const int n = 1 + static_cast<int>(random() % 300);
        std::vector<GadgetRect> now(static_cast<std::size_t>(n)), designed(static_cast<std::size_t>(n));
        // Gadgets of other containers or tabs never run into each other.
        std::vector<GadgetPlace> places(static_cast<std::size_t>(n), GadgetPlace{800, 600, 0});
        for (int i = 0; i < n; ++i) {
            // Odd rounds spread the gadgets over three groups, kept apart in the high 32 bits;
            // even rounds put them all in group 0.
            places[std::size_t(i)].group = round % 2 ? std::int64_t(random() % 3) << 32 : 0;
            // value(800) lies in -100 to 699, so positions, widths and heights can be negative as
            // well.
            auto value = [&](int range) { return static_cast<std::int32_t>(random() % range) - range / 8; };
            designed[std::size_t(i)] = {value(800), value(600), value(200), value(80)};
            now[std::size_t(i)] = designed[std::size_t(i)];
            if (random() % 2)
                now[std::size_t(i)].width += value(300);
            if (random() % 2)
                now[std::size_t(i)].x += value(300);
        }
        std::vector<GadgetProblems> problems;
            FindProblems(now, designed, places, problems);
        // The walk: gadget i's count is every other gadget of its group that overlaps it now but
        // did not in the design, and firstOverlapped is the lowest such index, or -1.
        for (int i = 0; i < n; ++i) {
            int count = 0;
            int first = -1;
            for (int j = 0; j < n; ++j) {
                if (j != i && places[std::size_t(i)].group == places[std::size_t(j)].group && Overlaps(now[std::size_t(i)], now[std::size_t(j)]) &&
                    !Overlaps(designed[std::size_t(i)], designed[std::size_t(j)])) {
                    ++count;
                    if (first < 0)
                        first = j;
                }
            }
            ASSERT_EQ(problems[std::size_t(i)].overlapCount, count) << "round " << round << ", gadget " << i;
            ASSERT_EQ(problems[std::size_t(i)].firstOverlapped, first) << "round " << round << ", gadget " << i;
            ASSERT_EQ((problems[std::size_t(i)].kinds & kNewOverlap) != 0, count > 0);
        }
    }
}

// Reads each line into one Form with a FormReading carried from line to line, then hands the
// window back through state and returns the records.
RecordList FormOf(std::initializer_list<QByteArray> lines, FormWindow& state) {
    Form form;
    form.window = state;
    FormReading open;
    for (const QByteArray& line : lines)
        ProcessFormLine(line, form, open);
    state = form.window;
    return form.records;
}

TEST(PreviewScene, ContainersTabsAndSplittersPlaceWhatTheyHold) {
    FormWindow state = Window("600", "400");
    RecordList records = FormOf({
        "  Box = ContainerGadget(#PB_Any, 10, 10, 200, 100)",
        "  Wide = StringGadget(#PB_Any, 10, 10, 180, 20, \"\")",
        "  Low = ButtonGadget(#PB_Any, 10, 60, 80, 25, \"\")",
        "  CloseGadgetList()",
        "  Tabs = PanelGadget(#PB_Any, 220, 10, 300, 200)",
        "  AddGadgetItem(Tabs, -1, \"A\")",
        "  OnA = ButtonGadget(#PB_Any, 10, 10, 100, 25, \"\")",
        "  AddGadgetItem(Tabs, -1, \"B\")",
        "  OnB = ButtonGadget(#PB_Any, 150, 10, 100, 25, \"\")",
        "  CloseGadgetList()",
        "  Left = TreeGadget(#PB_Any, 0, 0, 50, 50)",
        "  Right = EditorGadget(#PB_Any, 0, 0, 50, 50)",
        "  Split = SplitterGadget(#PB_Any, 10, 220, 406, 100, Left, Right, #PB_Splitter_Vertical)",
    }, state);
    // The indices follow the order the gadgets were read in; AddGadgetItem and CloseGadgetList
    // lines add no record.
    enum { Box, Wide, Low, Tabs, OnA, OnB, Left, Right, Split };
    records[Wide].marks[2] = 1;  // fills the box, which keeps its size
    records[Low].marks[1] = 1;       // keeps to the box's bottom edge
    records[Left].marks[2] = 1;  // the splitter places it: no statement moves it
    PreviewScene scene;
    // A tab bar of 20: OnA at 10, 10 inside the panel at 220, 10 lands at 230 and 10 + 20 + 10 =
    // 40.
    scene.setTabBarHeight(20);
    scene.load(records, state);
    scene.layout(900, 700);
    EXPECT_EQ(scene.localRect(Wide), (GadgetRect{10, 10, 180, 20}));
    // Wide's local 10, 10 plus Box's 10, 10 gives 20, 20 in the window.
    EXPECT_EQ(scene.rect(Wide), (GadgetRect{20, 20, 180, 20}));
    EXPECT_EQ(scene.localRect(Low), (GadgetRect{10, 60, 80, 25}));
    EXPECT_EQ(scene.problemCount(), 0);
    // The panel's gadgets below its tab bar; only those of the tab in front show.
    EXPECT_EQ(scene.rect(OnA), (GadgetRect{230, 40, 100, 25}));
    EXPECT_TRUE(scene.isShown(OnA));
    EXPECT_FALSE(scene.isShown(OnB));
    // Puts the panel's second tab in front, which hides what is on the first.
    scene.showTab(Tabs, 1);
    EXPECT_FALSE(scene.isShown(OnA));
    EXPECT_TRUE(scene.isShown(OnB));
    // Gadgets on two tabs never run into each other.
    records[Tabs].marks[2] = 1;
    records[OnB].marks[0] = 1;
    scene.takeMarks(records, state);
    // 100 narrower: the x mark moves OnB from 150 to 50, over where OnA lies, yet OnA is on the
    // other tab, so no problem arises.
    scene.layout(500, 400);
    EXPECT_EQ(scene.localRect(OnB), (GadgetRect{50, 10, 100, 25}));
    EXPECT_EQ(scene.problems(OnB).kinds, std::uint8_t(0));
    records[Tabs].marks[2] = records[OnB].marks[0] = 0;
    scene.takeMarks(records, state);
    scene.layout(900, 700);
    // The splitter's two gadgets fill its panes, side by side, with its bar between them.
    EXPECT_EQ(scene.localRect(Left), (GadgetRect{0, 0, 200, 100}));
    EXPECT_EQ(scene.localRect(Right), (GadgetRect{206, 0, 200, 100}));
    EXPECT_EQ(scene.rect(Right), (GadgetRect{216, 220, 200, 100}));
    EXPECT_EQ(scene.toolTip(Left),
              "Left\nx 0, y 0, Breite 200, Höhe 100\n"
              "Der Splitter Split platziert dieses Gadget; Markierungen werden dafür nicht geschrieben.");
    // A gadget that grows out of its container reaches out of it, not out of the window.
    records[Wide].marks[2] = 0;
    records[Wide].marks[0] = 1;
    scene.takeMarks(records, state);
    // The rectangle is read again right after takeMarks, with no layout in between.
    EXPECT_EQ(scene.localRect(Wide), (GadgetRect{10, 10, 180, 20}));
    records[Box].marks[2] = 1;
    records[Wide].marks[0] = 0;
    // At 250 wide, Wide starts too wide for Box's designed 200.
    records[Wide].width = 250;
    scene.load(records, state);
    scene.layout(900, 700);
    // At 900 the window is 300 wider and Box follows it to 500, so Wide's 10 to 260 fits inside
    // it.
    EXPECT_EQ(scene.problems(Wide).kinds, std::uint8_t(0)) << "the box grew by 300 as well";
    scene.layout(500, 400);
    // At 500 Box shrinks to 100 and Wide reaches out of it; the fault is told against the
    // container, not the window.
    EXPECT_EQ(scene.problems(Wide).kinds, std::uint8_t(kOutside));
    EXPECT_TRUE(scene.toolTip(Wide).endsWith(u"Ragt aus seinem Container heraus"));
}

TEST(PreviewScene, TheStartSizeIsTheDesignedOneOrTheSmallestThatHoldsEveryGadget) {
    // A derived side is the farthest right or bottom edge of any gadget: -40 + 500 = 460 wide and
    // 300 + 30 = 330 high; the third gadget's 5 - 8 = -3 adds nothing.
    const GadgetRect gadgets[] = {{10, 10, 100, 20}, {-40, 300, 500, 30}, {200, 5, 0, -8}};
    struct Case {
        QString width, height;
        PreviewStartSize expected;
    };
    // Text that gives no positive number, such as "breit", "0" or "-20", falls back to the derived
    // side; "$" reads hexadecimal and "%" binary, giving 600 and 10; leading blanks, a plus sign
    // and trailing text are taken; a side beyond kLargestPreviewSide is cut to it and marked
    // limited.
    const Case cases[] = {
        {"600", "400", {600, 400, false, false, false}},
        {"", "", {460, 330, true, true, false}},
        {"breit", "400", {460, 400, true, false, false}},
        {"0", "-20", {460, 330, true, true, false}},
        {"$258", "%1010", {600, 10, false, false, false}},
        {" 600px", "\t+400", {600, 400, false, false, false}},
        {"99999", "400", {kLargestPreviewSide, 400, false, false, true}},
    };
    for (const Case& c : cases) {
        const PreviewStartSize got = StartSizeOf(Window(c.width, c.height), gadgets);
        EXPECT_EQ(got.width, c.expected.width) << c.width.toStdString();
        EXPECT_EQ(got.height, c.expected.height) << c.height.toStdString();
        EXPECT_EQ(got.widthDerived, c.expected.widthDerived) << c.width.toStdString();
        EXPECT_EQ(got.heightDerived, c.expected.heightDerived) << c.height.toStdString();
        EXPECT_EQ(got.limited, c.expected.limited) << c.width.toStdString();
    }
    // With no gadgets and no readable size each side is 1.
    const PreviewStartSize empty = StartSizeOf(Window("", ""), {});
    EXPECT_EQ(empty.width, 1);
    EXPECT_EQ(empty.height, 1);
}

TEST(PreviewScene, TheLookComesFromTheTypeOrTheKeywordInTheName) {
    struct Case {
        QString type, name;
        GadgetLook look;
    };
    // With an empty type the look comes from the gadget keyword found in the name text; a type
    // with no known look, or a name with no such keyword, gives Other.
    const Case cases[] = {
        {"ButtonGadget", "Ok", GadgetLook::Button},
        {"ButtonImageGadget", "Logo", GadgetLook::Button},
        {"SpinGadget", "Count", GadgetLook::Edit},
        {"ExplorerComboGadget", "Path", GadgetLook::Combo},
        {"ExplorerTreeGadget", "Tree", GadgetLook::List},
        {"FrameGadget", "Group", GadgetLook::Frame},
        {"ScrollAreaGadget", "Scroll", GadgetLook::Box},
        {"PanelGadget", "Tabs", GadgetLook::Panel},
        {"CheckBoxGadget", "Check", GadgetLook::Check},
        {"OptionGadget", "Light", GadgetLook::Option},
        {"Frame3DGadget", "Group", GadgetLook::Frame},
        {"ScintillaGadget", "Source", GadgetLook::Other},
        {"", "OptionGadget(#Dark, 1, 2, 3, 4)", GadgetLook::Option},
        {"HyperLinkGadget", "Link", GadgetLook::Text},
        {"TrackBarGadget", "Slider", GadgetLook::Other},
        {"", "TextGadget(#Text_Enum,140,340,200,20,\"Größe\")", GadgetLook::Text},
        {"", "ExplorerTreeGadget(#Tree, 1, 2, 3, 4)", GadgetLook::List},
        {"", ";LogoImage", GadgetLook::Other},
        {"WhatGadget", "X", GadgetLook::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookOfGadget(c.type, c.name), c.look) << c.type.toStdString() << " " << c.name.toStdString();
}

TEST(PreviewScene, EveryRecordOfTheSelectedNameIsHighlighted) {
    PreviewScene scene;
    RecordList records = List({
        Record("Button_0", "ButtonGadget", 10, 20, 100, 25),
        Record("Text_0", "TextGadget", 10, 50, 100, 25),
        Record("Button_0", "ButtonGadget", 10, 80, 100, 25),
        Record("button_0", "ButtonGadget", 10, 110, 100, 25),
    });
    scene.load(records, Window());
    // Records 0, 2 and 3 match because names are compared with ASCII letters folded.
    scene.highlightName("Button_0");
    EXPECT_TRUE(scene.isHighlighted(0));
    EXPECT_FALSE(scene.isHighlighted(1));
    EXPECT_TRUE(scene.isHighlighted(2));
    EXPECT_TRUE(scene.isHighlighted(3)) << "one name whatever the case of its ASCII letters";
    // Several selected names light up together; an empty one among them lights up nothing more.
    scene.highlightNames({"Text_0", "BUTTON_0", QString()});
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_TRUE(scene.isHighlighted(i)) << i;
    scene.highlightNames({"Text_0"});
    EXPECT_FALSE(scene.isHighlighted(0));
    EXPECT_TRUE(scene.isHighlighted(1));
    scene.highlightName("Button_0");
    // A new form keeps the highlight where the name is still there.
    records.clear();
    records.append(Record("Button_0", "ButtonGadget", 1, 2, 3, 4));
    scene.load(records, Window());
    EXPECT_TRUE(scene.isHighlighted(0));
    scene.highlightName(QString());
    EXPECT_FALSE(scene.isHighlighted(0));
}

TEST(PreviewScene, ItHoldsTheSameGadgetsWhateverTheirMarks) {
    PreviewScene scene;
    RecordList records = List({Record("A", "ButtonGadget", 1, 2, 3, 4), Record("B", "", 5, 6, 7, 8)});
    // holds tells whether the loaded records and window still describe what is drawn; marks do not
    // take part, while the window size, a rectangle, a type or the number of records all do.
    scene.load(records, Window());
    records[0].marks[0] = 1;
    EXPECT_TRUE(scene.holds(records, Window()));
    EXPECT_FALSE(scene.holds(records, Window("601")));
    records[1].height = 9;
    EXPECT_FALSE(scene.holds(records, Window()));
    records[1].height = 8;
    records[1].type = "TextGadget";
    EXPECT_FALSE(scene.holds(records, Window())) << "another kind is drawn otherwise";
    records[1].type = "";
    records.append(Record("C", "", 0, 0, 1, 1));
    EXPECT_FALSE(scene.holds(records, Window()));
}

TEST(PreviewScene, APointHitsTheTopmostGadgetAndContainersLast) {
    PreviewScene scene;
    RecordList records = List({
        Record("Panel", "PanelGadget", 0, 0, 300, 200),
        Record("Inside", "ButtonGadget", 20, 20, 100, 30),
        Record("Over", "ButtonGadget", 100, 20, 100, 30),
        Record("Frame", "FrameGadget", 10, 10, 250, 150),  // listed after what it frames
        Record("Gone", "ButtonGadget", 400, 10, 0, 30),
        Record("Far", "ButtonGadget", -5000, 150, 10, 10),
    });
    // The panel covers the whole area the others lie in and the frame lies over the two buttons.
    scene.load(records, Window("500", "300"));
    scene.layout(500, 300);
    // Inside and Frame both cover 30, 30, and Frame comes later, yet Inside wins: containers and
    // frames are tried after other gadgets.
    EXPECT_EQ(scene.gadgetAt(30, 30), 1);
    EXPECT_EQ(scene.gadgetAt(110, 30), 2) << "the later one is drawn on top";
    EXPECT_EQ(scene.gadgetAt(50, 100), 3) << "the frame, inside the panel";
    EXPECT_EQ(scene.gadgetAt(280, 180), 0);
    // No gadget covers the point, so the answer is -1.
    EXPECT_EQ(scene.gadgetAt(450, 250), -1);
    // A gadget without area and one far outside show as small squares at their places, pulled into the window.
    EXPECT_TRUE(scene.showsAsMarker(4));
    // Gone has no width, so it shows as a 9 by 9 square at its own x and y.
    EXPECT_EQ(scene.markerRect(4), (GadgetRect{400, 10, 9, 9}));
    EXPECT_EQ(scene.gadgetAt(404, 14), 4);
    // Far lies at x -5000 and its square is pulled in to x 0.
    EXPECT_EQ(scene.markerRect(5), (GadgetRect{0, 150, 9, 9}));
    EXPECT_EQ(scene.gadgetAt(2, 152), 5);
    EXPECT_TRUE(scene.toolTip(4).startsWith("Gone\nx 400, y 10, Breite 0, Höhe 30\nBreite ist 0 oder negativ"));
}

// Found aside, the problems of a placement are taken only while it is the
// current one; what an older placement found never replaces newer ones.
TEST(PreviewScene, ProblemsFoundAsideCountOnlyForTheirOwnPlacement) {
    // Two buttons side by side; the left one grows with the window into the right one.
    const RecordList records = List({Record("Grows", "ButtonGadget", 10, 10, 100, 20, 0, 0, 1, 0),
                                     Record("Stays", "ButtonGadget", 120, 10, 100, 20)});
    PreviewScene scene;
    // With problems found aside, layout no longer fills them in; problemInput carries the data and
    // the placement it belongs to, and takeProblems takes a result only for the current placement.
    scene.findProblemsAside(true);
    scene.load(records, Window());
    scene.layout(600, 400);
    EXPECT_FALSE(scene.problemsCurrent());
    EXPECT_EQ(scene.problemCount(), 0);
    const PreviewScene::ProblemInput designed = scene.problemInput();

    scene.layout(700, 400);  // Grows is now 200 wide and covers Stays
    const PreviewScene::ProblemInput wider = scene.problemInput();
    std::vector<GadgetProblems> problems;
    const auto found = [&](const PreviewScene::ProblemInput& input) {
        const std::int64_t count = FindProblems(input.now, input.designed, input.places, problems);
        return std::pair(problems, count);
    };
    const auto [atWider, widerCount] = found(wider);
    const auto [atDesigned, designedCount] = found(designed);
    ASSERT_EQ(widerCount, 2);
    ASSERT_EQ(designedCount, 0);

    // The result for the current placement is taken and makes the problems current.
    scene.takeProblems(wider.placement, atWider, widerCount);
    EXPECT_TRUE(scene.problemsCurrent());
    EXPECT_EQ(scene.problemCount(), 2);
    EXPECT_EQ(Text(scene, 0), "Überlappt jetzt „Stays“");
    // The older placement's result comes late: dropped.
    scene.takeProblems(designed.placement, atDesigned, designedCount);
    EXPECT_EQ(scene.problemCount(), 2);

    // Another form: the first form's problems are none of its own.
    scene.load(List({Record("Other", "ButtonGadget", 10, 10, 100, 20)}), Window());
    scene.layout(700, 400);
    EXPECT_FALSE(scene.problemsCurrent());
    EXPECT_EQ(scene.problemCount(), 0);
    EXPECT_EQ(scene.problems(0).kinds, 0);
}

TEST(PreviewScene, NoGadgetsAndManyGadgetsAreCalm) {
    PreviewScene scene;
    scene.load(RecordList(), Window("", ""));
    scene.layout(10, 10);
    EXPECT_EQ(scene.size(), 0);
    EXPECT_EQ(scene.problemCount(), 0);
    EXPECT_EQ(scene.gadgetAt(1, 1), -1);

    RecordList many;
    for (int i = 0; i < 5000; ++i)
        many.append(Record(QString("G%1").arg(i), "ButtonGadget", (i % 50) * 20, (i / 50) * 10, 20, 10, 1, 0, 1, 0));
    scene.load(many, Window("1000", "1000"));
    scene.layout(1000, 1000);
    EXPECT_EQ(scene.problemCount(), 0);
    // 100 wider: each is 120 wide and covers the starts of the next five, at +20 up to +100 (the
    // one at +120 only touches), so gadget 0, first in its row, has five and every gadget overlaps
    // at least one.
    scene.layout(1100, 1000);  // each widens by 100 over its right-hand neighbours
    EXPECT_EQ(scene.problemCount(), 5000);
    EXPECT_EQ(scene.problems(0).overlapCount, 5);
}

} // namespace
} // namespace dw
