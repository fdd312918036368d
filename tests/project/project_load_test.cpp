// Loading a project through the one function the window and the command line
// share: what a group means never depends on where it stands, and a number
// that is no mark leaves its value fixed.
#include "generate/resize_command.h"
#include "project/project_file.h"
#include "project/project_load.h"

#include "support/files.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace dw {
namespace {

using test::Scratch;
using test::WriteBytes;

QString WriteForm(const Scratch& scratch) {
    const QString path = scratch.path("fenster.pbf");
    WriteBytes(path, "; Form Designer for Purebasic - 5.22\r\n"
                     "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\r\n"
                     "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\", #PB_Window_SystemMenu | #PB_Window_SizeGadget)\r\n"
                     "  List_0 = ListViewGadget(#PB_Any, 10, 10, 580, 330)\r\n"
                     "  Button_OK = ButtonGadget(#PB_Any, 490, 360, 100, 25, \"OK\")\r\n"
                     "  Version = ButtonGadget(#PB_Any, 10, 360, 100, 25, \"\")\r\n"
                     "EndProcedure\r\n");
    return path;
}

// Each gadget's statement, the marks' whole meaning.
QStringList Statements(const Form& form) {
    QStringList lines;
    ForEachResizeCommandLine(form.records, form.window, [&](const QString& line) { lines << line; });
    return lines;
}

// Hand-written projects, scripts and other programs put the groups in any
// order: every order of the same groups gives the same marks and no warning.
TEST(ProjectLoad, TheGroupsInEveryOrderGiveTheSameMarks) {
    Scratch scratch;
    const QByteArray form = WriteForm(scratch).toUtf8();
    std::array<QByteArray, 5> groups = {
        "[Version]\r\nVersion = 0.6\r\n",
        "[Pfad]\r\nForm Datei = " + form + "\r\n",
        "[Button_OK]\r\nx = 1\r\ny = 1\r\n",
        "[List_0]\r\nbreite = 1\r\nhoehe = 1\r\nbreite art = anteilig\r\n",
        "[gone]\r\nx = 1\r\n",
    };
    std::sort(groups.begin(), groups.end());
    QStringList first;
    int orders = 0;
    do {
        QByteArray bytes;
        for (const QByteArray& group : groups)
            bytes += group;
        SCOPED_TRACE(bytes.toStdString());
        WriteBytes(scratch.path("p.dwkp"), bytes);
        const ProjectLoad load = LoadProjectFile(scratch.path("p.dwkp"));
        ASSERT_EQ(load.outcome, ProjectLoad::Outcome::Loaded);
        EXPECT_EQ(load.leftOverMarks, QStringList{"gone"});
        const QStringList statements = Statements(load.marked);
        if (first.isEmpty())
            first = statements;
        EXPECT_EQ(statements, first);
        ++orders;
    } while (std::next_permutation(groups.begin(), groups.end()));
    EXPECT_EQ(orders, 120);
    EXPECT_EQ(first, (QStringList{
                         "ResizeGadget(List_0,#PB_Ignore,#PB_Ignore,WindowWidth(Window_0)-10-10,"
                         "WindowHeight(Window_0)-60-10)",
                         "ResizeGadget(Button_OK,WindowWidth(Window_0)-210+100,WindowHeight(Window_0)-65+25,"
                         "#PB_Ignore,#PB_Ignore)",
                         "ResizeGadget(Version,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)",
                     }))
        << "breite = 1 follows the edge whatever its art says";
}

// A gadget named like a fixed group shares that group's keys, wherever it stands.
TEST(ProjectLoad, AGadgetNamedLikeAFixedGroupTakesItsMarks) {
    Scratch scratch;
    const QByteArray form = WriteForm(scratch).toUtf8();
    WriteBytes(scratch.path("p.dwkp"), "[Version]\r\nVersion = 0.6\r\nx = 1\r\n[Pfad]\r\nForm Datei = " + form + "\r\n");
    const ProjectLoad load = LoadProjectFile(scratch.path("p.dwkp"));
    ASSERT_EQ(load.outcome, ProjectLoad::Outcome::Loaded);
    EXPECT_EQ(load.marked.records[2].name, "Version");
    EXPECT_EQ(load.marked.records[2].marks.kind(0), MarkKind::Edge);
}

// Only 0 and 1 are plain marks; any other number, also one beyond 32 bits that
// would wrap round to 1, leaves its value fixed in the statement.
TEST(ProjectLoad, NumbersOtherThanZeroAndOneAreFixedValues) {
    Scratch scratch;
    const QByteArray form = WriteForm(scratch).toUtf8();
    const struct {
        const char* value;
        std::int32_t kept;  // what the project keeps and writes back
    } cases[] = {{"2", 2}, {"-1", -1}, {"7", 7}, {"4294967297", 0}, {"-4294967295", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteBytes(scratch.path("p.dwkp"), "[Pfad]\r\nForm Datei = " + form + "\r\n[Button_OK]\r\ny = " + c.value + "\r\n");
        const ProjectLoad load = LoadProjectFile(scratch.path("p.dwkp"));
        ASSERT_EQ(load.outcome, ProjectLoad::Outcome::Loaded);
        const Marks marks = load.marked.records[1].marks;
        EXPECT_EQ(marks[1], c.kept);
        EXPECT_EQ(marks.kind(1), MarkKind::Fixed);
        EXPECT_EQ(Statements(load.marked)[1], "ResizeGadget(Button_OK,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)");
    }
}

// A project without a form line marks the form it is handed; without one it
// has nothing to mark.
TEST(ProjectLoad, AProjectWithoutAFormLineMarksTheFormItIsGiven) {
    Scratch scratch;
    WriteBytes(scratch.path("p.dwkp"), "[Button_OK]\r\nx = 1\r\n[Other]\r\ny = 1\r\n");
    Form loaded;
    loaded.records.append(GadgetRecord{"button_ok", "ButtonGadget", 1, 2, 3, 4});
    const ProjectLoad load = LoadProjectFile(scratch.path("p.dwkp"), QString(), &loaded);
    ASSERT_EQ(load.outcome, ProjectLoad::Outcome::Loaded);
    EXPECT_EQ(load.marked.records[0].marks.kind(0), MarkKind::Edge) << "one name in any ASCII case";
    EXPECT_EQ(load.leftOverMarks, QStringList{"Other"});
    EXPECT_TRUE(load.formPath.isEmpty());
    EXPECT_EQ(LoadProjectFile(scratch.path("p.dwkp")).outcome, ProjectLoad::Outcome::NoForm);
}

// Beside the form line, what the statements are written as: the handler
// only where the project says so, so that a project of lines stays as it was.
TEST(ProjectLoad, TheOutputChoiceStandsBesideTheFormLine) {
    Scratch scratch;
    const QByteArray form = WriteForm(scratch).toUtf8();
    const struct {
        const char* line;
        CommandsOutput output;
    } cases[] = {
        {"", CommandsOutput::Lines},
        {"Ausgabe = Zeilen\r\n", CommandsOutput::Lines},
        {"Ausgabe = Prozedur\r\n", CommandsOutput::Handler},
        {"AUSGABE = prozedur  \r\n", CommandsOutput::Handler},
        {"Ausgabe = Tabelle\r\n", CommandsOutput::Lines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteBytes(scratch.path("p.dwkp"), "[Pfad]\r\nForm Datei = " + form + "\r\n" + c.line);
        const ProjectLoad load = LoadProjectFile(scratch.path("p.dwkp"));
        ASSERT_EQ(load.outcome, ProjectLoad::Outcome::Loaded);
        EXPECT_EQ(load.output, c.output);
        const QByteArray saved = ProjectBytes(load.marked.records, QString::fromUtf8(form), load.output);
        const QByteArray pfad = "[Pfad]\r\nForm Datei = " + form + "\r\n";
        EXPECT_TRUE(saved.contains(pfad + (c.output == CommandsOutput::Handler ? "Ausgabe = Prozedur\r\n[" : "[")))
            << saved.toStdString();
    }
}

} // namespace
} // namespace dw
