// The layout assistant: the marks it suggests for typical layouts, and the
// smallest window size at which the marks still work.
#include "assistant/size_check.h"
#include "assistant/smallest_size.h"
#include "assistant/suggested_marks.h"
#include "import/form_line.h"

#include "support/tool_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace dw {
namespace {

struct Form {
    ToolState state;
    RecordList records;
};

// A window of that size with the gadget lines given, read as the form reader reads them.
Form FormOf(int width, int height, std::initializer_list<QByteArray> lines) {
    Form form;
    OpenGadgetLists open;
    ProcessFormLine("Procedure OpenWindow_0(x = 0, y = 0, width = " + QByteArray::number(width) +
                        ", height = " + QByteArray::number(height) + ")",
                    form.state, form.records, open);
    ProcessFormLine("  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")", form.state, form.records, open);
    for (const QByteArray& line : lines)
        ProcessFormLine(line, form.state, form.records, open);
    return form;
}

// Every record as "name xywh", a letter for each mark and "-" for none.
QStringList MarksOf(const RecordList& records) {
    QStringList out;
    for (const GadgetRecord& r : records) {
        out << r.name + u' ' + (r.dynX ? u'x' : u'-') + (r.dynY ? u'y' : u'-') + (r.dynWidth ? u'w' : u'-') +
                   (r.dynHeight ? u'h' : u'-');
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
        {"a row of three buttons: the left one is nearer the left edge, but the row keeps together",
         FormOf(600, 400, {"  A = ButtonGadget(#PB_Any, 250, 360, 100, 25, \"\")",
                           "  B = ButtonGadget(#PB_Any, 360, 360, 100, 25, \"\")",
                           "  C = ButtonGadget(#PB_Any, 470, 360, 100, 25, \"\")"}),
         {"A xy--", "B xy--", "C xy--"}},
        {"gadgets inside a container follow the container's area",
         FormOf(600, 400, {"  Box = ContainerGadget(#PB_Any, 10, 10, 580, 60)",
                           "  Name = StringGadget(#PB_Any, 100, 18, 400, 24, \"\")",
                           "  Pick = ButtonGadget(#PB_Any, 510, 18, 60, 24, \"...\")", "  CloseGadgetList()"}),
         {"Box --w-", "Name --w-", "Pick x---"}},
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
    };
    for (const Case& c : cases) {
        Form form = c.form;
        ApplySuggestedMarks(form.records, form.state);
        EXPECT_EQ(MarksOf(form.records), c.expected) << c.what;
    }
}

TEST(SuggestedMarks, OnlyGadgetsWithoutMarksTakeTheSuggestionAndTwiceChangesNothing) {
    Form form = FormOf(600, 400, {"  Edit = EditorGadget(#PB_Any, 10, 10, 580, 340)",
                                  "  Ok = ButtonGadget(#PB_Any, 490, 360, 100, 25, \"OK\")",
                                  "  Odd = ButtonGadget(#PB_Any, 10, 360, 100, 25, \"\")"});
    form.records[1].dynWidth = 1;  // the user's own mark stays as it is
    form.records[2].dynX = 7;      // so does a hand-edited one
    EXPECT_EQ(ApplySuggestedMarks(form.records, form.state), 1);
    EXPECT_EQ(MarksOf(form.records), (QStringList{"Edit --wh", "Ok --w-", "Odd x---"}));
    EXPECT_EQ(form.records[2].dynX, 7);
    const QStringList once = MarksOf(form.records);
    EXPECT_EQ(ApplySuggestedMarks(form.records, form.state), 0);
    EXPECT_EQ(MarksOf(form.records), once);
}

// Sets the marks "name xywh" onto the form's records.
void Mark(Form& form, const QStringList& marks) {
    for (const QString& m : marks) {
        const QString name = m.section(u' ', 0, 0), letters = m.section(u' ', 1, 1);
        for (GadgetRecord& r : form.records) {
            if (r.name != name)
                continue;
            r.dynX = letters.contains(u'x');
            r.dynY = letters.contains(u'y');
            r.dynWidth = letters.contains(u'w');
            r.dynHeight = letters.contains(u'h');
        }
    }
}

TEST(SmallestWorkingSize, IsWhereTheFirstNewProblemComes) {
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
    };
    for (const Case& c : cases) {
        Form form = c.form;
        Mark(form, c.marks);
        const WorkingSize size = SmallestWorkingSize(form.records, form.state);
        EXPECT_EQ(size.width, c.expected.width) << c.what;
        EXPECT_EQ(size.height, c.expected.height) << c.what;
    }
    Form form = FormOf(600, 400, {});
    EXPECT_EQ(WindowBoundsStatement(form.state, {221, 95}), "WindowBounds(Window_0, 221, 95, #PB_Ignore, #PB_Ignore)");
}

// Every form of the project's own: the suggestion works at one and a half
// times the size, and the bound is exact.
TEST(LayoutAssistant, OnEveryOwnFormTheSuggestionGrowsCleanlyAndTheBoundIsExact) {
    QDirIterator it(test::DataPath(""), {"*.pbf"}, QDir::Files, QDirIterator::Subdirectories);
    int forms = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        test::ToolUnderTest t;
        t.importForm(path);
        if (t.tool.records.isEmpty())
            continue;
        ++forms;
        ApplySuggestedMarks(t.tool.records, t.tool.state);
        SizeCheck check(t.tool.records, t.tool.state);
        const std::int64_t w = check.designedWidth(), h = check.designedHeight();
        EXPECT_FALSE(check.hasProblem(w * 3 / 2, h * 3 / 2));
        const WorkingSize bound = SmallestWorkingSize(t.tool.records, t.tool.state);
        EXPECT_FALSE(check.hasProblem(bound.width, bound.height)) << bound.width << " x " << bound.height;
        if (bound.width > 1) {
            EXPECT_TRUE(check.hasProblem(bound.width - 1, bound.height)) << bound.width << " x " << bound.height;
        }
        if (bound.height > 1) {
            EXPECT_TRUE(check.hasProblem(bound.width, bound.height - 1)) << bound.width << " x " << bound.height;
        }
    }
    EXPECT_GE(forms, 10);
}

} // namespace
} // namespace dw
