/*
 * Checks importing a designer form from start to finish. ToolUnderTest runs importForm on a path,
 * or importByDialog with queued answers. The tests then read its loaded form, window values and
 * records, its recorded dialogs, messages and log, and the two status lines. Other tests call
 * ImportFormFile directly on bytes written to a scratch folder and compare the FormRead outcome
 * and the record count. HeaderCases feeds both the header test and RefusedForms, so each NotAForm
 * case added there is also checked to leave an already loaded form untouched.
 */
#include "import/form_import.h"
#include "project/project_file.h"

#include "support/files.h"
#include "support/messages.h"
#include "support/tool_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dw {
namespace {

using test::kHeaderRefused;
using test::kOpenFailed;

using test::DataPath;
using test::FixturePath;
using test::ToolUnderTest;


TEST(FormImport, ADesignerFormGivesItsWindowAndOneRecordPerGadgetLine) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/designer_layout.pbf"));
    // An empty message list means the import reported nothing to the user, neither an error nor a
    // warning.
    EXPECT_EQ(t.user.messages(), QStringList());
    EXPECT_EQ(t.form.window.windowVar, "MainWin");
    EXPECT_EQ(t.form.window.windowWidthText, "600");
    EXPECT_EQ(t.form.window.windowHeightText, "400");
    EXPECT_EQ(t.doc.formLoaded(), 1);
    // Records keep the file's order, and a gadget made with a constant keeps that constant,
    // leading '#' included, as its name.
    EXPECT_EQ(t.recordNames(),
              (QStringList{"OkButton", "InfoEdit", "#Text_Enum", "LogoImage"}));
    ASSERT_EQ(t.form.records.size(), 4);
    // rowTexts gives one record as name, type, x, y, width and height, each as text.
    EXPECT_EQ(t.rowTexts(0), (QStringList{"OkButton", "ButtonGadget", "20", "340", "100", "25"}));
    EXPECT_EQ(t.rowTexts(2), (QStringList{"#Text_Enum", "TextGadget", "140", "340", "200", "20"}));
    EXPECT_EQ(t.rowTexts(3), (QStringList{"LogoImage", "ImageGadget", "550", "10", "100", "50"}));
    // Only the form line names the imported file; the project line keeps its empty value because
    // only a form was read.
    EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + DataPath("forms/designer_layout.pbf"));
    EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ");
    // The path came through an open dialog; on a fresh tool its request carries the first filter,
    // index 0, and neither a folder nor a file name.
    const FileDialogRequest& dialog = t.user.dialogs.at(0);
    EXPECT_EQ(dialog.title, "FormDesinger Datei laden");
    EXPECT_EQ(dialog.patterns, "PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(dialog.patternIndex, 0);
    EXPECT_EQ(dialog.folder, "");
    EXPECT_EQ(dialog.fileName, "");
}

TEST(FormImport, AFormOfTheDesignersOwnLayoutIsRead) {
    // #PB_Any gadgets with a Global list, a tool tip between gadget lines, a
    // ListIconGadget with seven arguments and a flag chain, a ButtonImageGadget,
    // and ResizeGadget lines of the designer's own resize procedure.
    ToolUnderTest t;
    t.importForm(DataPath("forms/queue_window_522.pbf"));
    EXPECT_EQ(t.user.messages(), QStringList());
    EXPECT_EQ(t.recordNames(),
              (QStringList{"QueueList", "StartButton", "AddButton", "RemoveButton", "LogoButton", "StatusText"}));
    EXPECT_EQ(t.form.window.windowVar, "QueueWindow");
    EXPECT_EQ(t.form.window.windowWidthText, "640");
    EXPECT_EQ(t.form.window.windowHeightText, "420");
    ASSERT_EQ(t.form.records.size(), 6);
    EXPECT_EQ(t.rowTexts(0), (QStringList{"QueueList", "ListIconGadget", "10", "10", "500", "360"}));
    // Index 4 shows that ButtonImageGadget is recognised as its own type and is not cut to
    // ButtonGadget.
    EXPECT_EQ(t.rowTexts(4), (QStringList{"LogoButton", "ButtonImageGadget", "520", "330", "110", "80"}));
}

TEST(FormImport, RealFormsOfEveryReleaseAreRead) {
    // Without the fixture files the test is skipped, not failed.
    if (!test::HaveFixtures())
        GTEST_SKIP() << test::kNoFixtures;
    struct Case {
        const char* file;
        qsizetype records;
        const char* firstName;
        const char* windowVar;
        const char* width;
        const char* height;
    };
    // Each case gives the record count, the first record's name, and the window's variable, width
    // and height text expected from one real form file.
    const Case cases[] = {
        {"AlexanderNaehring__ffmpegGUI__WindowMain__0f63898.pbf", 8, "GadgetQueue", "WindowMain", "800", "500"},
        {"AlexanderNaehring__ffmpegGUI__WindowMain__718ef8c.pbf", 7, "GadgetQueue", "WindowMain", "800", "500"},
        {"AlexanderNaehring__ffmpegGUI__WindowTranscode__718ef8c.pbf", 15, "StringInput", "WindowTranscode", "375", "220"},
        {"AlexanderNaehring__ffmpegGUI__WindowTranscode__4099a9e.pbf", 15, "StringInput", "WindowTranscode", "375", "220"},
        {"AlexanderNaehring__ffmpegGUI__WindowMain__512a61b.pbf", 7, "GadgetQueue", "WindowMain", "800", "500"},
        {"AlexanderNaehring__TFMM__WindowMain__2f78c14.pbf", 10, "GadgetPanel", "WindowMain", "720", "480"},
        {"stonedDiscord__serverV__Common__35b70b2.pbf", 31, "Button_Host", "Form3", "818", "383"},
        {"ccccmagicboy2022__purebasic__UART_controlpanel.pbf", 9, "Panel_0", "hwnd", "500", "300"},
        {"ct1676__ShellManager__window__ad55302.pbf", 11, "TxtName", "MainWindow", "380", "380"},
        {"essess__codepop__form.pbf", 3, "Button_getcodes", "Window_codepop", "170", "220"},
    };
    for (const Case& c : cases) {
        ToolUnderTest t;
        t.importForm(FixturePath(c.file));
        EXPECT_EQ(t.user.messages(), QStringList()) << c.file;
        EXPECT_EQ(t.form.records.size(), c.records) << c.file;
        // value(0) yields an empty string when no record was read, so a form read as empty fails
        // this check instead of indexing out of range.
        EXPECT_EQ(t.recordNames().value(0), c.firstName) << c.file;
        EXPECT_EQ(t.form.window.windowVar, c.windowVar) << c.file;
        EXPECT_EQ(t.form.window.windowWidthText, c.width) << c.file;
        EXPECT_EQ(t.form.window.windowHeightText, c.height) << c.file;
    }
}

// First lines and header blocks of the designer's releases, and files that are no form.
struct HeaderCase {
    // Label printed beside a failing check.
    const char* what;
    // The whole content of the file, written exactly as it stands.
    QByteArray bytes;
    // The outcome ImportFormFile must report for these bytes.
    FormRead read;
};

// Together the cases fix where the header may stand. The designer line is accepted on the first
// line, after an optional byte order mark, with LF or CRLF, in any letter case and with or without
// a version. The generated-by sentence is accepted within the first three lines. The same sentence
// on the fourth line, the designer line after an empty first line, an empty file and another
// product's name are refused.
std::vector<HeaderCase> HeaderCases() {
    // The procedure's width default of 300 is the window width every accepted case with a gadget
    // expects.
    const QByteArray body = "Procedure OpenW(x = 0, y = 0, width = 300, height = 200)\n"
                            "  W = OpenWindow(#PB_Any, x, y, width, height, \"\")\n"
                            "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\")\nEndProcedure\n";
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray lost = ";\r\n; This code is automatically generated by the FormDesigner.\r\n"
                            "; Manual modification is possible to adjust existing commands.\r\n";
    return {
        {"5.0", "; Form Designer for Purebasic - 5.0\n" + body, FormRead::Read},
        {"5.11", "; Form Designer for Purebasic - 5.11\n" + body, FormRead::Read},
        {"5.22", "; Form Designer for Purebasic - 5.22\n" + body, FormRead::Read},
        {"5.31", "; Form Designer for Purebasic - 5.31\n" + body, FormRead::Read},
        {"6.10", "; Form Designer for Purebasic - 6.10\r\n" + body, FormRead::Read},
        {"6.12, PureBasic", "; Form Designer for PureBasic - 6.12\n" + body, FormRead::Read},
        {"6.20 with a byte order mark", bom + "; Form Designer for PureBasic - 6.20\r\n" + body, FormRead::Read},
        {"5.30 with a byte order mark", bom + "; Form Designer for Purebasic - 5.30\n" + body, FormRead::Read},
        {"any case, any version", "; FORM DESIGNER FOR PUREBASIC\n" + body, FormRead::Read},
        {"header line lost", lost + body, FormRead::Read},
        {"header line lost, the later spelling", ";\n;\n; This code is automatically generated by the Form Designer.\n" +
                                                     body, FormRead::Read},
        {"the comment block in the first line", "; automatically generated by the formdesigner\n" + body,
         FormRead::Read},
        {"a designer file without gadgets", "; Form Designer for PureBasic - 6.21\n", FormRead::Read},
        {"no header", ";\r\n" + body + "; IDE Options = PureBasic 5.21 LTS (Windows - x64)", FormRead::NotAForm},
        {"the header words in line 4", ";\n;\n;\n; This code is automatically generated by the FormDesigner.\n" + body,
         FormRead::NotAForm},
        {"the designer named in line 2", "\n; Form Designer for Purebasic - 5.22\n" + body, FormRead::NotAForm},
        {"an empty file", "", FormRead::NotAForm},
        {"another program's file", "; Form Designer for Visual Basic\n" + body, FormRead::NotAForm},
    };
}

// Every case rewrites the same file, so each read sees only that case's bytes.
TEST(FormImport, EveryDesignerReleaseIsReadAndOtherFilesAreRefused) {
    test::Scratch scratch;
    for (const HeaderCase& c : HeaderCases()) {
        test::WriteBytes(scratch.path("form.pbf"), c.bytes);
        const FormImport imported = ImportFormFile(scratch.path("form.pbf"));
        EXPECT_EQ(imported.read, c.read) << c.what;
        // A refused file yields no records even though its body holds a ButtonGadget line, while
        // the gadget-less designer file is accepted with none.
        const bool gadgets = c.read == FormRead::Read && c.bytes.contains("ButtonGadget");
        EXPECT_EQ(imported.form.records.size(), gadgets ? 1 : 0) << c.what;
        if (gadgets) {
            EXPECT_EQ(imported.form.window.windowWidthText, "300") << c.what;
        }
    }
}

// Forms that look like the designer's but carry no header of it.
QStringList RefusedForms(const test::Scratch& scratch) {
    // Collects one scratch file for each NotAForm case of HeaderCases, plus a data form whose
    // header stands on its second line.
    QStringList paths;
    int n = 0;
    for (const HeaderCase& c : HeaderCases()) {
        if (c.read != FormRead::NotAForm)
            continue;
        // n counts only the refused cases, so the files are named refused1.pbf, refused2.pbf and
        // so on without gaps.
        paths << scratch.path(QStringLiteral("refused%1.pbf").arg(++n));
        test::WriteBytes(paths.back(), c.bytes);
    }
    paths << DataPath("forms/header_second_line.pbf");
    return paths;
}

// The form is read aside: one that cannot be read leaves the loaded form, its
// marks, its window values and both lines exactly as they were.
TEST(FormImport, AFormThatCannotBeReadIsReportedAndChangesNothing) {
    test::Scratch scratch;
    QList<std::pair<QString, QString>> failing;
    for (const QString& path : RefusedForms(scratch))
        failing.append({path, kHeaderRefused});
    // A missing file and a folder fail when opened and carry their own messages instead of the
    // header refusal.
    failing.append({scratch.path("missing.pbf"), kOpenFailed});
    failing.append({scratch.folder(), test::kOpenFailedFolder});
    for (const auto& [path, message] : failing) {
        SCOPED_TRACE(path.toStdString());
        ToolUnderTest t;
        t.importForm(DataPath("forms/designer_layout.pbf"));
        // A mark on the second record makes the loaded form unsaved, which is why each import
        // below first asks the unsaved-marks question.
        t.doc.setMarks(t.form.records[1].name, {0, 1, 1, 0}, QString());
        // The project bytes hold records and marks together, so one comparison covers both after
        // the failed import.
        const QByteArray project = ProjectBytes(t.form.records, t.doc.formPath());
        const FormWindow before = t.form.window;
        const QString formBefore = t.doc.formPath();
        // shownAt grows by one each time the form is shown anew; its size is kept to prove the
        // failure adds nothing.
        const qsizetype shown = t.shownAt.size();
        // Clearing the log leaves only the entries of the second import to compare.
        t.user.log.clear();
        t.importForm(path);
        // The order is fixed: the dialog, then the unsaved question, which goes ahead with no
        // queued answer, and only then the failure message.
        EXPECT_EQ(t.user.log, (QStringList{"open FormDesinger Datei laden",
                                           "unsaved Achtung!|" + texts::Tr(texts::kUnsavedMarks),
                                           message}));
        EXPECT_EQ(t.shownAt.size(), shown) << "nothing changed, so nothing is shown anew";
        EXPECT_EQ(ProjectBytes(t.form.records, t.doc.formPath()), project);
        EXPECT_EQ(t.doc.formPath(), formBefore);
        EXPECT_EQ(t.form.window.windowVar, before.windowVar);
        EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + DataPath("forms/designer_layout.pbf"));
        EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ");
    }
    // With nothing loaded, nothing is loaded afterwards either.
    ToolUnderTest t;
    // With no form loaded nothing is unsaved, so the log holds no question between the dialog and
    // the failure.
    t.importForm(scratch.path("missing.pbf"));
    EXPECT_EQ(t.user.log, (QStringList{"open FormDesinger Datei laden", kOpenFailed}));
    EXPECT_FALSE(t.doc.formLoaded());
    EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: ");
}

TEST(FormImport, CancellingOrDecliningKeepsEverything) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/designer_layout.pbf"));
    t.doc.setMarks(t.form.records[0].name, {1, 0, 0, 0}, QString());
    // An empty path stands for a cancelled dialog, and the import stops before the unsaved
    // question.
    t.user.openAnswers.push_back(QString());  // cancelled: no question
    t.importByDialog();
    t.user.openAnswers.push_back(DataPath("forms/duplicate_names.pbf"));
    // Cancel answers the unsaved question after the second dialog, so the chosen form is never
    // read.
    t.user.unsavedAnswers.push_back(UnsavedAnswer::Cancel);  // declined
    t.importByDialog();
    // The two showings are the first import and the mark; neither stopped import adds one.
    EXPECT_EQ(t.shownAt.size(), 2) << "nothing to show anew after the import and the mark";
    EXPECT_EQ(t.user.log.filter("unsaved").size(), 1);  // not after the cancelled dialog
    EXPECT_EQ(t.form.records.size(), 4);
    // The first record keeps the mark set before both stopped imports.
    EXPECT_EQ(t.form.records[0].marks[0], 1);
    EXPECT_EQ(t.doc.formPath(), DataPath("forms/designer_layout.pbf"));
}

// Another form's window is not this one's: statements naming it would move
// the gadgets of a window the program does not open with this form.
TEST(FormImport, ASecondImportReplacesRecordsAndWindowValues) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/designer_layout.pbf"));
    // The mark makes the form unsaved; with no queued answer the next import still goes ahead.
    t.doc.setMarks(t.form.records[0].name, {0, 1, 0, 0}, QString());
    // A form without window lines empties the window values instead of keeping the first form's.
    t.importForm(DataPath("forms/no_window_lines.pbf"));
    EXPECT_EQ(t.recordNames(), QStringList{"Other"});
    EXPECT_EQ(t.form.window.windowVar, "");
    EXPECT_EQ(t.form.window.windowWidthText, "");
    t.importForm(DataPath("forms/designer_layout.pbf"));
    // Marks are not carried over by name to the records of a new import, even one of the same
    // file.
    EXPECT_EQ(t.form.records[0].marks[1], 0) << "flags are lost on re-import";
    // A header-only form is read with no records and no message, and still becomes the current
    // form file.
    t.importForm(DataPath("forms/header_only.pbf"));
    EXPECT_TRUE(t.form.records.isEmpty());
    EXPECT_EQ(t.user.messages(), QStringList());
    EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + DataPath("forms/header_only.pbf"));
}

TEST(FormImport, DuplicateNamesGiveOneRecordEachInFileOrder) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/duplicate_names.pbf"));
    EXPECT_EQ(t.recordNames(), (QStringList{"Button_0", "Text_0", "Button_0"}));
    // The lower-case name still counts both records, so CountNamed matches names without regard to
    // case.
    EXPECT_EQ(test::CountNamed(t.form.records, QStringLiteral("Button_0")), 2);
    EXPECT_EQ(test::CountNamed(t.form.records, QStringLiteral("button_0")), 2) << "one variable in any case";
}

// The reader says what stands in the way, so that the window and the command
// line can say it too; it reads nothing but a regular file.
TEST(FormImport, TheOutcomeSaysWhatTheFileIs) {
    test::Scratch scratch;
    struct Case {
        QString path;
        FormRead read;
        qsizetype records;
    };
    // The cases cover an accepted form, an accepted empty one, a missing path, a folder and a
    // refused header, each with the number of records expected.
    std::vector<Case> cases = {
        {DataPath("forms/duplicate_names.pbf"), FormRead::Read, 3},
        {DataPath("forms/header_only.pbf"), FormRead::Read, 0},
        {scratch.path("missing.pbf"), FormRead::Missing, 0},
        {scratch.folder(), FormRead::Folder, 0},
        {DataPath("forms/header_second_line.pbf"), FormRead::NotAForm, 0},
    };
#ifndef _WIN32
    // On POSIX systems a FIFO and a character device are not regular files, and both must give
    // NotRegular; opening a FIFO for reading with no writer would block the test.
    const QString fifo = scratch.path("fifo.pbf");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    cases.push_back({fifo, FormRead::NotRegular, 0});
    cases.push_back({QStringLiteral("/dev/null"), FormRead::NotRegular, 0});
#endif
    for (const Case& c : cases) {
        // ImportFormFile is called directly, without dialogs or the tool, so only the outcome and
        // the returned form are checked.
        const FormImport imported = ImportFormFile(c.path);
        EXPECT_EQ(imported.read, c.read) << c.path.toStdString();
        EXPECT_EQ(imported.form.records.size(), c.records) << c.path.toStdString();
    }
}

} // namespace
} // namespace dw
