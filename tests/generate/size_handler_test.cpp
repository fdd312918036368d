#include "generate/program_notes.h"
#include "generate/resize_command.h"
#include "generate/size_handler.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

// PureBasic names hold ASCII letters, digits and "_": a window's constant or
// variable becomes the procedures' names without its "#", anything else "_".
TEST(SizeHandler, ProcedureNamesAreTheWindowsNameAsAPureBasicName) {
    const struct {
        QString window;
        QString expected;
    } cases[] = {
        {"Window_0", "DehnwerkResize_Window_0"},
        {"#Window_0", "DehnwerkResize_Window_0"},
        {"WindowMain", "DehnwerkResize_WindowMain"},
        {QString::fromUtf8("Fenster\xC3\xBC" "bersicht"), "DehnwerkResize_Fenster_bersicht"},
        {"win.main$", "DehnwerkResize_win_main_"},
        {"", "DehnwerkResize_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandlerProcedureName(u"DehnwerkResize_", c.window), c.expected) << c.window.toStdString();
}

// The include's frame around the statements: the comments that say where it
// goes, and without a project or an open procedure what is known instead.
TEST(SizeHandler, TheHeaderSaysWhereTheIncludeGoes) {
    Form form;
    form.window.windowVar = "#Main";
    SizeHandlerNames names{"Dehnwerk 9.9", "f.pbf", "", "f_resize.pbi", "WindowBounds(#Main, 1, 2, #PB_Ignore, #PB_Ignore)"};
    const QStringList lines = SizeHandlerLines(form, names);
    EXPECT_EQ(lines, (QStringList{
                         "; Dehnwerk 9.9: size handler for f.pbf. Written by the tool; save again instead of editing.",
                         "; XIncludeFile \"f_resize.pbi\" after the form's code, then call DehnwerkBind_Main() right "
                         "after the window is opened.",
                         "",
                         "Procedure DehnwerkResize_Main()",
                         "  ; No gadget follows the window's size: there is nothing to resize.",
                         "EndProcedure",
                         "",
                         "Procedure DehnwerkBind_Main()",
                         "  WindowBounds(#Main, 1, 2, #PB_Ignore, #PB_Ignore)",
                         "  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_Main(), #Main)",
                         // Laid out at once: a window opened at another size is right before the first drag.
                         "  DehnwerkResize_Main()",
                         "EndProcedure",
                     }));
    form.window.openProcedure = "OpenMain";
    names.projectFile = "f.dwkp";
    EXPECT_EQ(SizeHandlerLines(form, names).mid(0, 2),
              (QStringList{"; Dehnwerk 9.9: size handler for f.pbf (project f.dwkp). Written by the tool; save again "
                           "instead of editing.",
                           "; XIncludeFile \"f_resize.pbi\" after the form's code, then call DehnwerkBind_Main() "
                           "right after OpenMain()."}));
}

GadgetRecord Gadget(const QString& name, std::int32_t x, std::array<std::int32_t, 4> marks = {}) {
    GadgetRecord r;
    r.name = name;
    r.type = "ButtonGadget";
    r.x = x;
    r.y = 10;
    r.width = 50;
    r.height = 20;
    r.marks.flags = marks;
    return r;
}

// A form of a window W (600 x 400) with these gadgets.
Form FormOf(std::initializer_list<GadgetRecord> gadgets, WindowSizing sizing = WindowSizing::Resizable) {
    Form form;
    form.window = {"W", "600", "400", "OpenW", sizing};
    for (const GadgetRecord& g : gadgets)
        form.records.append(g);
    return form;
}

// What keeps the include from working in the program, as the form shows it.
TEST(ProgramNotes, SayWhatKeepsTheStatementsFromWorking) {
    const std::array<std::int32_t, 4> right{1, 0, 0, 0};
    const std::array<std::int32_t, 4> wide{0, 0, 1, 0};
    struct Case {
        const char* what;
        Form form;
        WindowSizing sizing;
        QStringList shared;  // "name gadgets marked"
        qsizetype designerDiffers;
    };
    Form locked = FormOf({Gadget("A", 10, right), Gadget("B", 90, wide), Gadget("C", 200)});
    locked.designerLocks = {true, "ResizeGadgetsW", {{"A", Marks{{1, 0, 0, 0}, {}}}, {"b", Marks{{0, 0, 1, 0}, {}}}}};
    Form lockedOtherwise = locked;
    lockedOtherwise.records[0].marks.setKind(0, MarkKind::Centred);  // centred is not what the designer's line does
    lockedOtherwise.records[1].marks = Marks{};
    Form lockedGone = locked;
    lockedGone.designerLocks.locks.push_back({"Gone", Marks{{1, 1, 0, 0}, {}}});
    const Case cases[] = {
        {"one of each", FormOf({Gadget("A", 10), Gadget("B", 90)}), WindowSizing::Resizable, {}, 0},
        {"no sizing border", FormOf({Gadget("A", 10)}, WindowSizing::Fixed), WindowSizing::Fixed, {}, 0},
        {"maximise box", FormOf({Gadget("A", 10)}, WindowSizing::MaximiseOnly), WindowSizing::MaximiseOnly, {}, 0},
        {"flags unknown", FormOf({Gadget("A", 10)}, WindowSizing::Unknown), WindowSizing::Unknown, {}, 0},
        // A variable shared, unmarked and marked; names in any case are one variable, and so is a constant.
        {"shared, unmarked", FormOf({Gadget("txt", 10), Gadget("Other", 50), Gadget("TXT", 90)}),
         WindowSizing::Resizable, {"TXT 2 0"}, 0},
        {"shared, marked", FormOf({Gadget("txt", 10, right), Gadget("txt", 90, right), Gadget("txt", 200, right)}),
         WindowSizing::Resizable, {"txt 3 1"}, 0},
        {"constant twice", FormOf({Gadget("#B", 10, wide), Gadget("#B", 90, wide), Gadget("#C", 9), Gadget("#C", 9)}),
         WindowSizing::Resizable, {"#B 2 1", "#C 2 0"}, 0},
        {"no name is no variable", FormOf({Gadget("", 10), Gadget("", 90)}), WindowSizing::Resizable, {}, 0},
        // The designer's procedure: silent where the marks move as its locks do.
        {"designer, marks as locked", locked, WindowSizing::Resizable, {}, 0},
        {"designer, marks otherwise", lockedOtherwise, WindowSizing::Resizable, {}, 2},
        {"designer locks a gadget the form lacks", lockedGone, WindowSizing::Resizable, {}, 0},
        {"designer, no marks at all", FormOf({Gadget("A", 10)}), WindowSizing::Resizable, {}, 0},
    };
    Form nameless = FormOf({Gadget("A", 10)}, WindowSizing::Fixed);
    nameless.window.windowVar.clear();
    EXPECT_EQ(NotesOn(nameless).sizing, WindowSizing::Unknown) << "a window in no variable gets no statement to keep";
    Form unmarkedLocked = locked;
    for (GadgetRecord& r : unmarkedLocked.records)
        r.marks = Marks{};
    for (const Case& c : cases) {
        const ProgramNotes notes = NotesOn(c.form);
        EXPECT_EQ(notes.window, "W") << c.what;
        EXPECT_EQ(notes.sizing, c.sizing) << c.what;
        QStringList shared;
        for (const SharedVariable& v : notes.shared)
            shared << QStringLiteral("%1 %2 %3").arg(v.name).arg(v.gadgets).arg(int(v.marked));
        EXPECT_EQ(shared, c.shared) << c.what;
        EXPECT_EQ(notes.designerDiffers, c.designerDiffers) << c.what;
        EXPECT_EQ(notes.designerProcedure, c.designerDiffers > 0 ? "ResizeGadgetsW" : "") << c.what;
    }
    // Locked, but nothing marked: the designer's procedure moves both gadgets the include leaves.
    EXPECT_EQ(NotesOn(unmarkedLocked).designerDiffers, 2);
}

// The plain statements stay one per gadget whatever the variables: the last
// line of a name is its last gadget's, which is the one the program holds.
TEST(ProgramNotes, SharedVariablesLeaveThePlainStatementsAsTheyWere) {
    const std::array<std::int32_t, 4> right{1, 0, 0, 0};
    const Form form = FormOf({Gadget("txt", 10, right), Gadget("Other", 50), Gadget("txt", 90, right)});
    QStringList lines;
    ForEachResizeCommandLine(form.records, form.window, [&](const QString& line) { lines << line; });
    EXPECT_EQ(lines.join(u'\n').toStdString(), QStringList({"ResizeGadget(txt,WindowWidth(W)-640+50,#PB_Ignore,#PB_Ignore,#PB_Ignore)",
                                              "ResizeGadget(Other,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)",
                                              "ResizeGadget(txt,WindowWidth(W)-560+50,#PB_Ignore,#PB_Ignore,#PB_Ignore)"})
                                     .join(u'\n').toStdString());
}

// The include says under its header what keeps it from working, in English
// as the rest of it; nothing when nothing does.
TEST(SizeHandler, TheHeaderTellsWhatKeepsTheIncludeFromWorking) {
    const std::array<std::int32_t, 4> right{1, 0, 0, 0};
    const SizeHandlerNames names{"Dehnwerk 9.9", "f.pbf", "", "f_resize.pbi", "WindowBounds(W, 1, 2, #PB_Ignore, #PB_Ignore)"};
    const auto notesOf = [&](const Form& form) {
        QStringList notes;
        for (const QString& line : SizeHandlerLines(form, names)) {
            if (line.startsWith("; Note: "))
                notes << line.mid(8, 40);
        }
        return notes;
    };
    Form designer = FormOf({Gadget("A", 10)});
    designer.designerLocks = {true, "ResizeGadgetsW", {{"A", Marks{{1, 0, 0, 0}, {}}}}};
    const struct {
        Form form;
        QStringList expected;
    } cases[] = {
        {FormOf({Gadget("A", 10, right)}), {}},
        {FormOf({Gadget("A", 10, right)}, WindowSizing::Unknown), {}},
        {FormOf({Gadget("A", 10, right)}, WindowSizing::Fixed), {"the window W has no sizing border, so it"}},
        {FormOf({Gadget("A", 10, right)}, WindowSizing::MaximiseOnly), {"the window W changes its size only when "}},
        {designer, {"the form's own ResizeGadgetsW() runs aft"}},
        {FormOf({Gadget("t", 10, right), Gadget("t", 90, right)}), {"the variable t names 2 gadgets; the prog"}},
        {FormOf({Gadget("t", 10), Gadget("t", 90)}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notesOf(c.form).join(u'|').toStdString(), c.expected.join(u'|').toStdString());
    // The notes stand between the header and the procedures; the procedures stay as they were.
    const QStringList fixed = SizeHandlerLines(FormOf({Gadget("A", 10, right)}, WindowSizing::Fixed), names);
    const QStringList plain = SizeHandlerLines(FormOf({Gadget("A", 10, right)}), names);
    ASSERT_EQ(fixed.size(), plain.size() + 1);
    EXPECT_TRUE(fixed[2].startsWith("; Note: "));
    EXPECT_EQ(fixed.mid(0, 2) + fixed.mid(3), plain);
}

} // namespace
} // namespace dw
