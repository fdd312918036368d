#include "ui/behaviour_panel.h"
#include "ui/control_states.h"
#include "ui/main_window_layout.h"

#include "support/tool_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace dw {
namespace {

class FakePanel : public PanelControls {
public:
    int row = -1;
    QList<int> rows;  // several selected, when not empty
    QStringList names;
    bool boxes[4] = {};
    bool partly[4] = {};
    int selectedRow() const override { return rows.isEmpty() ? row : rows.first(); }
    QList<int> selectedRows() const override { return rows.isEmpty() ? PanelControls::selectedRows() : rows; }
    QString rowName(int r) const override { return names.value(r); }
    bool isTicked(Box box) const override { return boxes[int(box)] && !partly[int(box)]; }
    void setTicked(Box box, bool ticked) override {
        boxes[int(box)] = ticked;
        partly[int(box)] = false;
    }
    bool isPartlyTicked(Box box) const override { return partly[int(box)]; }
    void showPartlyTicked(Box box) override { partly[int(box)] = true; }
    std::optional<MarkKind> kinds[4] = {MarkKind::Fixed, MarkKind::Fixed, MarkKind::Fixed, MarkKind::Fixed};
    std::optional<MarkKind> shownKind(Box box) const override { return kinds[int(box)]; }
    void showKind(Box box, std::optional<MarkKind> kind) override { kinds[int(box)] = kind; }
    // Each box as 0, 1, or - when partly ticked.
    QString shown() const {
        QString s;
        for (int i = 0; i < 4; ++i)
            s += partly[i] ? u'-' : boxes[i] ? u'1' : u'0';
        return s;
    }
};

QString Flags(const GadgetRecord& r) {
    return QStringLiteral("%1%2%3%4").arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
}

struct PanelSetup {
    Document doc;
    const RecordList& records = doc.records();
    FakePanel panel;
    PanelSetup() {
        Form made;
        made.records.append(test::Marked(GadgetRecord{"Button_0", "", 0, 0, 0, 0}, {1, 0, 1, 0}));
        made.records.append(test::Marked(GadgetRecord{"Text_0", "", 0, 0, 0, 0}, {0, 2, 0, 0}));
        made.records.append(test::Marked(GadgetRecord{"Button_0", "", 0, 0, 0, 0}, {0, 1, 1, 0}));
        made.records.append(test::Marked(GadgetRecord{"button_0", "", 0, 0, 0, 0}, {0, 1, 1, 1}));
        made.records.append(test::Marked(GadgetRecord{"", "TextGadget", 0, 0, 0, 0}, {0, 0, 0, 0}));
        made.records.append(test::Marked(GadgetRecord{"", "TextGadget", 0, 0, 0, 0}, {0, 0, 0, 0}));
        doc.adopt(std::move(made), QStringLiteral("form.pbf"));
        panel.names = {"Button_0", "Text_0", "Button_0", "button_0", "", ""};
    }
};

// The boxes always show the chosen gadget's marks as the statement reads
// them, never what the gadget before left in them: the next click writes
// what they show.
TEST(BehaviourPanel, TheBoxesShowTheChosenGadgetsMarksAndNothingWithoutOne) {
    PanelSetup s;
    s.panel.row = 0;
    ShowRecordInChecks(s.records, s.panel);
    EXPECT_EQ(s.panel.shown(), "0111") << "the same name in other ASCII case is the same gadget's";
    // A number that is neither 0 nor 1 is a fixed value, shown as one.
    s.panel.boxes[1] = true;
    s.panel.row = 1;
    ShowRecordInChecks(s.records, s.panel);
    EXPECT_EQ(s.panel.shown(), "0000");
    EXPECT_EQ(s.panel.kinds[1], MarkKind::Fixed);
    ApplyChecksToRecord(s.doc, s.panel);
    EXPECT_EQ(Flags(s.records[1]), "0000") << "the click writes what the boxes show";
    // No row: no box claims a gadget's marks.
    s.panel.row = 0;
    ShowRecordInChecks(s.records, s.panel);
    s.panel.row = -1;
    ShowRecordInChecks(s.records, s.panel);
    EXPECT_EQ(s.panel.shown(), "0000");
}

TEST(BehaviourPanel, EveryOperationWritesAllFourBoxesIntoEveryRecordOfTheName) {
    struct Case {
        const char* what;
        void (*operation)(Document&, PanelControls&);
        QString boxesBefore;
        QString boxesAfter;
    };
    const Case cases[] = {
        {"box click", ApplyChecksToRecord, "1001", "1001"},
        {"XY", SetXYDynamic, "0010", "1110"},
        {"Size", SetSizeDynamic, "1000", "1011"},
        {"Keine", ClearAllMarks, "1111", "0000"},
    };
    for (const Case& c : cases) {
        PanelSetup s;
        s.panel.row = 2;
        for (int i = 0; i < 4; ++i)
            s.panel.boxes[i] = c.boxesBefore[i] == u'1';
        c.operation(s.doc, s.panel);
        EXPECT_EQ(s.panel.shown(), c.boxesAfter) << c.what;
        EXPECT_EQ(Flags(s.records[0]), c.boxesAfter) << c.what;
        EXPECT_EQ(Flags(s.records[2]), c.boxesAfter) << c.what;
        EXPECT_EQ(Flags(s.records[3]), c.boxesAfter) << c.what << ": the same name in other ASCII case";
        EXPECT_EQ(Flags(s.records[1]), "0200") << c.what;
        // A gadget kept in no variable takes no marks, nor do the others without a name.
        s.panel.row = 4;
        c.operation(s.doc, s.panel);
        EXPECT_EQ(Flags(s.records[4]), "0000") << c.what;
        EXPECT_EQ(Flags(s.records[5]), "0000") << c.what;
    }
}

TEST(BehaviourPanel, WithoutASelectedRowTheButtonsChangeBoxesButNoRecord) {
    PanelSetup s;
    SetXYDynamic(s.doc, s.panel);
    EXPECT_EQ(s.panel.shown(), "1100");
    ApplyChecksToRecord(s.doc, s.panel);
    EXPECT_EQ(Flags(s.records[0]), "1010");
}

// A value that follows the window, whatever its kind, has its box ticked;
// unticking makes it fixed, ticking a fixed value makes it follow at the edge,
// and choosing a kind that follows ticks the box (as the window does).
TEST(BehaviourPanel, BoxAndKindAgree) {
    struct Case {
        const char* what;
        MarkKind xBefore;
        void (*act)(FakePanel&);
        MarkKind xAfter;
    };
    const Case cases[] = {
        {"centred shows ticked, unticked", MarkKind::Centred, [](FakePanel& p) { p.setTicked(Box::XPos, false); },
         MarkKind::Fixed},
        {"proportional ticked stays", MarkKind::Proportional, [](FakePanel&) {}, MarkKind::Proportional},
        {"fixed ticked", MarkKind::Fixed, [](FakePanel& p) { p.setTicked(Box::XPos, true); }, MarkKind::Edge},
        {"proportional chosen", MarkKind::Fixed,
         [](FakePanel& p) {
             p.showKind(Box::XPos, MarkKind::Proportional);
             p.setTicked(Box::XPos, true);
         },
         MarkKind::Proportional},
        {"fest chosen", MarkKind::Centred,
         [](FakePanel& p) {
             p.showKind(Box::XPos, MarkKind::Fixed);
             p.setTicked(Box::XPos, false);
         },
         MarkKind::Fixed},
    };
    for (const Case& c : cases) {
        PanelSetup s;
        Marks marks;
        marks.setKind(0, c.xBefore);
        s.doc.setMarks("Text_0", marks, QString());
        s.panel.row = 1;
        ShowRecordInChecks(s.records, s.panel);
        EXPECT_EQ(s.panel.boxes[0], c.xBefore != MarkKind::Fixed) << c.what;
        EXPECT_EQ(s.panel.kinds[0], c.xBefore) << c.what;
        c.act(s.panel);
        ApplyKindToRecord(s.doc, s.panel);
        EXPECT_EQ(s.records[1].marks.kind(0), c.xAfter) << c.what;
        ShowRecordInChecks(s.records, s.panel);
        EXPECT_EQ(s.panel.boxes[0], c.xAfter != MarkKind::Fixed) << c.what;
    }
}

// Several selected gadgets: where they disagree a box is partly ticked and a
// choice shows no kind; a box, a kind or a button then changes every one of
// them in one step, and a partly ticked box leaves each value as it is.
TEST(BehaviourPanel, SeveralGadgetsAtOnce) {
    PanelSetup s;
    // Button_0 (rows 0, 2, 3 share it; the book holds the last, 0111), Text_0 0200 (fixed), one without a name.
    Marks centredX;
    centredX.setKind(0, MarkKind::Centred);
    centredX.setKind(2, MarkKind::Edge);
    s.doc.setMarks("Text_0", centredX, QString());
    s.panel.rows = {0, 1, 4};
    ShowRecordInChecks(s.records, s.panel);
    EXPECT_EQ(s.panel.shown(), "--1-") << "x centred and fixed, y and height disagree, both widths at the edge";
    EXPECT_EQ(s.panel.kinds[0], std::nullopt);
    EXPECT_EQ(s.panel.kinds[2], MarkKind::Edge);
    const int steps = s.doc.history().count();

    // y ticked: it follows for both.
    s.panel.setTicked(Box::YPos, true);
    ApplyChecksToRecord(s.doc, s.panel);
    EXPECT_EQ(s.records[3].marks.kind(1), MarkKind::Edge);
    EXPECT_EQ(s.records[1].marks.kind(1), MarkKind::Edge);
    EXPECT_EQ(s.records[1].marks.kind(0), MarkKind::Centred) << "a partly ticked box changes nothing";
    EXPECT_EQ(s.records[3].marks.kind(0), MarkKind::Fixed);
    EXPECT_EQ(s.records[3].marks.kind(3), MarkKind::Edge) << "nor does the other partly ticked one";
    EXPECT_EQ(s.records[1].marks.kind(3), MarkKind::Fixed);
    EXPECT_EQ(s.doc.history().count(), steps + 1) << "one step for all";
    EXPECT_EQ(s.records[4].marks, Marks{}) << "the gadget without a name takes nothing";

    // The partly ticked x, ticked: the centred one stays centred, the fixed one follows at the edge.
    ShowRecordInChecks(s.records, s.panel);
    s.panel.setTicked(Box::XPos, true);
    ApplyChecksToRecord(s.doc, s.panel);
    EXPECT_EQ(s.records[3].marks.kind(0), MarkKind::Edge);
    EXPECT_EQ(s.records[1].marks.kind(0), MarkKind::Centred);

    // "Keine" clears both; one undo gives both back.
    ShowRecordInChecks(s.records, s.panel);
    ClearAllMarks(s.doc, s.panel);
    EXPECT_EQ(s.records[3].marks, Marks{});
    EXPECT_EQ(s.records[1].marks, Marks{});
    s.doc.undo();
    EXPECT_EQ(s.records[3].marks.kind(0), MarkKind::Edge);
    EXPECT_EQ(s.records[1].marks.kind(0), MarkKind::Centred);
    EXPECT_EQ(s.records[0].marks.kind(0), MarkKind::Edge) << "every record of the name";
}

TEST(ControlStates, TheThreeStepsGiveTheseStates) {
    struct Case {
        ControlInputs in;
        ControlStates expected;
    };
    // Inputs: data loaded, selected row, save project box, save commands box, records in the list,
    // a step to undo, a step to redo, why the selected gadget cannot move, a suggestion under way.
    // States: list, save project box, save commands box, menu 1, menu 3, behaviour boxes,
    // behaviour buttons, save button, preview, menu 6 (suggest), menu 7 (undo), menu 8 (redo).
    const Case cases[] = {
        {{false, -1, false, false, false, false, false},
         {false, false, false, false, false, false, false, false, false, false, false, false}},
        {{false, -1, true, false, false, false, false},
         {false, false, false, false, false, false, false, true, false, false, false, false}},
        {{true, -1, false, false, false, false, false},
         {true, true, true, true, true, false, false, false, false, false, false, false}},
        {{true, -1, false, false, true, false, true},
         {true, true, true, true, true, false, false, false, true, true, false, true}},
        {{true, 3, false, false, true, true, false},
         {true, true, true, true, true, true, true, false, true, true, true, false}},
        {{true, 0, false, true, true, false, false},
         {true, true, true, true, true, true, true, true, true, true, false, false}},
        {{true, -1, true, true, false, false, false},
         {true, true, true, true, true, false, false, true, false, false, false, false}},
        // A selected gadget whose marks cannot move it closes the boxes and says why.
        {{true, 2, false, false, true, false, false, FixedGadget::NoName},
         {true, true, true, true, true, false, false, false, true, true, false, false, FixedGadget::NoName}},
        {{true, 2, false, false, true, false, false, FixedGadget::InNamelessContainer},
         {true, true, true, true, true, false, false, false, true, true, false, false,
          FixedGadget::InNamelessContainer}},
        {{true, -1, false, false, true, false, false, FixedGadget::NoName},
         {true, true, true, true, true, false, false, false, true, true, false, false, FixedGadget::No}},
        // While a suggestion is being found aside, another cannot be asked for; the rest stays open.
        {{true, 3, true, false, true, true, true, FixedGadget::No, true},
         {true, true, true, true, true, true, true, true, true, false, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeControlStates(c.in), c.expected) << c.in.formLoaded << c.in.selectedRow
                                                          << c.in.saveProjectTicked << c.in.saveCommandsTicked
                                                          << c.in.haveRecords << c.in.canUndo << c.in.canRedo
                                                          << c.in.suggesting;
}

TEST(MainWindowLayout, AtTheDesignedSizeEveryAnchorGivesTheDesignedGeometry) {
    for (const ControlSpec& entry : MainWindowControls())
        EXPECT_EQ(AnchoredGeometry(entry, entry.designed, kDesignedWidth, kDesignedHeight), entry.designed)
            << entry.text.toString().toStdString();
}

} // namespace
} // namespace dw
