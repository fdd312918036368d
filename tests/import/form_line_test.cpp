/*
 * Checks ProcessFormLine, which reads one form line into a Form, and CallArguments, which cuts a
 * call's argument list. ProcessFormLine uses a FormReading that carries state from line to line.
 * Process feeds one line from fresh state, while Nesting and ReadLines feed several lines through
 * one shared state, as reading a file would. Each helper turns the result into comparable text:
 * window values, records as "name|type|x|y|width|height", parent, tab and splitter links, designer
 * locks or window sizing. Window values start as "<kept>", so a line that left them alone can be
 * told from one that set them empty.
 */
#include "import/call_arguments.h"
#include "import/form_line.h"
#include "model/gadget_keywords.h"

#include "support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace dw {
namespace {

// What a line left behind: the three window values and the records it made,
// each record as "name|type|x|y|width|height".
struct Outcome {
    // "<kept>" is the value Process presets before the line, so an expected Outcome shows that a
    // value was left untouched by keeping it.
    QString windowVar = "<kept>";
    QString width = "<kept>";
    QString height = "<kept>";
    QStringList records;
    // The defaulted comparison checks all four members, with the records in order.
    bool operator==(const Outcome&) const = default;
};

// Gives gtest a readable Outcome when a comparison fails.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "var=" << o.windowVar.toStdString() << " w=" << o.width.toStdString() << " h=" << o.height.toStdString()
        << " records=" << o.records.join(" / ").toStdString();
}

// A fresh Form and FormReading for each line keep any earlier line's state, such as an open gadget
// list, out of the result.
Outcome Process(QByteArrayView line) {
    Form form;
    FormWindow& window = form.window;
    window.windowVar = window.windowWidthText = window.windowHeightText = "<kept>";
    FormReading open;
    ProcessFormLine(line, form, open);
    Outcome outcome{window.windowVar, window.windowWidthText, window.windowHeightText, {}};
    for (const GadgetRecord& r : form.records) {
        outcome.records << QStringList{r.name, r.type, QString::number(r.x), QString::number(r.y),
                                       QString::number(r.width), QString::number(r.height)}.join('|');
        // A record made from a form line carries empty marks.
        EXPECT_EQ(r.marks, Marks{});
    }
    return outcome;
}

TEST(FormLine, WorkedLinesGiveExactlyTheirValues) {
    struct Case {
        QByteArray line;
        Outcome expected;
    };
    // The Unicode replacement character; in the broken-name case below, each broken byte becomes
    // one of these.
    const QString bad(QChar(0xFFFD));
    // In these cases a procedure line sets only width and height. OpenWindow sets the variable
    // and, with no procedure line read before it, its own size arguments as text. 4294967306 is
    // 2^32 + 10 and comes out as 10, and $1F is read as hex 31. A Canvas call with three numbers
    // gets height 0, and broken digits give 0. An unknown keyword, a lower-case keyword,
    // ResizeGadget and a Global list make no record.
    const Case cases[] = {
        {"Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)", {"<kept>", "600", "400", {}}},
        // Without a window procedure line before it, OpenWindow's own arguments give the size.
        {"  Window_0 = OpenWindow(0, x, y, width, height)", {"Window_0", "width", "height", {}}},
        {"  Button_0 = ButtonGadget(0, 10, 20, 100, 25)",
         {"<kept>", "<kept>", "<kept>", {"Button_0|ButtonGadget|10|20|100|25"}}},
        {"  ExplorerTree_0 = ExplorerTreeGadget(0, 5, 40, 200, 300)",
         {"<kept>", "<kept>", "<kept>", {"ExplorerTree_0|ExplorerTreeGadget|5|40|200|300"}}},
        {"  ButtonGadget(1, 10, 20, 100, 25)", {"<kept>", "<kept>", "<kept>", {"1|ButtonGadget|10|20|100|25"}}},
        // The releases before 5.20 give the size in OpenWindow's call instead.
        {"Procedure OpenWindow_0()", {"<kept>", "<kept>", "<kept>", {}}},
        {"Procedure OpenWindow_0(x = 0, y = 0, width =  600, height = 400))", {"<kept>", "", "400", {}}},
        {"; TextGadget", {"<kept>", "<kept>", "<kept>", {}}},
        {"  Window_0 = OpenWindow(0, x, y, width, height, TextGadget)", {"Window_0", "width", "height", {}}},
        {"  Big_0 = ButtonGadget(0, 4294967306, -5, $1F, 25)",
         {"<kept>", "<kept>", "<kept>", {"Big_0|ButtonGadget|10|-5|31|25"}}},
        // Releases that indent with tabs: the name loses them as it loses blanks.
        {"\tTab_0 = TextGadget(#PB_Any, 1, 2, 3, 4, \"x\")",
         {"<kept>", "<kept>", "<kept>", {"Tab_0|TextGadget|1|2|3|4"}}},
        {"\t\tIn\tner = TextGadget(#PB_Any, 1, 2, 3, 4, \"x\")",
         {"<kept>", "<kept>", "<kept>", {"Inner|TextGadget|1|2|3|4"}}},
        {"\tWin\t = OpenWindow(#PB_Any, 0, 0, 300, 200, \"\")", {"Win", "300", "200", {}}},
        {"  Image_0 = ButtonImageGadget(#PB_Any, 1, 2, 3, 4, 0)",
         {"<kept>", "<kept>", "<kept>", {"Image_0|ButtonImageGadget|1|2|3|4"}}},
        {"  ListIcon_0 = ListIconGadget(#PB_Any, 5, 6, 7, 8, \"a, b\", 100)",
         {"<kept>", "<kept>", "<kept>", {"ListIcon_0|ListIconGadget|5|6|7|8"}}},
        {"  Canvas_0 = CanvasGadget(#PB_Any, 1, 2, 3)", {"<kept>", "<kept>", "<kept>", {"Canvas_0|CanvasGadget|1|2|3|0"}}},
        {"  Gadget = SomethingGadget(0, 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {}}},
        {"  My = MyTextGadget(0, 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {}}},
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
    // Each line goes through its own Process call, so the cases cannot affect each other.
    for (const Case& c : cases)
        EXPECT_EQ(Process(c.line), c.expected) << c.line.toStdString();
}

TEST(FormLine, OnlyACallOfAKeywordMakesARecordAndConstantsNameTheirGadget) {
    struct Case {
        QByteArray line;
        Outcome expected;
    };
    // The outcome of a line that changes nothing.
    const Outcome none{"<kept>", "<kept>", "<kept>", {}};
    // A gadget record comes only from a keyword followed directly by '(' at the start of the
    // statement or after "name ="; a blank before '(', a longer name ending in the keyword, or a
    // call nested in another call makes none. With a constant first argument its blanks are
    // dropped, so "# List 0" names "#List0"; #PB_Any or an empty first argument leaves the name
    // empty. OpenWindow takes its variable only from a constant and not after If, though each of
    // these lines still sets the size.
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
         {"<kept>", "<kept>", "<kept>", {"B=ButtonGadget(#PB_Any,1,2,3,4)||1|2|3|4"}}},
        // Made with a constant: the first argument names the gadget, the keyword is its type.
        {"  ButtonGadget(#Button_0, 490, 360, 100, 25, \"OK\")",
         {"<kept>", "<kept>", "<kept>", {"#Button_0|ButtonGadget|490|360|100|25"}}},
        {"\tListIconGadget( # List 0 ,\t5, 6, 7, 8, \"a\", 100)",
         {"<kept>", "<kept>", "<kept>", {"#List0|ListIconGadget|5|6|7|8"}}},
        {"  ButtonGadget(#B)", {"<kept>", "<kept>", "<kept>", {"#B|ButtonGadget|0|0|0|0"}}},
        // Kept in no variable: nothing names it in code, so it has no name.
        {"  ButtonGadget(#PB_Any, 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {"|ButtonGadget|1|2|3|4"}}},
        {"\tTextGadget(\t#PB_Any ,1,2,3,4, \"Name:\")", {"<kept>", "<kept>", "<kept>", {"|TextGadget|1|2|3|4"}}},
        {"  ButtonGadget( , 1, 2, 3, 4)", {"<kept>", "<kept>", "<kept>", {"|ButtonGadget|1|2|3|4"}}},
        // A window made with a constant.
        {"  OpenWindow(#Window_0, x, y, width, height, \"Form\", #PB_Window_SystemMenu)", {"#Window_0", "width", "height", {}}},
        {"  OpenWindow(#PB_Any, x, y, width, height)", {"<kept>", "width", "height", {}}},
        {"  OpenWindow(, x, y, width, height)", {"<kept>", "width", "height", {}}},
        {"  If OpenWindow(#Window_0, x, y, width, height)", {"<kept>", "width", "height", {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Process(c.line), c.expected) << c.line.toStdString();
}

// Each record as "name<parent|tab" after reading the lines in order.
QStringList Nesting(std::initializer_list<QByteArray> lines) {
    // Nesting keeps one FormReading across all lines, so an open gadget list or panel tab set by
    // one line holds for the next.
    Form form;
    const RecordList& records = form.records;
    FormReading open;
    for (const QByteArray& line : lines)
        ProcessFormLine(line, form, open);
    QStringList out;
    for (const GadgetRecord& r : records) {
        // A parent of -1 means the gadget stands on the window; tab is the panel tab it was made
        // on, and 0 outside panels.
        QString text = r.name + u'<' + (r.parent < 0 ? QString() : records[r.parent].name) + u'|' + QString::number(r.tab);
        // splitter is a record index, -1 when the gadget is in no splitter; pane says which of the
        // splitter's two sides holds it.
        if (r.splitter >= 0)
            text += QStringLiteral(" in ") + records[r.splitter].name + u'/' + QString::number(r.pane);
        // Only a panel gets tab titles, one for each AddGadgetItem naming it.
        if (!r.tabs.isEmpty())
            text += QStringLiteral(" tabs ") + r.tabs.join(u',');
        out << text;
    }
    return out;
}

// In the second run the container opened and closed on one line takes nothing more, so #Label
// lands in #Scroll. The #PB_Any container has an empty name, so #Other, made inside it, prints
// with an empty parent.
TEST(FormLine, GadgetListsOpenAndCloseAroundTheirGadgets) {
    // Cont opens a list, so Edit and Panel are its children, and Panel opens its own.
    // AddGadgetItem(Panel) adds tab "Eins", so A goes on tab 0. The call naming Other is ignored,
    // and the second tab keeps the comma inside its string, so B is on tab 1. The commented close
    // is skipped and the real one returns to Cont for C. The next closes Cont, and the third, with
    // no list open, changes nothing, so D is top-level.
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
    // container kept in no variable opens its list like any other.
    EXPECT_EQ(Nesting({
                  "  ScrollAreaGadget(#Scroll, 0, 0, 200, 100, 400, 300, 10)",
                  "  ContainerGadget(#Inner, 5, 5, 50, 50) : CloseGadgetList()",
                  "  TextGadget(#Label, 1, 1, 40, 20, \"\")",
                  "  ContainerGadget(#PB_Any, 5, 5, 50, 50)",
                  "  TextGadget(#Other, 1, 1, 40, 20, \"\")",
              }),
              (QStringList{"#Scroll<|0", "#Inner<#Scroll|0", "#Label<#Scroll|0",
                           "<#Scroll|0", "#Other<|0"}));
}

// A splitter takes each named gadget on its own. Left and Right become panes 1 and 2 of Split,
// then Split and Bottom become the panes of Outer. Again names an already placed gadget and a
// missing one, and Self names itself, so neither takes anything.
TEST(FormLine, ASplitterTakesTheTwoGadgetsItNames) {
    // In the second run Box is Split's own parent and is refused, while Text is still taken as
    // pane 2.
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


// The lines read in order, from a state whose window values are "<kept>".
Form ReadLines(std::initializer_list<QByteArray> lines) {
    // Presets the window values to "<kept>" like Process, but reads all lines with one
    // FormReading.
    Form read;
    read.window.windowVar = read.window.windowWidthText = read.window.windowHeightText = "<kept>";
    FormReading reading;
    for (const QByteArray& line : lines)
        ProcessFormLine(line, read, reading);
    return read;
}

// Each entry of GadgetKeywords is tried twice: assigned to a variable with #PB_Any, and called
// with a constant after a tab, which must name the record "#G".
TEST(FormLine, EveryKeywordOfEveryReleaseMakesAGadgetOfItsType) {
    for (const GadgetKeyword& entry : GadgetKeywords) {
        // The keyword is copied by its data and size rather than as a terminated string.
        const QByteArray keyword = QByteArray(entry.keyword.data(), entry.keyword.size());
        const Form read = ReadLines({"  G = " + keyword + "(#PB_Any, 1, 2, 3, 4)", "\t" + keyword + "(#G, 5, 6, 7, 8)"});
        ASSERT_EQ(read.records.size(), 2) << keyword.toStdString();
        EXPECT_EQ(read.records[0].type, entry.keyword);
        EXPECT_EQ(read.records[1].name, "#G");
        EXPECT_EQ(read.records[1].type, entry.keyword);
    }
    // The table's size is pinned, so adding or dropping a keyword also means changing this count.
    EXPECT_EQ(std::size(GadgetKeywords), 36u) << "the 31 of 5.21 and 5.22, and five more";
}

TEST(FormLine, AGadgetLineInTheDesignersShapeStillActsOnEveryWordInIt) {
    // Lines written `  Name = Keyword(...` take a shorter way; what else they
    // hold counts as on any line.
    struct Case {
        const char* what;
        std::initializer_list<QByteArray> lines;
        QStringList records;  // as Nesting gives them
        QString windowVar;
        bool inProcedure;
    };
    // Text after ':' still acts: CloseGadgetList closes Box's list, even inside a string, and
    // AddGadgetItem gives P a tab. A second gadget call on the line makes no record. An OpenWindow
    // after the call makes the line a window line, cut at its first '=', so the variable becomes
    // "B" and no gadget is made. A name equal to Procedure also sets inProcedure, and a longer
    // name holding the word does not. A keyword nested in another call makes nothing.
    const Case cases[] = {
        {"a list closed after the call",
         {"  Box = ContainerGadget(#PB_Any, 0, 0, 50, 50) : CloseGadgetList()", "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4)"},
         {"Box<|0", "B<|0"}, "<kept>", false},
        {"a list closed in a text: the designer never writes one, and it counts",
         {"  Box = ContainerGadget(#PB_Any, 0, 0, 50, 50)", "  T = TextGadget(#PB_Any, 1, 2, 3, 4, \"CloseGadgetList()\")",
          "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4)"},
         {"Box<|0", "T<Box|0", "B<|0"}, "<kept>", false},
        {"a tab added after the call",
         {"  P = PanelGadget(#PB_Any, 0, 0, 50, 50) : AddGadgetItem(P, -1, \"Eins\")",
          "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4)"},
         {"P<|0 tabs Eins", "B<P|0"}, "<kept>", false},
        {"a second call after the first makes no second gadget",
         {"  B = ButtonGadget(#PB_Any, 1, 2, 3, 4) : C = TextGadget(#PB_Any, 5, 6, 7, 8)"}, {"B<|0"}, "<kept>", false},
        {"a window opened after the call: a window line, cut at its first \"=\" as ever",
         {"  B = ButtonGadget(#PB_Any, 1, 2, 3, 4) : W = OpenWindow(#PB_Any, 0, 0, 300, 200)"}, {}, "B", false},
        {"a name that opens a procedure",
         {"  Procedure = ButtonGadget(#PB_Any, 1, 2, 3, 4)"}, {"Procedure<|0"}, "<kept>", true},
        {"a name that only holds the word", {"  MyProcedure = ButtonGadget(#PB_Any, 1, 2, 3, 4)"},
         {"MyProcedure<|0"}, "<kept>", false},
        {"a name that names no keyword call", {"  x = MyGadget(ButtonGadget(#PB_Any, 1, 2, 3, 4))"}, {}, "<kept>", false},
    };
    for (const Case& c : cases) {
        Form form;
        // Only the variable is preset, since these cases check the variable and not the size.
        form.window.windowVar = "<kept>";
        FormReading reading;
        for (const QByteArray& line : c.lines)
            ProcessFormLine(line, form, reading);
        QStringList records;
        for (const GadgetRecord& r : form.records) {
            QString text = r.name + u'<' + (r.parent < 0 ? QString() : form.records[r.parent].name) + u'|' +
                           QString::number(r.tab);
            if (!r.tabs.isEmpty())
                text += QStringLiteral(" tabs ") + r.tabs.join(u',');
            records << text;
        }
        EXPECT_EQ(records, c.records) << c.what;
        EXPECT_EQ(form.window.windowVar, c.windowVar) << c.what;
        // inProcedure is read from the shared state, showing whether the line was also taken as
        // the start of a procedure.
        EXPECT_EQ(reading.inProcedure, c.inProcedure) << c.what;
    }
}

TEST(FormLine, BeforeRelease520TheSizeStandsInOpenWindowsCall) {
    struct Case {
        const char* what;
        std::initializer_list<QByteArray> lines;
        QString width, height;
    };
    // The size is the fifth and sixth arguments of the first OpenWindow call. Blanks and tabs are
    // dropped but other text stays, so "5 00" gives "500" and "#H + 1" gives "#H+1". A commented
    // call, a later call and a longer name ending in OpenWindow are skipped. A call with only five
    // arguments gives width "300" and an empty height. A procedure line with width and height
    // defaults wins whichever comes first; with neither, the values stay.
    const Case cases[] = {
        {"a procedure without parameters",
         {"Procedure OpenWindowMain()",
          "  WindowMain = OpenWindow(#PB_Any, 0, 0, 800, 500, \"a, (b)\", #PB_Window_SystemMenu)"},
         "800", "500"},
        {"blanks and tabs go, other words stay",
         {"  hwnd = OpenWindow(#PB_Any, 0, 0,\t5 00 , #H + 1, \"\")"}, "500", "#H+1"},
        {"only the first call counts, and never one in a comment",
         {"  ; W = OpenWindow(#PB_Any, 0, 0, 1, 2)", "  W = OpenWindow(#PB_Any, 0, 0, 300, 200)",
          "  V = OpenWindow(#PB_Any, 0, 0, 9, 9)", "  MyOpenWindow(#PB_Any, 0, 0, 8, 8)"},
         "300", "200"},
        {"a call too short for a size has none", {"  W = OpenWindow(#PB_Any, 0, 0, 300)"}, "300", ""},
        {"a window procedure line with x = wins, before the call",
         {"Procedure OpenW(x = 0, y = 0, width = 640, height = 480)", "  W = OpenWindow(#PB_Any, x, y, width, height)"},
         "640", "480"},
        {"and after it",
         {"  W = OpenWindow(#PB_Any, 0, 0, 300, 200)", "Procedure OpenW(x = 0, y = 0, width = 640, height = 480)"},
         "640", "480"},
        {"neither: the values stay", {"Procedure OpenW()", "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4)"}, "<kept>",
         "<kept>"},
    };
    for (const Case& c : cases) {
        const Form read = ReadLines(c.lines);
        EXPECT_EQ(read.window.windowWidthText, c.width) << c.what;
        EXPECT_EQ(read.window.windowHeightText, c.height) << c.what;
    }
}

TEST(FormLine, TheDesignersLockProcedureGivesItsLocks) {
    // Only ResizeGadget lines inside the resize procedure give locks, and the procedure name is
    // kept without its parentheses. Each argument that depends on the window's, a container's or a
    // panel item's size marks its place. List, with FormWindowWidth - 80 and FormWindowHeight - 20
    // as width and height, gets "--wh". Right, with FormWindowWidth - 60 as x, gets "x---". A
    // commented line and one with too few arguments give none.
    const Form read = ReadLines({
        "  ResizeGadget(Before, 0, 0, WindowWidth(W), 0)",  // outside the procedure: no lock
        "Procedure ResizeGadgetsWindowMain()",
        "  Protected FormWindowWidth, FormWindowHeight",
        "  FormWindowWidth = WindowWidth(WindowMain)",
        "  ResizeGadget(List, 10, 10, FormWindowWidth - 80, FormWindowHeight - 20)",
        "\tResizeGadget(\tRight , FormWindowWidth - 60, 30, 50, 50)",
        "  ; ResizeGadget(Commented, FormWindowWidth - 60, 30, 50, 50)",
        "  ResizeGadget(Inside, GadgetWidth(Box) - 110, GadgetHeight(Box) - 33, 100, 25)",
        "  ResizeGadget(OnTab, 0, -2, GetGadgetAttribute(P,#PB_Panel_ItemWidth) - 0, "
        "GetGadgetAttribute(P,#PB_Panel_ItemHeight) - 43)",
        "  ResizeGadget(Short, WindowWidth(W))",
        "EndProcedure",
        "  ResizeGadget(After, WindowWidth(W), 0, 0, 0)",
    });
    EXPECT_TRUE(read.designerLocks.present);
    EXPECT_EQ(read.designerLocks.procedure, "ResizeGadgetsWindowMain");
    QStringList locks;
    for (const DesignerLock& lock : read.designerLocks.locks) {
        QString marks;
        for (std::size_t k = 0; k < 4; ++k)
            marks += lock.marks[k] ? QStringLiteral("xywh")[k] : u'-';
        locks << lock.name + u' ' + marks;
    }
    EXPECT_EQ(locks, (QStringList{"List --wh", "Right x---", "Inside xy--", "OnTab --wh"}));
    EXPECT_TRUE(read.records.isEmpty());
    // A resize procedure without ResizeGadget lines gives no locks, and another procedure name
    // leaves present false.
    EXPECT_FALSE(ReadLines({"Procedure ResizeGadgetsNothing"}).designerLocks.locks.size());
    EXPECT_FALSE(ReadLines({"Procedure OpenWindow_0()"}).designerLocks.present);
}

TEST(FormLine, OpenWindowsFlagsSayWhetherTheWindowCanChangeItsSize) {
    struct Case {
        QByteArray line;
        WindowSizing sizing;
    };
    // #PB_Window_SizeGadget among the flags, in any letter case, makes the window Resizable, and
    // MaximizeGadget without it gives MaximiseOnly. Known constants without either, or no flags at
    // all, give Fixed; the flag inside the title string and the longer SizeGadgetX name do not
    // count. A variable, a hex number, arithmetic or a call too short to hold flags gives Unknown,
    // as does a line without OpenWindow.
    const Case cases[] = {
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", #PB_Window_SystemMenu | #PB_Window_SizeGadget)",
         WindowSizing::Resizable},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", #PB_Window_SystemMenu|#PB_Window_MaximizeGadget"
         "|#PB_Window_SizeGadget, WindowID(P))",
         WindowSizing::Resizable},
        // Constants are names of the language: any case names the same one.
        {"  W = OpenWindow(#PB_Any, 0, 0, 500, 300, \"T\", #pb_window_sizegadget)", WindowSizing::Resizable},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", #PB_Window_SystemMenu | #PB_Window_MaximizeGadget)",
         WindowSizing::MaximiseOnly},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T | #PB_Window_SizeGadget\", #PB_Window_SystemMenu)",
         WindowSizing::Fixed},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", #PB_Window_SystemMenu | #PB_Window_SizeGadgetX)",
         WindowSizing::Fixed},
        // No flags at all: a title and a close box.
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\")", WindowSizing::Fixed},
        {"  OpenWindow(#Window_0, 0, 0, 500, 300, \"T\", #PB_Window_ScreenCentered)", WindowSizing::Fixed},
        // Flags in a variable or an expression may be anything: nothing is said.
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", Flags)", WindowSizing::Unknown},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", #PB_Window_SystemMenu | flags)", WindowSizing::Unknown},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", $CF0001)", WindowSizing::Unknown},
        {"  W = OpenWindow(#PB_Any, x, y, width, height, \"T\", #PB_Window_SystemMenu + 1)", WindowSizing::Unknown},
        {"  W = OpenWindow(#PB_Any, x)", WindowSizing::Unknown},
        {"  Button_0 = ButtonGadget(#PB_Any, 10, 20, 100, 25, \"OK\")", WindowSizing::Unknown},
    };
    for (const Case& c : cases) {
        Form form;
        FormReading reading;
        ProcessFormLine(c.line, form, reading);
        // Each case starts from a fresh form, so the gadget line's Unknown is also what a Form
        // holds before any window line.
        EXPECT_EQ(form.window.sizing, c.sizing) << c.line.constData();
    }
    // The window is the first one opened: a later OpenWindow is another window's.
    EXPECT_EQ(ReadLines({"  W = OpenWindow(#PB_Any, 0, 0, 9, 9, \"T\", #PB_Window_SizeGadget)",
                         "  V = OpenWindow(#PB_Any, 0, 0, 9, 9, \"T\")"})
                  .window.sizing,
              WindowSizing::Resizable);
}

TEST(FormLine, ACallsArgumentsAreCutOutsideParenthesesAndStrings) {
    struct Case {
        QByteArray line;
        QStringList arguments;
    };
    // Arguments are cut at commas outside parentheses and strings and keep their leading blanks;
    // text after the closing parenthesis, such as ": H(4)", is not read. A backslash does not
    // escape a quote, so "C:\" ends at its quote. An empty list gives one empty argument, and an
    // unclosed call gives what it holds up to the end of the line.
    const Case cases[] = {
        {"F(a, b,c)", {"a", " b", "c"}},
        {"F(G(1, 2), \"x, (y\", 3) : H(4)", {"G(1, 2)", " \"x, (y\"", " 3"}},
        {"F(\"C:\\\", 1)", {"\"C:\\\"", " 1"}},
        {"F()", {""}},
        {"F(a, (b", {"a", " (b"}},
        {"F(", {""}},
    };
    for (const Case& c : cases) {
        QStringList got;
        // The second argument is the index of the opening parenthesis, taken here as the first '('
        // in the line.
        for (QByteArrayView argument : CallArguments(c.line, c.line.indexOf('(')))
            got << QString::fromUtf8(argument);
        EXPECT_EQ(got, c.arguments) << c.line.toStdString();
    }
}

} // namespace
} // namespace dw
