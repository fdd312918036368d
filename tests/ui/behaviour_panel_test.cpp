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
    QStringList names;
    bool boxes[4] = {};
    int selectedRow() const override { return row; }
    QString rowName(int r) const override { return names.value(r); }
    bool isTicked(Box box) const override { return boxes[int(box)]; }
    void setTicked(Box box, bool ticked) override { boxes[int(box)] = ticked; }
    MarkKind kinds[4] = {};
    MarkKind shownKind(Box box) const override { return kinds[int(box)]; }
    void showKind(Box box, MarkKind kind) override { kinds[int(box)] = kind; }
    QString shown() const {
        return QStringLiteral("%1%2%3%4").arg(int(boxes[0])).arg(int(boxes[1])).arg(int(boxes[2])).arg(int(boxes[3]));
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
