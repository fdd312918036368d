#include "import/form_import.h"

#include "support/files.h"
#include "support/messages.h"
#include "support/tool_fixture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(t.user.messages(), QStringList());
    EXPECT_EQ(t.tool.state.windowVar, "MainWin");
    EXPECT_EQ(t.tool.state.windowWidthText, "600");
    EXPECT_EQ(t.tool.state.windowHeightText, "400");
    EXPECT_EQ(t.tool.state.dataLoaded, 1);
    EXPECT_EQ(t.recordNames(),
              (QStringList{"OkButton", "InfoEdit", "#Text_Enum", "\tLogoImage"}));
    ASSERT_EQ(t.tool.records.size(), 4);
    EXPECT_EQ(t.rowTexts(0), (QStringList{"OkButton", "ButtonGadget", "20", "340", "100", "25"}));
    EXPECT_EQ(t.rowTexts(2), (QStringList{"#Text_Enum", "TextGadget", "140", "340", "200", "20"}));
    EXPECT_EQ(t.rowTexts(3), (QStringList{"\tLogoImage", "ImageGadget", "550", "10", "100", "50"}));
    EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + DataPath("forms/designer_layout.pbf"));
    EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ");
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
    EXPECT_EQ(t.tool.state.windowVar, "QueueWindow");
    EXPECT_EQ(t.tool.state.windowWidthText, "640");
    EXPECT_EQ(t.tool.state.windowHeightText, "420");
    ASSERT_EQ(t.tool.records.size(), 6);
    EXPECT_EQ(t.rowTexts(0), (QStringList{"QueueList", "ListIconGadget", "10", "10", "500", "360"}));
    EXPECT_EQ(t.rowTexts(4), (QStringList{"LogoButton", "ButtonImageGadget", "520", "330", "110", "80"}));
}

TEST(FormImport, RealFormsOfTheSupportedVersionsAreRead) {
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
    const Case cases[] = {
        {"AlexanderNaehring__ffmpegGUI__WindowMain__0f63898.pbf", 8, "GadgetQueue", "WindowMain", "800", "500"},
        {"AlexanderNaehring__ffmpegGUI__WindowMain__718ef8c.pbf", 7, "GadgetQueue", "WindowMain", "800", "500"},
        {"AlexanderNaehring__ffmpegGUI__WindowTranscode__718ef8c.pbf", 15, "StringInput", "WindowTranscode", "375", "220"},
    };
    for (const Case& c : cases) {
        ToolUnderTest t;
        t.importForm(FixturePath(c.file));
        EXPECT_EQ(t.user.messages(), QStringList()) << c.file;
        EXPECT_EQ(t.tool.records.size(), c.records) << c.file;
        EXPECT_EQ(t.recordNames().value(0), c.firstName) << c.file;
        EXPECT_EQ(t.tool.state.windowVar, c.windowVar) << c.file;
        EXPECT_EQ(t.tool.state.windowWidthText, c.width) << c.file;
        EXPECT_EQ(t.tool.state.windowHeightText, c.height) << c.file;
    }
}

// Forms that look like the designer's but carry another header, or none.
QStringList RefusedForms(const test::Scratch& scratch) {
    QByteArray queue = test::ReadBytes(DataPath("forms/queue_window_522.pbf"));
    const QByteArray body = queue.mid(queue.indexOf('\n'));
    const struct {
        const char* name;
        QByteArray bytes;
    } own[] = {
        {"newer.pbf", "; Form Designer for Purebasic - 5.30" + body},
        {"older.pbf", "; Form Designer for Purebasic - 5.11\nProcedure OpenWin()\n"
                      "  Win = OpenWindow(#PB_Any, 0, 0, 800, 500, \"\")\n"
                      "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\")\nEndProcedure\n"},
        {"capital_b.pbf", "\xEF\xBB\xBF; Form Designer for PureBasic - 5.22\r\n"
                          "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\xE2\x86\x91\")\r\n"},
        {"no_header.pbf", ";\r\n  B = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\")\r\n"
                          "; IDE Options = PureBasic 5.21 LTS (Windows - x64)"},
        {"code_page.pbf", "; Form Designer for Purebasic - 5.0\n"
                          "  B = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\xB4\xAE\xBF\xDA\")\n"},
    };
    QStringList paths;
    for (const auto& form : own) {
        paths << scratch.path(QString::fromLatin1(form.name));
        test::WriteBytes(paths.back(), form.bytes);
    }
    paths << DataPath("forms/header_second_line.pbf");
    if (test::HaveFixtures()) {
        for (const char* name : {"AlexanderNaehring__ffmpegGUI__WindowTranscode__4099a9e.pbf",
                                 "AlexanderNaehring__ffmpegGUI__WindowMain__512a61b.pbf",
                                 "AlexanderNaehring__TFMM__WindowMain__2f78c14.pbf",
                                 "stonedDiscord__serverV__Common__35b70b2.pbf",
                                 "ccccmagicboy2022__purebasic__UART_controlpanel.pbf",
                                 "ct1676__ShellManager__window__ad55302.pbf", "essess__codepop__form.pbf"})
            paths << FixturePath(QString::fromLatin1(name));
    }
    return paths;
}

TEST(FormImport, FilesWithoutASupportedHeaderAreRefusedAndChangeNothingButTheList) {
    test::Scratch scratch;
    for (const QString& path : RefusedForms(scratch)) {
        ToolUnderTest t;
        t.importForm(DataPath("forms/designer_layout.pbf"));
        t.user.log.clear();
        t.importForm(path);
        EXPECT_EQ(t.user.log, (QStringList{"open FormDesinger Datei laden",
                                           "ask Achtung!|Es ist bereits eine Datei geöffnet. Möchten Sie trotzdem fortfahren?",
                                           kHeaderRefused}))
            << path.toStdString();
        EXPECT_TRUE(t.tool.records.isEmpty());
        EXPECT_EQ(t.tool.state.formPath, path);
        EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + DataPath("forms/designer_layout.pbf"));
        EXPECT_EQ(t.tool.state.windowVar, "MainWin") << "window values stay";
        EXPECT_EQ(t.shownAt.last(), 2) << "the emptied list shows before the box";
    }
}

TEST(FormImport, AFileThatCannotBeOpenedIsReportedAfterTheLabelsAreSet) {
    test::Scratch scratch;
    const QString paths[] = {scratch.path("missing.pbf"), scratch.folder()};
    for (const QString& path : paths) {
        ToolUnderTest t;
        t.importForm(path);
        EXPECT_EQ(t.user.log, (QStringList{"open FormDesinger Datei laden", kOpenFailed}));
        EXPECT_EQ(t.shownAt, QList<qsizetype>{1}) << "the box comes after the window shows the change";
        EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + path);
        EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ");
        EXPECT_EQ(t.tool.state.dataLoaded, 1);
        EXPECT_TRUE(t.tool.records.isEmpty());
    }
}

TEST(FormImport, CancellingOrDecliningKeepsEverything) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/designer_layout.pbf"));
    t.tool.records[0].dynX = 1;
    t.user.openAnswers.push_back(QString());  // cancelled: no question
    t.importByDialog();
    t.user.openAnswers.push_back(DataPath("forms/duplicate_names.pbf"));
    t.user.yesNoAnswers.push_back(false);  // declined
    t.importByDialog();
    EXPECT_EQ(t.shownAt.size(), 1) << "nothing to show anew after the first import";
    EXPECT_EQ(t.user.log.filter("ask").size(), 1);  // not after the cancelled dialog
    EXPECT_EQ(t.tool.records.size(), 4);
    EXPECT_EQ(t.tool.records[0].dynX, 1);
    EXPECT_EQ(t.tool.state.formPath, DataPath("forms/designer_layout.pbf"));
}

TEST(FormImport, ASecondImportReplacesRecordsButKeepsWindowValuesItLacks) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/designer_layout.pbf"));
    t.tool.records[0].dynY = 1;
    t.importForm(DataPath("forms/no_window_lines.pbf"));
    EXPECT_EQ(t.recordNames(), QStringList{"Other"});
    EXPECT_EQ(t.tool.state.windowVar, "MainWin");
    EXPECT_EQ(t.tool.state.windowWidthText, "600");
    t.importForm(DataPath("forms/designer_layout.pbf"));
    EXPECT_EQ(t.tool.records[0].dynY, 0) << "flags are lost on re-import";
    t.importForm(DataPath("forms/header_only.pbf"));
    EXPECT_TRUE(t.tool.records.isEmpty());
    EXPECT_EQ(t.user.messages(), QStringList());
    EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + DataPath("forms/header_only.pbf"));
}

TEST(FormImport, DuplicateNamesGiveOneRecordEachInFileOrder) {
    ToolUnderTest t;
    t.importForm(DataPath("forms/duplicate_names.pbf"));
    EXPECT_EQ(t.recordNames(), (QStringList{"Button_0", "Text_0", "Button_0"}));
    EXPECT_EQ(test::CountNamed(t.tool.records, QStringLiteral("Button_0")), 2);
    EXPECT_EQ(test::CountNamed(t.tool.records, QStringLiteral("button_0")), 0);
}

TEST(FormImport, ThePathIsReadAsItIsAndTheOutcomeSaysHowItWent) {
    test::Scratch scratch;
    const struct {
        QString path;
        FormRead read;
        qsizetype records;
        bool loaded;
    } cases[] = {
        {DataPath("forms/duplicate_names.pbf"), FormRead::Read, 3, true},
        {DataPath("forms/header_only.pbf"), FormRead::Read, 0, true},
        {scratch.path("missing.pbf"), FormRead::NotOpened, 0, true},
        {DataPath("forms/header_second_line.pbf"), FormRead::NotAForm, 0, false},
    };
    for (const auto& c : cases) {
        Tool tool;
        EXPECT_EQ(ImportFormFile(tool, c.path), c.read) << c.path.toStdString();
        EXPECT_EQ(tool.records.size(), c.records) << c.path.toStdString();
        EXPECT_EQ(tool.state.formPath, c.path);
        EXPECT_EQ(tool.state.dataLoaded, c.loaded) << c.path.toStdString();
        EXPECT_EQ(tool.state.shownFormPath, c.loaded ? c.path : QString()) << c.path.toStdString();
    }
}

} // namespace
} // namespace dw
