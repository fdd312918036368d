#include "import/form_line.h"

#include "support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace dw {
namespace {

// What a line left behind: the three window values and the records it made,
// each record as "name|type|x|y|width|height".
struct Outcome {
    QString windowVar = "<kept>";
    QString width = "<kept>";
    QString height = "<kept>";
    QStringList records;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "var=" << o.windowVar.toStdString() << " w=" << o.width.toStdString() << " h=" << o.height.toStdString()
        << " records=" << o.records.join(" / ").toStdString();
}

Outcome Process(QByteArrayView line) {
    ToolState state;
    state.windowVar = state.windowWidthText = state.windowHeightText = "<kept>";
    RecordList records;
    OpenGadgetLists open;
    ProcessFormLine(line, state, records, open);
    Outcome outcome{state.windowVar, state.windowWidthText, state.windowHeightText, {}};
    for (const GadgetRecord& r : records) {
        outcome.records << QStringList{r.name, r.type, QString::number(r.x), QString::number(r.y),
                                       QString::number(r.width), QString::number(r.height)}.join('|');
        EXPECT_EQ(r.dynX | r.dynY | r.dynWidth | r.dynHeight, 0);
    }
    return outcome;
}

TEST(FormLine, WorkedLinesGiveExactlyTheirValues) {
    struct Case {
        QByteArray line;
        Outcome expected;
    };
    const QString bad(QChar(0xFFFD));
    const Case cases[] = {
        {"Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)", {"<kept>", "600", "400", {}}},
        {"  Window_0 = OpenWindow(0, x, y, width, height)", {"Window_0", "<kept>", "<kept>", {}}},
        {"  Button_0 = ButtonGadget(0, 10, 20, 100, 25)",
         {"<kept>", "<kept>", "<kept>", {"Button_0|ButtonGadget|10|20|100|25"}}},
        {"  ExplorerTree_0 = ExplorerTreeGadget(0, 5, 40, 200, 300)",
         {"<kept>", "<kept>", "<kept>", {"ExplorerTree_0|ExplorerTreeGadget|5|40|200|300"}}},
        {"  ButtonGadget(1, 10, 20, 100, 25)", {"<kept>", "<kept>", "<kept>", {"1|ButtonGadget|10|20|100|25"}}},
        {"Procedure OpenWindow_0()", {"<kept>", "", "", {}}},
        {"Procedure OpenWindow_0(x = 0, y = 0, width =  600, height = 400))", {"<kept>", "", "400", {}}},
        {"; TextGadget", {"<kept>", "<kept>", "<kept>", {}}},
        {"  Window_0 = OpenWindow(0, x, y, width, height, TextGadget)", {"Window_0", "<kept>", "<kept>", {}}},
        {"  Big_0 = ButtonGadget(0, 4294967306, -5, $1F, 25)",
         {"<kept>", "<kept>", "<kept>", {"Big_0|ButtonGadget|10|-5|31|25"}}},
        {"\tTab_0 = TextGadget(#PB_Any, 1, 2, 3, 4, \"x\")",
         {"<kept>", "<kept>", "<kept>", {"\tTab_0|TextGadget|1|2|3|4"}}},
        {"  Image_0 = ButtonImageGadget(#PB_Any, 1, 2, 3, 4, 0)",
         {"<kept>", "<kept>", "<kept>", {"Image_0|ButtonImageGadget|1|2|3|4"}}},
        {"  ListIcon_0 = ListIconGadget(#PB_Any, 5, 6, 7, 8, \"a, b\", 100)",
         {"<kept>", "<kept>", "<kept>", {"ListIcon_0|ListIconGadget|5|6|7|8"}}},
        {"  Canvas_0 = CanvasGadget(#PB_Any, 1, 2, 3)", {"<kept>", "<kept>", "<kept>", {"Canvas_0|CanvasGadget|1|2|3|0"}}},
        {"  Gadget = SomethingGadget(0, 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {}}},
        {"  ResizeGadget(Button_0, 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {}}},
        {"  buttongadget(0, 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {}}},
        {"Global Window_0, Button_0", {"<kept>", "<kept>", "<kept>", {}}},
        {"  Gr\xC3\xB6\xC3\x9F" "e = TextGadget(#PB_Any, 1, 2, 3, 4, \"\xC3\x84\")",
         {"<kept>", "<kept>", "<kept>", {QString::fromUtf8("Größe|TextGadget|1|2|3|4")}}},
        // Broken UTF-8 is cut like any text: a blank inside a broken sequence goes with the others.
        {"  B\xC3 \xA9 = ButtonGadget(0, 1, 2, 3, 4)",
         {"<kept>", "<kept>", "<kept>", {"B" + bad + bad + "|ButtonGadget|1|2|3|4"}}},
        {"  B = ButtonGadget(\xC3, $\xC3\xA4, 2\xF0\x9F, -\xFF" "3, 4)",
         {"<kept>", "<kept>", "<kept>", {"B|ButtonGadget|0|2|0|4"}}},
        // No keyword is called here: the broken one is none, the last one is not called.
        {"  x = ExplorerTree\xE4Gadget(0, 1, 2, 3, 4) TreeGadget", {"<kept>", "<kept>", "<kept>", {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Process(c.line), c.expected) << c.line.toStdString();
}

TEST(FormLine, OnlyACallOfAKeywordMakesARecordAndConstantsNameTheirGadget) {
    struct Case {
        QByteArray line;
        Outcome expected;
    };
    const Outcome none{"<kept>", "<kept>", "<kept>", {}};
    const Case cases[] = {
        // Comment lines count for nothing, not even as a window line.
        {"\t ;  Button_0 = ButtonGadget(#PB_Any, 1, 2, 3, 4)", none},
        {";Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)", none},
        {"  ; Window_0 = OpenWindow(#PB_Any, x, y, width, height)", none},
        // Lines that mention a gadget without making one.
        {"Global InfoTextGadget, MyButtonGadget2", none},
        {"Declare ListIconGadget_Event(EventType)", none},
        {"  #TextGadget_Info", none},
        {"  GadgetToolTip(InfoTextGadget, \"Hilfe\")", none},
        {"  AddGadgetItem(Panel_0, -1, \"Seite 1\")", none},
        {"  MyButtonGadget2(EventType())", none},
        {"  MyButtonGadget2 (1, 2, 3, 4, 5)", none},
        {"  ButtonGadget (#B, 1, 2, 3, 4)", none},
        {"  SetGadgetFont(ButtonGadget(#B, 1, 2, 3, 4), 0)", none},
        // A call after an assignment, with or without blanks, is a gadget line cut as ever.
        {"  InfoTextGadget = TextGadget(#PB_Any, 1, 2, 3, 4, \"\")",
         {"<kept>", "<kept>", "<kept>", {"InfoTextGadget|TextGadget|1|2|3|4"}}},
        {"  B=ButtonGadget(#PB_Any, 1, 2, 3, 4)",
         {"<kept>", "<kept>", "<kept>", {"B=ButtonGadget(#PB_Any,1,2,3,4)||1|2|3|4"}}},
        {"  B =\tButtonGadget(#PB_Any, 1, 2, 3, 4)",
         {"<kept>", "<kept>", "<kept>", {"B=\tButtonGadget(#PB_Any,1,2,3,4)||1|2|3|4"}}},
        // Made with a constant: the first argument names the gadget, the keyword is its type.
        {"  ButtonGadget(#Button_0, 490, 360, 100, 25, \"OK\")",
         {"<kept>", "<kept>", "<kept>", {"#Button_0|ButtonGadget|490|360|100|25"}}},
        {"\tListIconGadget( # List 0 ,\t5, 6, 7, 8, \"a\", 100)",
         {"<kept>", "<kept>", "<kept>", {"#List0|ListIconGadget|5|6|7|8"}}},
        {"  ButtonGadget(#B)", {"<kept>", "<kept>", "<kept>", {"#B|ButtonGadget|0|0|0|0"}}},
        {"  ButtonGadget(#PB_Any, 1, 2, 3, 4)",
         {"<kept>", "<kept>", "<kept>", {"ButtonGadget(#PB_Any,1,2,3,4)||1|2|3|4"}}},
        {"  ButtonGadget( , 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {"ButtonGadget(,1,2,3,4)||1|2|3|4"}}},
        // A window made with a constant.
        {"  OpenWindow(#Window_0, x, y, width, height, \"Form\", #PB_Window_SystemMenu)", {"#Window_0", "<kept>", "<kept>", {}}},
        {"  OpenWindow(#PB_Any, x, y, width, height)", none},
        {"  OpenWindow(, x, y, width, height)", none},
        {"  If OpenWindow(#Window_0, x, y, width, height)", none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Process(c.line), c.expected) << c.line.toStdString();
}

// Each record as "name<parent|tab" after reading the lines in order.
QStringList Nesting(std::initializer_list<QByteArray> lines) {
    ToolState state;
    RecordList records;
    OpenGadgetLists open;
    for (const QByteArray& line : lines)
        ProcessFormLine(line, state, records, open);
    QStringList out;
    for (const GadgetRecord& r : records) {
        QString text = r.name + u'<' + (r.parent < 0 ? QString() : records[r.parent].name) + u'|' + QString::number(r.tab);
        if (r.splitter >= 0)
            text += QStringLiteral(" in ") + records[r.splitter].name + u'/' + QString::number(r.pane);
        if (!r.tabs.isEmpty())
            text += QStringLiteral(" tabs ") + r.tabs.join(u',');
        out << text;
    }
    return out;
}

TEST(FormLine, GadgetListsOpenAndCloseAroundTheirGadgets) {
    EXPECT_EQ(Nesting({
                  "  Cont = ContainerGadget(#PB_Any, 10, 10, 300, 200)",
                  "  Edit = StringGadget(#PB_Any, 10, 10, 280, 20, \"\")",
                  "  Panel = PanelGadget(#PB_Any, 5, 40, 290, 150)",
                  "  AddGadgetItem(Panel, -1, \"Eins\")",
                  "  A = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"a\")",
                  "  AddGadgetItem(Other, -1, \"nicht hier\")",
                  "  AddGadgetItem( Panel , -1, \"Zwei, drei\")",
                  "  ; CloseGadgetList()",
                  "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"b\")",
                  "  CloseGadgetList()",
                  "  C = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"c\")",
                  "  CloseGadgetList()",
                  "  CloseGadgetList()",
                  "  D = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"d\")",
              }),
              (QStringList{"Cont<|0", "Edit<Cont|0", "Panel<Cont|0 tabs Eins,Zwei, drei", "A<Panel|0", "B<Panel|1",
                           "C<Cont|0", "D<|0"}));
    // Constants and scroll areas; a list opened and closed on one line; a
    // container made without an assignment and #PB_Any opens none (it has no type).
    EXPECT_EQ(Nesting({
                  "  ScrollAreaGadget(#Scroll, 0, 0, 200, 100, 400, 300, 10)",
                  "  ContainerGadget(#Inner, 5, 5, 50, 50) : CloseGadgetList()",
                  "  TextGadget(#Label, 1, 1, 40, 20, \"\")",
                  "  ContainerGadget(#PB_Any, 5, 5, 50, 50)",
                  "  TextGadget(#Other, 1, 1, 40, 20, \"\")",
              }),
              (QStringList{"#Scroll<|0", "#Inner<#Scroll|0", "#Label<#Scroll|0",
                           "ContainerGadget(#PB_Any,5,5,50,50)<#Scroll|0", "#Other<#Scroll|0"}));
}

TEST(FormLine, ASplitterTakesTheTwoGadgetsItNames) {
    EXPECT_EQ(Nesting({
                  "  Left = ListViewGadget(#PB_Any, 0, 0, 100, 100)",
                  "  Right = EditorGadget(#PB_Any, 0, 0, 100, 100)",
                  "  Split = SplitterGadget(#PB_Any, 10, 10, 400, 300, Left, Right, #PB_Splitter_Vertical)",
                  "  Bottom = TextGadget(#PB_Any, 0, 0, 10, 10, \"\")",
                  "  Outer = SplitterGadget(#PB_Any, 0, 0, 500, 500, Split, Bottom)",
                  // A gadget already placed, one not there, and itself: nothing happens.
                  "  Again = SplitterGadget(#PB_Any, 0, 0, 5, 5, Left, Missing)",
                  "  Self = SplitterGadget(#PB_Any, 0, 0, 5, 5, Self, Self)",
              }),
              (QStringList{"Left<|0 in Split/1", "Right<|0 in Split/2", "Split<|0 in Outer/1", "Bottom<|0 in Outer/2",
                           "Outer<|0", "Again<|0", "Self<|0"}));
    // A splitter inside a container cannot take the container itself.
    EXPECT_EQ(Nesting({
                  "  Box = ContainerGadget(#PB_Any, 0, 0, 100, 100)",
                  "  Text = TextGadget(#PB_Any, 0, 0, 10, 10, \"\")",
                  "  Split = SplitterGadget(#PB_Any, 0, 0, 50, 50, Box, Text)",
              }),
              (QStringList{"Box<|0", "Text<Box|0 in Split/2", "Split<Box|0"}));
}

} // namespace
} // namespace dw
