#include "document/document.h"

#include "project/project_file.h"

#include "support/files.h"
#include "support/tool_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace dw {
namespace {

using test::Scratch;
using test::WriteBytes;

// The watch needs an event loop; one application serves every test.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "document_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms) {
    App();
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A 5.22 form of these gadgets, buttons one below the other, each wide enough
// that the assistant lets its width follow; whole: its procedure ends.
QByteArray Form(const QStringList& gadgets) {
    QByteArray bytes = "; Form Designer for Purebasic - 5.22\r\n\r\nGlobal Win\r\n\r\n"
                       "Procedure OpenWin(x = 0, y = 0, width = 600, height = 400)\r\n"
                       "  Win = OpenWindow(#PB_Any, x, y, width, height, \"\", #PB_Window_SystemMenu)\r\n";
    int y = 10;
    for (const QString& gadget : gadgets) {
        bytes += "  " + gadget.toUtf8() + " = ButtonGadget(#PB_Any, 10, " + QByteArray::number(y) + ", 400, 25, \"\")\r\n";
        y += 30;
    }
    return bytes + "EndProcedure\r\n";
}

// Everything the document holds, field by field: two equal ones are the same state.
QStringList Everything(const Tool& tool) {
    const ToolState& s = tool.state;
    QStringList all = {s.formPath,         s.projectPath,       s.windowVar,
                       s.windowWidthText,  s.windowHeightText,  QString::number(s.dataLoaded),
                       s.shownFormPath,    s.shownProjectPath,  QString::number(s.designerLocks.present),
                       QString::number(s.formCut)};
    for (const GadgetRecord& r : tool.records)
        all << QStringLiteral("%1 %2 %3,%4,%5,%6 %7%8%9%10 %11 %12 %13 %14")
                   .arg(r.name, r.type)
                   .arg(r.x).arg(r.y).arg(r.width).arg(r.height)
                   .arg(r.dynX).arg(r.dynY).arg(r.dynWidth).arg(r.dynHeight)
                   .arg(r.parent).arg(r.tab).arg(r.splitter).arg(r.pane);
    return all;
}

// Each gadget's name and marks, in list order.
QString Marked(const Document& doc) {
    QStringList all;
    for (const GadgetRecord& r : doc.records())
        all << QStringLiteral("%1:%2%3%4%5").arg(r.name).arg(r.dynX).arg(r.dynY).arg(r.dynWidth).arg(r.dynHeight);
    return all.join(u' ');
}

struct Announcements {
    explicit Announcements(Document& doc) {
        QObject::connect(&doc, &Document::changed, [this](ToolChange change) { seen.push_back(change); });
    }
    std::vector<ToolChange> seen;
};

TEST(Document, EveryOperationAnnouncesExactlyOneChangeAndANoOpNone) {
    App();
    Scratch scratch;
    const QString form = scratch.path("f.pbf");
    WriteBytes(form, Form({"A", "B", "C"}));
    WriteBytes(scratch.path("p.dwkp"), "[Pfad]\r\nForm Datei = " + form.toUtf8() + "\r\n[B]\r\nx = 1\r\n");
    WriteBytes(scratch.path("no.pbf"), "no form\r\n");
    Document doc;
    Announcements a(doc);
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<ToolChange> expected;
    };
    const Step steps[] = {
        {"import", [&] { doc.importForm(form); }, {ToolChange::Records}},
        {"a box", [&] { doc.setMarks("A", {1, 0, 0, 0}, "a"); }, {ToolChange::Marks}},
        {"the same marks again", [&] { doc.setMarks("A", {1, 0, 0, 0}, "a"); }, {}},
        {"a gadget in no variable", [&] { doc.setMarks(QString(), {1, 1, 1, 1}, "a"); }, {}},
        {"a name the form has not", [&] { doc.setMarks("Z", {1, 1, 1, 1}, "a"); }, {}},
        {"the suggestion", [&] { doc.suggestMarks("s"); }, {ToolChange::Marks}},
        {"the suggestion again", [&] { doc.suggestMarks("s"); }, {}},
        {"undo", [&] { doc.undo(); }, {ToolChange::Marks}},
        {"redo", [&] { doc.redo(); }, {ToolChange::Marks}},
        {"redo with nothing to redo", [&] { doc.redo(); }, {}},
        {"a project", [&] { doc.loadProject(scratch.path("p.dwkp")); }, {ToolChange::Records}},
        {"a save", [&] { doc.saveProject(scratch.path("q.dwkp")); }, {ToolChange::Paths}},
        {"the form read again", [&] { doc.readFormAgain(); }, {ToolChange::Records}},
        {"a form that is none", [&] { doc.importForm(scratch.path("no.pbf")); }, {}},
        {"a missing project", [&] { doc.loadProject(scratch.path("gone.dwkp")); }, {}},
    };
    for (const Step& step : steps) {
        a.seen.clear();
        step.run();
        EXPECT_EQ(a.seen, step.expected) << step.what;
    }
}

TEST(Document, AFailedFormOrProjectReadLeavesEverythingAsItWas) {
    App();
    Scratch scratch;
    const QString form = scratch.path("f.pbf");
    WriteBytes(form, Form({"A", "B"}));
    WriteBytes(scratch.path("no.pbf"), "; just a comment\r\nA = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\")\r\n");
    WriteBytes(scratch.path("refused.dwkp"), "no project at all");
    WriteBytes(scratch.path("version.dwkp"), "[Version]\r\nVersion = 0.7\r\n[Pfad]\r\nForm Datei = " + form.toUtf8() + "\r\n");
    WriteBytes(scratch.path("formless.dwkp"),
               "[Pfad]\r\nForm Datei = " + scratch.path("gone.pbf").toUtf8() + "\r\n[A]\r\nx = 1\r\n");
    WriteBytes(scratch.path("notaform.dwkp"),
               "[Pfad]\r\nForm Datei = " + scratch.path("no.pbf").toUtf8() + "\r\n[A]\r\nx = 1\r\n");
    const std::pair<const char*, std::function<void(Document&)>> failing[] = {
        {"a missing form", [&](Document& d) { EXPECT_EQ(d.importForm(scratch.path("gone.pbf")), FormRead::NotOpened); }},
        {"a folder", [&](Document& d) { EXPECT_EQ(d.importForm(scratch.folder()), FormRead::NotOpened); }},
        {"no designer form", [&](Document& d) { EXPECT_EQ(d.importForm(scratch.path("no.pbf")), FormRead::NotAForm); }},
        {"no project",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("refused.dwkp")).outcome, ProjectLoad::Outcome::Refused); }},
        {"another project version",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("version.dwkp")).outcome, ProjectLoad::Outcome::Refused); }},
        {"a project whose form is gone",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("formless.dwkp")).form, FormRead::NotOpened); }},
        {"a project whose form is none",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("notaform.dwkp")).form, FormRead::NotAForm); }},
    };
    for (const auto& [what, read] : failing) {
        SCOPED_TRACE(what);
        Document doc;
        ASSERT_EQ(doc.importForm(form), FormRead::Read);
        doc.setMarks("B", {0, 1, 1, 0}, "b");
        doc.saveProject(scratch.path("kept.dwkp"));
        const QStringList before = Everything(doc.tool());
        const QString undoText = doc.history().undoText();
        read(doc);
        EXPECT_EQ(Everything(doc.tool()), before);
        EXPECT_EQ(doc.history().undoText(), undoText) << "the history stays too";
    }
}

// Every kind of step (a box, the suggestion, a project's marks) is undone and
// redone to the exact marks, and still is after the form was read again with
// its gadgets in another order and one more; a step whose gadget has gone
// leaves the others alone.
TEST(Document, UndoAndRedoRestoreTheExactMarksAlsoAcrossARereadOfTheForm) {
    App();
    Scratch scratch;
    const QString form = scratch.path("f.pbf");
    WriteBytes(form, Form({"List", "Ok", "Cancel", "Ok"}));
    Document doc;
    ASSERT_EQ(doc.importForm(form), FormRead::Read);
    QStringList states = {Marked(doc)};
    doc.setMarks("Cancel", {1, 1, 0, 0}, "box");
    states << Marked(doc);
    doc.suggestMarks("suggestion");
    states << Marked(doc);
    WriteBytes(scratch.path("p.dwkp"), "[Pfad]\r\nForm Datei = " + form.toUtf8() +
                                           "\r\n[List]\r\nbreite = 1\r\nhoehe = 1\r\n[Ok]\r\nx = 2\r\ny = -1\r\n");
    ASSERT_EQ(doc.loadProject(scratch.path("p.dwkp")).outcome, ProjectLoad::Outcome::Loaded);
    states << Marked(doc);
    ASSERT_EQ(states.size(), 4);
    ASSERT_EQ(states[2], "List:0010 Ok:0010 Cancel:1100 Ok:0010");
    ASSERT_EQ(states[3], "List:0011 Ok:2-100 Cancel:0000 Ok:2-100");
    EXPECT_EQ(doc.history().count(), 3) << "the project's form is the loaded one: the history stays";

    for (int i = 2; i >= 0; --i) {
        doc.undo();
        EXPECT_EQ(Marked(doc), states[i]) << "undo to " << i;
    }
    for (int i = 1; i <= 3; ++i) {
        doc.redo();
        EXPECT_EQ(Marked(doc), states[i]) << "redo to " << i;
    }

    // The form on disk: another order, Cancel gone, a new gadget; the marks go by name.
    WriteBytes(form, Form({"Ok", "New", "List", "Ok"}));
    const FormReread again = doc.readFormAgain();
    EXPECT_EQ(again.outcome, FormReread::Outcome::Read);
    EXPECT_EQ(again.came, 1);
    EXPECT_EQ(again.went, 1);
    EXPECT_EQ(Marked(doc), "Ok:2-100 New:0000 List:0011 Ok:2-100");
    doc.undo();  // the project's marks
    EXPECT_EQ(Marked(doc), "Ok:0010 New:0000 List:0010 Ok:0010");
    doc.undo();  // the suggestion
    doc.undo();  // Cancel's box: Cancel is gone, nothing changes
    const QString start = Marked(doc);
    EXPECT_EQ(start, "Ok:0000 New:0000 List:0000 Ok:0000");
    doc.redo();
    EXPECT_EQ(Marked(doc), start);
    doc.redo();
    doc.redo();
    EXPECT_EQ(Marked(doc), "Ok:2-100 New:0000 List:0011 Ok:2-100");
}

TEST(Document, AnotherFormStartsAnEmptyHistoryAndAProjectOfItOneStep) {
    App();
    Scratch scratch;
    WriteBytes(scratch.path("a.pbf"), Form({"A"}));
    WriteBytes(scratch.path("b.pbf"), Form({"A", "B"}));
    WriteBytes(scratch.path("b.dwkp"), "[Pfad]\r\nForm Datei = b.pbf\r\n[A]\r\nx = 1\r\n[B]\r\nhoehe = 1\r\n");
    Document doc;
    doc.importForm(scratch.path("a.pbf"));
    doc.setMarks("A", {0, 1, 0, 0}, "a");
    doc.importForm(scratch.path("b.pbf"));
    EXPECT_FALSE(doc.history().canUndo());
    doc.setMarks("A", {0, 1, 0, 0}, "a");
    // The project names the loaded form: its marks follow the user's as one step.
    doc.loadProject(scratch.path("b.dwkp"));
    EXPECT_EQ(Marked(doc), "A:1000 B:0001");
    doc.undo();
    EXPECT_EQ(Marked(doc), "A:0100 B:0000");
    // From another form, the project's marks are the only step: undone, the form is bare.
    doc.importForm(scratch.path("a.pbf"));
    doc.loadProject(scratch.path("b.dwkp"));
    EXPECT_EQ(doc.history().count(), 1);
    doc.undo();
    EXPECT_EQ(Marked(doc), "A:0000 B:0000");
}

// The designer saves by renaming a new file over the old one, editors write in
// place; a save in progress, a removed file and a file that is no form any
// more leave the loaded form alone, and the file is followed on.
TEST(Document, TheFormIsFollowedOnDisk) {
    App();
    Scratch scratch;
    const QString form = scratch.path("f.pbf");
    WriteBytes(form, Form({"A", "B"}));
    Document doc;
    QSignalSpy disk(&doc, &Document::formChangedOnDisk);
    ASSERT_EQ(doc.importForm(form), FormRead::Read);
    doc.setMarks("B", {0, 0, 1, 1}, "b");
    WriteBytes(scratch.path("other.txt"), "a neighbour changes");
    EXPECT_FALSE(WaitFor([&] { return disk.count() > 0; }, 700)) << "another file of the folder is not the form";

    struct Change {
        const char* what;
        std::function<void()> make;
        FormReread::Outcome outcome;
        QString marked;  // after the reading
    };
    const QByteArray whole = Form({"A", "B", "C"});
    const Change changes[] = {
        {"renamed over it, one gadget more",
         [&] {
             WriteBytes(scratch.path(".f.pbf.new"), whole);
             std::filesystem::rename(scratch.path(".f.pbf.new").toStdString(), form.toStdString());
         },
         FormReread::Outcome::Read, "A:0000 B:0011 C:0000"},
        {"written in place, one gadget less", [&] { WriteBytes(form, Form({"B", "C"})); }, FormReread::Outcome::Read,
         "B:0011 C:0000"},
        {"cut short", [&] { WriteBytes(form, whole.left(whole.indexOf("C = "))); }, FormReread::Outcome::Cut,
         "B:0011 C:0000"},
        {"whole again", [&] { WriteBytes(form, whole); }, FormReread::Outcome::Read, "A:0000 B:0011 C:0000"},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(form)); }, FormReread::Outcome::Missing, "A:0000 B:0011 C:0000"},
        {"no form any more", [&] { WriteBytes(form, "A = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\")\r\n"); },
         FormReread::Outcome::NotAForm, "A:0000 B:0011 C:0000"},
        {"back, with B only", [&] { WriteBytes(form, Form({"B"})); }, FormReread::Outcome::Read, "B:0011"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        disk.clear();
        change.make();
        ASSERT_TRUE(WaitFor([&] { return disk.count() > 0; }, 1000)) << "within a second";
        const FormReread reread = doc.readFormAgain();
        EXPECT_EQ(reread.outcome, change.outcome);
        EXPECT_EQ(reread.path, form);
        EXPECT_EQ(Marked(doc), change.marked);
    }
}

} // namespace
} // namespace dw
