/*
 * Checks the ResizeGadget statement written for one gadget, and the commands file the tool saves.
 * Each value marked 1 becomes an expression over WindowWidth or WindowHeight of the window
 * variable, and every other value becomes #PB_Ignore. The file holds one CRLF-ended line per
 * record. The file tests drive the tool through its fixture: they queue answers to the save dialog
 * and to the replace question, then inspect the dialog request, the log and the written bytes.
 */
#include "generate/resize_command.h"
#include "generate/resize_commands_file.h"

#include "user/texts.h"

#include "support/files.h"
#include "support/tool_fixture.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

// Builds a record with no type. The four optional marks apply to x, y, width and height in that
// order, and each is 0 by default.
GadgetRecord Record(const QString& name, int x, int y, int width, int height, int dx = 0, int dy = 0, int dw = 0,
                    int dh = 0) {
    GadgetRecord record{name, QString(), x, y, width, height};
    record.marks = Marks{{dx, dy, dw, dh}};
    return record;
}

// The window is designed at 600 by 400 unless other texts are given. An empty text counts as 0, as
// the MainWin("") and FormWindow{} cases show.
FormWindow MainWin(const QString& width = "600", const QString& height = "400") {
    FormWindow state;
    state.windowVar = "MainWin";
    state.windowWidthText = width;
    state.windowHeightText = height;
    return state;
}

// Traced with OkButton at x 20 and width 100 in a window 600 wide. A marked x gives
// WindowWidth-680+100, where 680 is 600-20+100, so x keeps its distance of 580 from the right
// edge. A marked width gives WindowWidth-480-20, where 480 is 600-100-20, so the right margin of
// 480 is kept.
TEST(ResizeCommand, EachMarkBecomesAnExpressionThatKeepsTheDistanceToTheEdge) {
    struct Case {
        GadgetRecord record;
        FormWindow state;
        QString expected;
    };
    // A gadget reaching past the edge has a negative margin, which shows as a double minus: for
    // LogoImage, 600-100-550 is -50. For Far, 2147483647-(-2147483648)+1 is 2^32, which wraps to
    // 0. For Odd only the width mark of 1 acts, giving 600-3-1 = 596.
    const Case cases[] = {
        {Record("OkButton", 20, 340, 100, 25), MainWin(),
         "ResizeGadget(OkButton,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        {Record("OkButton", 20, 340, 100, 25, 0, 1), MainWin(),
         "ResizeGadget(OkButton,#PB_Ignore,WindowHeight(MainWin)-85+25,#PB_Ignore,#PB_Ignore)"},
        {Record("OkButton", 20, 340, 100, 25, 1, 1, 1, 1), MainWin(),
         "ResizeGadget(OkButton,WindowWidth(MainWin)-680+100,WindowHeight(MainWin)-85+25,WindowWidth(MainWin)-480-20,"
         "WindowHeight(MainWin)-35-340)"},
        {Record("InfoEdit", 20, 20, 560, 300, 0, 0, 1, 1), MainWin(),
         "ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,WindowHeight(MainWin)-80-20)"},
        {Record("LogoImage", 550, 10, 100, 50, 0, 0, 1, 0), MainWin(),
         "ResizeGadget(LogoImage,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)--50-550,#PB_Ignore)"},
        {Record("OkButton", 20, 340, 100, 25, 1), MainWin(""),
         "ResizeGadget(OkButton,WindowWidth(MainWin)-80+100,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        {Record("OkButton", 20, 340, 100, 25, 1, 0, 0, 1), FormWindow{},
         "ResizeGadget(OkButton,WindowWidth()-80+100,#PB_Ignore,#PB_Ignore,WindowHeight()--365-340)"},
        // The window's own quit button and list at 980 x 600.
        {Record("ButtonQuit", 840, 520, 100, 30, 1), MainWin("980", "600"),
         "ResizeGadget(ButtonQuit,WindowWidth(MainWin)-240+100,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        // Differences wrap to 32 bits, like the fields they come from.
        {Record("Far", -2147483647 - 1, 0, 1, 0, 1), MainWin("2147483647"),
         "ResizeGadget(Far,WindowWidth(MainWin)-0+1,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        // Marks from a hand-edited project that are neither 0 nor 1 leave the value alone.
        {Record("Odd", 1, 2, 3, 4, 2, -1, 1, 7), MainWin(),
         "ResizeGadget(Odd,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-596-1,#PB_Ignore)"},
    };
    // The expected text goes into the failure message, so a failing case can be told apart from
    // the others.
    for (const Case& c : cases)
        EXPECT_EQ(ResizeCommandLine(c.record, c.state), c.expected) << c.expected.toStdString();
}

TEST(ResizeCommandFile, OneLinePerRecordInListOrderWithCrLf) {
    test::ToolUnderTest t;
    test::Scratch scratch;
    t.byHand(
        [](Form& made) {
            made.window = MainWin();
            made.records.append(Record("OkButton", 20, 340, 100, 25, 0, 1));
            made.records.append(Record("Knopf", 1, 2, 3, 4));
            made.records.append(Record("OkButton", 20, 340, 100, 25));
        },
        scratch.path("haupt.pbf"));
    // The duplicate name OkButton still gets a line of its own, in list order.
    t.user.saveAnswers.push_back(scratch.path("out.txt"));
    t.saveCommands();
    EXPECT_EQ(test::ReadBytes(scratch.path("out.txt")),
              "ResizeGadget(OkButton,#PB_Ignore,WindowHeight(MainWin)-85+25,#PB_Ignore,#PB_Ignore)\r\n"
              "ResizeGadget(Knopf,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)\r\n"
              "ResizeGadget(OkButton,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)\r\n");
    // The dialog opens in the form's folder and suggests the form's name with .txt in place of
    // .pbf.
    const FileDialogRequest& dialog = t.user.dialogs.at(0);
    EXPECT_EQ(dialog.title, "Resitze Befehle speichern");
    EXPECT_EQ(dialog.folder, scratch.folder());
    EXPECT_EQ(dialog.fileName, "haupt.txt");
    EXPECT_EQ(dialog.patterns, "Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(t.user.messages(), QStringList());

    // Writing again asks before replacing; No leaves the file alone.
    t.byHand([](Form& made) { made.records.clear(); });
    t.user.saveAnswers.push_back(scratch.path("out.txt"));
    // With the records cleared, a replaced file would be empty, so three newlines still in it show
    // that the No kept it.
    t.user.yesNoAnswers.push_back(false);
    t.saveCommands();
    EXPECT_EQ(t.user.log.last(), "ask Achtung!|Die Datei " + scratch.path("out.txt") + " existiert bereits. Überschreiben?");
    EXPECT_EQ(test::ReadBytes(scratch.path("out.txt")).count('\n'), 3);
    // Yes with an empty list leaves an empty file.
    t.user.saveAnswers.push_back(scratch.path("out.txt"));
    // Yes with no records replaces the file with an empty one instead of keeping the old lines.
    t.user.yesNoAnswers.push_back(true);
    t.saveCommands();
    EXPECT_EQ(test::ReadBytes(scratch.path("out.txt")), QByteArray());
}

TEST(ResizeCommandFile, TheSuggestedNameSwapsATrailingDotPbf) {
    struct Case {
        QString formPath;
        QString folder;
        QString name;
    };
    // Only a trailing .pbf is swapped, in any letter case. A .pbf inside a folder name stays, and
    // an empty form path gives an empty folder and the bare name ".txt".
    const Case cases[] = {
        {"/home/u/Formulare/haupt.pbf", "/home/u/Formulare", "haupt.txt"},
        {"/home/u/alt.pbf.d/haupt.pbf", "/home/u/alt.pbf.d", "haupt.txt"},
        {"/home/u/HAUPT.PBF", "/home/u", "HAUPT.txt"},
        {"", "", ".txt"},
    };
    for (const Case& c : cases) {
        test::ToolUnderTest t;
        t.byHand([](Form& form) { form.window.windowVar = "Window_0"; }, c.formPath);
        // The queued answer is an empty path; only the dialog request is examined.
        t.user.saveAnswers.push_back(QString());
        t.saveCommands();
        EXPECT_EQ(t.user.dialogs.at(0).folder, c.folder);
        EXPECT_EQ(t.user.dialogs.at(0).fileName, c.name);
    }
}

TEST(ResizeCommandFile, ATargetThatCannotBeWrittenIsReportedAndKept) {
    test::Scratch scratch;
    test::WriteBytes(scratch.path("locked.txt"), "previous");
    QFile::setPermissions(scratch.path("locked.txt"), QFile::ReadOwner);
    const std::pair<QString, QStringView> targets[] = {{scratch.path("locked.txt"), texts::kReadOnlyFile},
                                                       {scratch.path("missing/x.txt"), texts::kMissingFolder},
#ifndef _WIN32
                                                       {"/dev/full", texts::kDiskFull}
#endif
    };
    for (const auto& [target, reason] : targets) {
        // A fresh tool for each target keeps messages from earlier targets out of the comparison.
        // The 500 marked gadgets make the output many lines long.
        test::ToolUnderTest t;
        t.byHand([](Form& made) {
            made.window = MainWin();
            for (int i = 0; i < 500; ++i)
                made.records.append(Record(QStringLiteral("Gadget_%1").arg(i), i, i, 10, 10, 1, 1, 1, 1));
        });
        t.user.saveAnswers.push_back(target);
        // The Yes is queued for a target that already exists, such as locked.txt, where the
        // replace question comes first.
        t.user.yesNoAnswers.push_back(true);
        t.saveCommands();
        EXPECT_EQ(t.user.messages(), QStringList{"message Fehler!|" + texts::WriteFailed(target, reason)})
            << target.toStdString();
    }
    // The read-only file keeps its old content after every failed save.
    EXPECT_EQ(test::ReadBytes(scratch.path("locked.txt")), "previous");
}

} // namespace
} // namespace dw
