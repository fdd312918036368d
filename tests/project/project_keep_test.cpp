// A project saved again keeps what this version read but does not use: a
// newer version's keys and groups, kinds it does not know, and its form path
// as it was written. Groups that stand twice are merged and said.
#include "project/project_file.h"

#include "support/files.h"
#include "support/messages.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace dw {
namespace {

using test::ReadBytes;
using test::Scratch;
using test::ToolUnderTest;
using test::WriteBytes;

void Load(ToolUnderTest& t, const QString& path) {
    t.user.openAnswers.push_back(path);
    if (t.doc.unsaved())
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
    t.loadProject();
}

void Save(ToolUnderTest& t, const QString& path) {
    t.user.saveAnswers.push_back(path);
    if (QFile::exists(path))
        t.user.yesNoAnswers.push_back(true);
    t.saveProject();
}

QByteArray Form(const QStringList& gadgets) {
    QByteArray bytes = "; Form Designer for Purebasic - 5.22\r\n"
                       "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\r\n"
                       "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")\r\n";
    for (const QString& gadget : gadgets)
        bytes += "  " + gadget.toUtf8() + " = ButtonGadget(#PB_Any, 10, 20, 100, 25, \"\")\r\n";
    return bytes + "EndProcedure\r\n";
}

// As the tool writes it, so that a save that keeps everything gives these bytes again.
// The statements' file written relative counts from the project's folder too.
QByteArray Project(const QByteArray& formLine, const QByteArray& buttonOk, const QByteArray& list,
                   const QByteArray& outputLine = "resize.pbi") {
    return "\xEF\xBB\xBF\r\n"
           "[Version]\r\nVersion = 0.6\r\nNeu = ja\r\n"
           "[Pfad]\r\nForm Datei = " + formLine + "\r\nInclude Datei = resize.pbi\r\n"
           "Ausgabe Datei = " + outputLine + "\r\nAusgabe aktuell halten = 1\r\n"
           "[Button_OK]\r\n" + buttonOk +
           "[List]\r\n" + list +
           "[Zukunft]\r\nfarbe = blau\r\n; von Hand\r\n";
}

const QByteArray kButtonOk = "x = 1\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\nzukunft = 7\r\n";
const QByteArray kList = "x = 0\r\ny = 0\r\nbreite = 1\r\nhoehe = 0\r\nx art = spiralig\r\n";

TEST(ProjectKeep, ASaveAgainKeepsEveryKeyAndGroupItDidNotUseWhereItStood) {
    struct Case {
        const char* what;
        QStringList gadgets;                        // the form when the project is loaded
        std::function<void(ToolUnderTest&)> change;  // what the user does before saving
        QString savedTo;                             // relative to the scratch folder
        QByteArray expected;
    };
    const Case cases[] = {
        {"nothing changed, saved over itself", {"Button_OK", "List"}, [](ToolUnderTest&) {}, "p/fenster.dwkp",
         Project("fenster.pbf", kButtonOk, kList)},
        {"an unknown kind's value ticked: the kind goes with the value it stood for",
         {"Button_OK", "List"},
         [](ToolUnderTest& t) { t.doc.setMarks("List", Marks{{1, 0, 1, 0}}, "x"); },
         "p/fenster.dwkp",
         Project("fenster.pbf", kButtonOk, "x = 1\r\ny = 0\r\nbreite = 1\r\nhoehe = 0\r\n")},
        {"saved into another folder: the relative path counts from there", {"Button_OK", "List"},
         [](ToolUnderTest&) {}, "p/sub/fenster.dwkp", Project("../fenster.pbf", kButtonOk, kList, "../resize.pbi")},
        {"a gadget gone from the form: its marks go, its other keys stay", {"List"}, [](ToolUnderTest&) {},
         "p/fenster.dwkp", Project("fenster.pbf", "zukunft = 7\r\n", kList)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch;
        QDir().mkpath(scratch.path("p/sub"));
        WriteBytes(scratch.path("p/fenster.pbf"), Form(c.gadgets));
        const QByteArray read = Project("fenster.pbf", kButtonOk, kList);
        WriteBytes(scratch.path("p/fenster.dwkp"), read);
        ToolUnderTest t;
        Load(t, scratch.path("p/fenster.dwkp"));
        ASSERT_EQ(t.doc.formPath(), scratch.path("p/fenster.pbf"));
        c.change(t);
        Save(t, scratch.path(c.savedTo));
        EXPECT_EQ(ReadBytes(scratch.path(c.savedTo)), c.expected);
        // Read again, the saved project gives the same marks.
        ToolUnderTest again;
        Load(again, scratch.path(c.savedTo));
        EXPECT_EQ(QFileInfo(again.doc.formPath()).canonicalFilePath(), QFileInfo(t.doc.formPath()).canonicalFilePath());
        ASSERT_EQ(again.form.records.size(), t.form.records.size());
        for (qsizetype i = 0; i < t.form.records.size(); ++i)
            EXPECT_EQ(again.form.records[i].marks, t.form.records[i].marks) << t.form.records[i].name.toStdString();
    }
}

// A form the user imports is written as the dialog gave it, and the project
// loaded before has nothing more to say about it.
TEST(ProjectKeep, AFormImportedAfterwardsIsWrittenAsChosenWithNothingKept) {
    Scratch scratch;
    QDir().mkpath(scratch.path("p"));
    WriteBytes(scratch.path("p/fenster.pbf"), Form({"Button_OK", "List"}));
    WriteBytes(scratch.path("p/fenster.dwkp"), Project("fenster.pbf", kButtonOk, kList));
    ToolUnderTest t;
    Load(t, scratch.path("p/fenster.dwkp"));
    t.importForm(scratch.path("p/fenster.pbf"));
    Save(t, scratch.path("p/neu.dwkp"));
    EXPECT_EQ(ReadBytes(scratch.path("p/neu.dwkp")),
              "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = " +
                  scratch.path("p/fenster.pbf").toUtf8() +
                  "\r\n[Button_OK]\r\nx = 0\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n[List]\r\nx = 0\r\ny = 0\r\n"
                  "breite = 0\r\nhoehe = 0\r\n");
}

// Two groups of one name are one: the later key wins, the others stay, and
// the status line names them. A second [Pfad] without a form line keeps the
// first one's, a second [Version] adds its keys.
TEST(ProjectKeep, DoubledGroupsAreMergedAndSaid) {
    Scratch scratch;
    WriteBytes(scratch.path("fenster.pbf"), Form({"Button_OK", "List"}));
    WriteBytes(scratch.path("p.dwkp"), "[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = fenster.pbf\r\n"
                                       "[Button_OK]\r\nx = 1\r\ny = 1\r\n[Pfad]\r\nAusgabe = Prozedur\r\n"
                                       "[button_ok]\r\ny = 0\r\nhoehe = 1\r\n[Version]\r\nNeu = ja\r\n");
    ToolUnderTest t;
    Load(t, scratch.path("p.dwkp"));
    EXPECT_EQ(t.user.messages(), QStringList());
    EXPECT_EQ(t.user.log.filter("status "),
              QStringList{"status " + texts::DoubledGroups({"Pfad", "Button_OK", "Version"})});
    EXPECT_EQ(t.doc.formPath(), scratch.path("fenster.pbf"));
    EXPECT_EQ(t.form.records[0].marks, (Marks{{1, 0, 0, 1}}));
    EXPECT_EQ(t.doc.output(), CommandsOutput::Handler);
    Save(t, scratch.path("p.dwkp"));
    EXPECT_EQ(ReadBytes(scratch.path("p.dwkp")),
              "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\nNeu = ja\r\n[Pfad]\r\nForm Datei = fenster.pbf\r\n"
              "Ausgabe = Prozedur\r\n[Button_OK]\r\nx = 1\r\ny = 0\r\nhoehe = 1\r\nbreite = 0\r\n"
              "[List]\r\nx = 0\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n");
}

// An output this version does not know is said, the lines are written, and a
// save keeps it while the user chooses nothing else.
TEST(ProjectKeep, AnUnknownOutputIsSaidAndKept) {
    Scratch scratch;
    WriteBytes(scratch.path("fenster.pbf"), Form({"List"}));
    for (const char* value : {"Modul", "Prozedu", "Prozedur ; Kommentar"}) {
        SCOPED_TRACE(value);
        const QByteArray project = QByteArray("\xEF\xBB\xBF\r\n[Pfad]\r\nForm Datei = fenster.pbf\r\nAusgabe = ") +
                                   value + "\r\n[List]\r\nx = 0\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n"
                                   "[Version]\r\nVersion = 0.6\r\n";
        WriteBytes(scratch.path("p.dwkp"), project);
        ToolUnderTest t;
        Load(t, scratch.path("p.dwkp"));
        EXPECT_EQ(t.user.log.filter("status "), QStringList{"status " + texts::UnknownOutput(value)});
        EXPECT_EQ(t.doc.output(), CommandsOutput::Lines);
        Save(t, scratch.path("p.dwkp"));
        EXPECT_EQ(ReadBytes(scratch.path("p.dwkp")), project);
        t.doc.setOutput(CommandsOutput::Handler);
        Save(t, scratch.path("p.dwkp"));
        EXPECT_TRUE(ReadBytes(scratch.path("p.dwkp")).contains("Ausgabe = Prozedur\r\n"));
    }
}

// A project copied elsewhere with its form finds the form beside it when the
// path it names is gone, says so, and a save writes the path that works now,
// in full, as every release reads it.
TEST(ProjectKeep, AProjectThatMovedFindsItsFormBesideIt) {
    struct Case {
        const char* what;
        QByteArray written;
        bool beside;  // whether the file of that name lies beside the project
        bool found;
    };
    const Case cases[] = {
        {"an absolute path that is gone", "/nowhere/any/fenster.pbf", true, true},
        {"a Windows path", "C:\\Projekte\\fenster.pbf", true, true},
        {"a relative path that is gone", "alt/fenster.pbf", true, true},
        {"gone, and nothing beside", "/nowhere/any/fenster.pbf", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch;
        QDir().mkpath(scratch.path("p"));
        if (c.beside)
            WriteBytes(scratch.path("p/fenster.pbf"), Form({"List"}));
        WriteBytes(scratch.path("p/p.dwkp"), "[Pfad]\r\nForm Datei = " + c.written + "\r\n[List]\r\nbreite = 1\r\n");
        ToolUnderTest t;
        Load(t, scratch.path("p/p.dwkp"));
        if (!c.found) {
            EXPECT_EQ(t.user.messages(), QStringList{test::kOpenFailed});
            EXPECT_FALSE(t.doc.formLoaded());
            continue;
        }
        EXPECT_EQ(t.user.messages(), QStringList());
        EXPECT_EQ(t.user.log.filter("status "),
                  QStringList{"status " + texts::FormFoundBeside(QString::fromUtf8(c.written),
                                                                 scratch.path("p/fenster.pbf"))});
        EXPECT_EQ(t.form.records[0].marks, (Marks{{0, 0, 1, 0}}));
        Save(t, scratch.path("p/p.dwkp"));
        EXPECT_TRUE(ReadBytes(scratch.path("p/p.dwkp")).contains("Form Datei = " + scratch.path("p/fenster.pbf").toUtf8() + "\r\n"));
    }
}

} // namespace
} // namespace dw
