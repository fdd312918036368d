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

#include <algorithm>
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
QStringList Everything(const Document& doc) {
    const dw::Form& form = doc.form();
    const FormWindow& w = form.window;
    QStringList all = {doc.formPath(),    doc.projectPath(),     QString::number(doc.formLoaded()),
                       w.windowVar,       w.windowWidthText,     w.windowHeightText,
                       QString::number(form.designerLocks.present)};
    for (const GadgetRecord& r : form.records)
        all << QStringLiteral("%1 %2 %3,%4,%5,%6 %7%8%9%10 %11 %12 %13 %14")
                   .arg(r.name, r.type)
                   .arg(r.x).arg(r.y).arg(r.width).arg(r.height)
                   .arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3])
                   .arg(r.parent).arg(r.tab).arg(r.splitter).arg(r.pane);
    return all;
}

// Each gadget's name and marks, in list order.
QString Marked(const Document& doc) {
    QStringList all;
    for (const GadgetRecord& r : doc.records())
        all << QStringLiteral("%1:%2%3%4%5").arg(r.name).arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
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
        // Work done aside on what the document held before: it is not taken.
        {"a suggestion found before the last change",
         [&] { EXPECT_FALSE(doc.takeSuggestions(doc.revision() - 1, {{0, {1, 1, 1, 1}}}, "s")); }, {}},
        {"a read of a file that is not the loaded form's",
         [&] { EXPECT_FALSE(doc.takeFormReadAgain(scratch.path("other.pbf"), ImportFormFile(form))); }, {}},
        {"a form that is none", [&] { doc.importForm(scratch.path("no.pbf")); }, {}},
        {"a missing project", [&] { doc.loadProject(scratch.path("gone.dwkp")); }, {}},
    };
    for (const Step& step : steps) {
        a.seen.clear();
        const std::uint64_t revision = doc.revision();
        step.run();
        EXPECT_EQ(a.seen, step.expected) << step.what;
        // What was worked out from the records and marks before fits no longer exactly when they changed.
        const bool recordsOrMarks = std::any_of(a.seen.begin(), a.seen.end(), [](ToolChange change) {
            return change == ToolChange::Records || change == ToolChange::Marks;
        });
        EXPECT_EQ(doc.revision() != revision, recordsOrMarks) << step.what;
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
        {"a missing form", [&](Document& d) { EXPECT_EQ(d.importForm(scratch.path("gone.pbf")), FormRead::Missing); }},
        {"a folder", [&](Document& d) { EXPECT_EQ(d.importForm(scratch.folder()), FormRead::Folder); }},
        {"no designer form", [&](Document& d) { EXPECT_EQ(d.importForm(scratch.path("no.pbf")), FormRead::NotAForm); }},
        {"no project",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("refused.dwkp")).outcome, ProjectLoad::Outcome::Refused); }},
        {"another project version",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("version.dwkp")).outcome, ProjectLoad::Outcome::Refused); }},
        {"a project whose form is gone",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("formless.dwkp")).form, FormRead::Missing); }},
        {"a project whose form is none",
         [&](Document& d) { EXPECT_EQ(d.loadProject(scratch.path("notaform.dwkp")).form, FormRead::NotAForm); }},
    };
    for (const auto& [what, read] : failing) {
        SCOPED_TRACE(what);
        Document doc;
        ASSERT_EQ(doc.importForm(form), FormRead::Read);
        doc.setMarks("B", {0, 1, 1, 0}, "b");
        doc.saveProject(scratch.path("kept.dwkp"));
        const QStringList before = Everything(doc);
        const QString undoText = doc.history().undoText();
        read(doc);
        EXPECT_EQ(Everything(doc), before);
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
    const FormReadAgain again = doc.readFormAgain();
    EXPECT_EQ(again.outcome, FormReadAgain::Outcome::Read);
    EXPECT_EQ(again.came, 1);
    EXPECT_EQ(again.went, 1);
    EXPECT_EQ(Marked(doc), "Ok:2-100 New:0000 List:0011 Ok:2-100");
    doc.undo();  // the project's marks
    EXPECT_EQ(Marked(doc), "Ok:0010 New:0000 List:0010 Ok:0010");
    doc.undo();  // the suggestion
    doc.undo();  // Cancel's box: Cancel is gone, nothing shows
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

// Whether quitting would lose work: marks or the output choice changed since
// the project was last saved or loaded, or a form never saved as a project.
TEST(Document, KnowsWhetherWorkIsUnsaved) {
    App();
    Scratch scratch;
    WriteBytes(scratch.path("a.pbf"), Form({"A", "B"}));
    WriteBytes(scratch.path("a.dwkp"), "[Pfad]\r\nForm Datei = a.pbf\r\n[A]\r\nx = 1\r\n");
    struct Step {
        const char* what;
        std::function<void(Document&)> act;
        bool unsaved;
    };
    const Step steps[] = {
        {"nothing loaded", [](Document&) {}, false},
        {"a form imported", [&](Document& d) { d.importForm(scratch.path("a.pbf")); }, true},
        {"saved as a project", [&](Document& d) { d.saveProject(scratch.path("saved.dwkp")); }, false},
        {"a mark", [](Document& d) { d.setMarks("B", {0, 0, 1, 0}, "b"); }, true},
        {"the mark undone", [](Document& d) { d.undo(); }, false},
        {"the mark redone", [](Document& d) { d.redo(); }, true},
        {"a project loaded", [&](Document& d) { d.loadProject(scratch.path("a.dwkp")); }, false},
        {"its marks undone", [](Document& d) { d.undo(); }, true},
        {"and redone", [](Document& d) { d.redo(); }, false},
        {"the output chosen", [](Document& d) { d.setOutput(CommandsOutput::Handler); }, true},
        {"and chosen back", [](Document& d) { d.setOutput(CommandsOutput::Lines); }, false},
        {"the same marks again", [](Document& d) { d.setMarks("A", {1, 0, 0, 0}, "a"); }, false},
        {"a project that cannot be written", [&](Document& d) {
             d.setMarks("A", {0, 1, 0, 0}, "a");
             d.saveProject(scratch.path("missing/p.dwkp"));
         }, true},
        {"the same form imported again", [&](Document& d) {
             d.saveProject(scratch.path("saved.dwkp"));
             d.importForm(scratch.path("a.pbf"));
         }, true},
    };
    Document doc;
    for (const Step& step : steps) {
        step.act(doc);
        EXPECT_EQ(doc.unsaved(), step.unsaved) << step.what;
    }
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

    using Outcome = FormReadAgain::Outcome;
    struct Change {
        const char* what;
        std::function<void()> make;
        Outcome outcome;
        FormRead read;
        QString marked;  // after the reading
    };
    const QByteArray whole = Form({"A", "B", "C"});
    const Change changes[] = {
        {"renamed over it, one gadget more",
         [&] {
             WriteBytes(scratch.path(".f.pbf.new"), whole);
             std::filesystem::rename(scratch.path(".f.pbf.new").toStdString(), form.toStdString());
         },
         Outcome::Read, FormRead::Read, "A:0000 B:0011 C:0000"},
        {"written in place, one gadget less", [&] { WriteBytes(form, Form({"B", "C"})); }, Outcome::Read,
         FormRead::Read, "B:0011 C:0000"},
        {"cut short", [&] { WriteBytes(form, whole.left(whole.indexOf("C = "))); }, Outcome::Cut, FormRead::Unfinished,
         "B:0011 C:0000"},
        {"whole again", [&] { WriteBytes(form, whole); }, Outcome::Read, FormRead::Read, "A:0000 B:0011 C:0000"},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(form)); }, Outcome::Failed, FormRead::Missing,
         "A:0000 B:0011 C:0000"},
        {"no form any more", [&] { WriteBytes(form, "A = ButtonGadget(#PB_Any, 1, 2, 3, 4, \"\")\r\n"); },
         Outcome::Failed, FormRead::NotAForm, "A:0000 B:0011 C:0000"},
        {"back, with B only", [&] { WriteBytes(form, Form({"B"})); }, Outcome::Read, FormRead::Read, "B:0011"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        disk.clear();
        change.make();
        ASSERT_TRUE(WaitFor([&] { return disk.count() > 0; }, 1000)) << "within a second";
        const FormReadAgain again = doc.readFormAgain();
        EXPECT_EQ(again.outcome, change.outcome);
        EXPECT_EQ(again.read, change.read);
        EXPECT_EQ(again.path, form);
        EXPECT_EQ(Marked(doc), change.marked);
    }
}

// A save in progress may leave a form without a gadget for a moment: the
// loaded form and its marks stay until gadgets are there again.
TEST(Document, AFormWithoutAGadgetOnDiskLeavesTheLoadedOne) {
    App();
    Scratch scratch;
    const QString form = scratch.path("f.pbf");
    const QByteArray whole = Form({"A", "B"});
    using Outcome = FormReadAgain::Outcome;
    const struct {
        const char* what;
        QByteArray bytes;
        Outcome outcome;
        FormRead read;
    } cases[] = {
        {"the header alone", "; Form Designer for Purebasic - 5.22\r\n", Outcome::NoGadgets, FormRead::Read},
        {"a procedure without gadgets", whole.left(whole.indexOf("  A = ")) + "EndProcedure\r\n", Outcome::NoGadgets,
         FormRead::Read},
        {"an empty file", "", Outcome::Failed, FormRead::NotAForm},
        {"cut in the first gadget line", whole.left(whole.indexOf("  A = ") + 8), Outcome::Cut, FormRead::Unfinished},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(form, whole);
        Document doc;
        ASSERT_EQ(doc.importForm(form), FormRead::Read);
        doc.setMarks("B", {0, 1, 0, 0}, "b");
        const QStringList before = Everything(doc);
        WriteBytes(form, c.bytes);
        const FormReadAgain again = doc.readFormAgain();
        EXPECT_EQ(again.outcome, c.outcome);
        EXPECT_EQ(again.read, c.read);
        EXPECT_EQ(Everything(doc), before);
        WriteBytes(form, whole);
        EXPECT_EQ(doc.readFormAgain().outcome, Outcome::Read);
        EXPECT_EQ(Marked(doc), "A:0000 B:0100");
    }
}

// Marks belong to names: a gadget that leaves the form and comes back finds
// its marks again, also one marked or unmarked by a step taken back or done
// again while it was away, and names in two cases keep sharing theirs.
TEST(Document, AGadgetThatLeavesAndComesBackFindsItsMarks) {
    App();
    Scratch scratch;
    const QString form = scratch.path("f.pbf");
    WriteBytes(form, Form({"A", "B", "b"}));
    Document doc;
    ASSERT_EQ(doc.importForm(form), FormRead::Read);
    doc.setMarks("b", {0, 1, 0, 0}, "b");
    doc.setMarks("A", {1, 0, 0, 0}, "a");
    EXPECT_EQ(Marked(doc), "A:1000 B:0100 b:0100");

    const struct {
        const char* what;
        QStringList gadgets;
        std::function<void()> meanwhile;
        QString marked;
    } steps[] = {
        {"b and A leave", {"B"}, [] {}, "B:0100"},
        {"b comes back", {"B", "b"}, [] {}, "B:0100 b:0100"},
        {"A's step taken back while A is away", {"B", "b"}, [&] { doc.undo(); }, "B:0100 b:0100"},
        {"A comes back unmarked", {"A", "B", "b"}, [] {}, "A:0000 B:0100 b:0100"},
        {"A leaves, its step done again", {"B"}, [&] { doc.redo(); }, "B:0100"},
        {"A comes back marked", {"b", "A"}, [] {}, "b:0100 A:1000"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        WriteBytes(form, Form(step.gadgets));
        ASSERT_EQ(doc.readFormAgain().outcome, FormReadAgain::Outcome::Read);
        step.meanwhile();
        EXPECT_EQ(Marked(doc), step.marked);
    }
    // The project saved now keeps what the form has.
    ASSERT_EQ(doc.saveProject(scratch.path("p.dwkp")), platform::WriteProblem::None);
    const QByteArray saved = test::ReadBytes(scratch.path("p.dwkp"));
    EXPECT_TRUE(saved.contains("[b]\r\nx = 0\r\ny = 1\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("[A]\r\nx = 1\r\n")) << saved.toStdString();
}

// The folder removed and made anew, with the form in it: the watch finds the
// new folder and the form is read again, its marks on it.
TEST(Document, TheFormsFolderRemovedAndMadeAnewIsFollowed) {
    App();
    Scratch scratch;
    const QString folder = scratch.path("forms");
    const QString form = folder + "/f.pbf";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteBytes(form, Form({"A", "B"}));
    Document doc;
    QSignalSpy disk(&doc, &Document::formChangedOnDisk);
    ASSERT_EQ(doc.importForm(form), FormRead::Read);
    doc.setMarks("B", {0, 0, 1, 1}, "b");

    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(WaitFor([&] { return disk.count() > 0; }, 2000)) << "the form's going is seen";
    EXPECT_EQ(doc.readFormAgain().read, FormRead::Missing);
    disk.clear();
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteBytes(form, Form({"A", "B", "C"}));
    ASSERT_TRUE(WaitFor([&] { return disk.count() > 0; }, 2000)) << "within two seconds";
    EXPECT_EQ(doc.readFormAgain().outcome, FormReadAgain::Outcome::Read);
    EXPECT_EQ(Marked(doc), "A:0000 B:0011 C:0000");
    // And it is followed on from there.
    disk.clear();
    WriteBytes(form, Form({"B"}));
    ASSERT_TRUE(WaitFor([&] { return disk.count() > 0; }, 2000));
    EXPECT_EQ(doc.readFormAgain().outcome, FormReadAgain::Outcome::Read);
    EXPECT_EQ(Marked(doc), "B:0011");
}

} // namespace
} // namespace dw
