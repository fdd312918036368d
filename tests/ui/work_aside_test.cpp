// The window's long work runs beside its thread: the suggestion, the form read
// again after a change on disk, and the saves. The window answers at once on a
// form of 20,000 gadgets, the result arrives and is taken, and a result that
// the user or the disk overtook never overwrites what is loaded now.
#include "assistant/size_handler_file.h"
#include "user/texts.h"

#include "support/files.h"
#include "support/messages.h"
#include "support/running_tool.h"
#include "support/strewn_form.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace dw;
using test::DataFile;
using test::RunningTool;

namespace {

// A form as large as the window must stay quick on.
constexpr int kLargeForm = 20000;
// How long the work aside may take on the large form under the sanitizers.
constexpr int kAsideMs = 600000;

// Each gadget's name and marks, in list order.
QString Marked(const Form& form) {
    QStringList all;
    for (const GadgetRecord& r : form.records)
        all << QStringLiteral("%1:%2%3%4%5").arg(r.name).arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
    return all.join(u' ');
}

// The marks the suggestion gives the document as it is now, taken at once on
// a document of its own: what the window's, found aside, must come to.
QString SuggestedNow(const Document& doc) {
    Document reference;
    reference.adopt(Form(doc.form()), doc.formPath());
    reference.suggestMarks(QString());
    return Marked(reference.form());
}

struct AsideTool : RunningTool {
    QStatusBar* status() { return w().statusBar(); }
    QAction* suggest() { return w().action(Operation::SuggestMarks); }
    // How long the window's thread was held by what the user did.
    static qint64 heldFor(const std::function<void()>& act) {
        QElapsedTimer clock;
        clock.start();
        act();
        return clock.elapsed();
    }
    // The document read again as the form's watch reports a change on disk.
    void formChangedOnDisk() { emit doc.formChangedOnDisk(); }
};

// Where the include written on the test's thread goes: a folder of its own,
// since the include names its own file.
QString ReferenceBeside(const test::Scratch& scratch, const QString& name) {
    QDir(scratch.folder()).mkpath(QStringLiteral("reference"));
    return scratch.path(QStringLiteral("reference/") + name);
}

// Times a piece of work on the test's own thread.
qint64 Timed(const std::function<void()>& work) {
    return AsideTool::heldFor(work);
}

} // namespace

class WorkAsideTest : public QObject {
    Q_OBJECT

private slots:
    // The suggestion on a large form: the window answers at once, the status
    // line says it is being found and it cannot be asked for twice; it comes
    // as one step, the same as one found on the window's thread.
    void theSuggestionIsFoundAsideOfTheWindow() {
        AsideTool t;
        test::Scratch scratch;
        test::WriteBytes(scratch.path("large.pbf"), test::StrewnForm(kLargeForm));
        t.importForm(scratch.path("large.pbf"));
        QCOMPARE(t.form.records.size(), kLargeForm);
        const QString before = Marked(t.form);

        // The window is back while the work runs on: its end, the marks taken, has not come.
        const qint64 heldMs = t.heldFor([&] { t.suggest()->trigger(); });
        QCOMPARE(t.status()->currentMessage(), texts::Tr(texts::kComputing));
        QVERIFY(!t.suggest()->isEnabled());
        QCOMPARE(Marked(t.form), before);
        // Found on this thread meanwhile, as the window found it before: the two run side by side.
        QString expected;
        const qint64 foundMs = Timed([&] { expected = SuggestedNow(t.doc); });
        qInfo("the window answered in %lld ms; the suggestion takes %lld ms", heldMs, foundMs);

        QTRY_VERIFY_WITH_TIMEOUT(t.suggest()->isEnabled(), kAsideMs);
        QCOMPARE(Marked(t.form), expected);
        QVERIFY(expected != before);
        QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Vorschlag"));
        QVERIFY(t.status()->currentMessage().isEmpty());
        QVERIFY(t.user.messages().isEmpty());
    }

    // What changes while the suggestion is being found makes it another one:
    // the result that no longer fits is not taken, the suggestion is found
    // again, and the user's click ends in one step that fits what is loaded.
    // Each change comes before the window's thread could take any result.
    void aSuggestionOvertakenByAChangeFitsTheNewState() {
        struct Case {
            const char* what;
            std::function<void(AsideTool&, test::Scratch&)> first;      // before the suggestion is asked for
            std::function<void(AsideTool&, test::Scratch&)> meanwhile;  // right after
            const char* listMarks;  // QueueList's marks at the end: its suggestion is 0011
        };
        const auto tickListX = [](AsideTool& t, test::Scratch&) {
            t.clickRow(0);
            t.click(Source::CheckXPos);
        };
        const Case cases[] = {
            {"nothing", nullptr, nullptr, "0011"},
            // Taken as found, the user's x would be overwritten. The row is chosen
            // first: choosing it lets the view lay out, which would hand over a
            // suggestion already found before the box is ticked.
            {"a box ticked", [](AsideTool& t, test::Scratch&) { t.clickRow(0); },
             [](AsideTool& t, test::Scratch&) { t.click(Source::CheckXPos); }, "1000"},
            // Taken as found, the list would keep no mark: the x it had was undone.
            {"a step undone", tickListX,
             [](AsideTool& t, test::Scratch&) { QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier); }, "0011"},
            {"a project loaded",
             nullptr,
             [](AsideTool& t, test::Scratch& scratch) {
                 test::WriteBytes(scratch.path("q.dwkp"),
                                  "[Pfad]\r\nForm Datei = q.pbf\r\n[QueueList]\r\nx = 1\r\n[StartButton]\r\ny = 1\r\n");
                 t.user.openAnswers.push_back(scratch.path("q.dwkp"));
                 if (t.doc.unsaved())
                     t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
                 t.click(Source::ButtonLoadProject);
             },
             "1000"},
            // The form on disk without its first button, taken as the window takes a read.
            {"the form read again",
             nullptr,
             [](AsideTool& t, test::Scratch& scratch) {
                 QByteArray bytes = test::ReadBytes(scratch.path("q.pbf"));
                 const qsizetype start = bytes.indexOf("  StartButton =");
                 bytes.remove(start, bytes.indexOf('\n', start) + 1 - start);
                 test::WriteBytes(scratch.path("q.pbf"), bytes);
                 QCOMPARE(t.doc.readFormAgain().outcome, FormReadAgain::Outcome::Read);
             },
             "0011"},
        };
        for (const Case& c : cases) {
            AsideTool t;
            test::Scratch scratch;
            QVERIFY(QFile::copy(DataFile("forms/queue_window_unlocked.pbf"), scratch.path("q.pbf")));
            t.importForm(scratch.path("q.pbf"));
            if (c.first)
                c.first(t, scratch);
            t.suggest()->trigger();
            if (c.meanwhile)
                c.meanwhile(t, scratch);
            const QString changed = Marked(t.form);
            const QString expected = SuggestedNow(t.doc);
            QVERIFY2(t.settled(), c.what);
            QVERIFY2(Marked(t.form) == expected, qPrintable(QString::fromUtf8(c.what) + u' ' + Marked(t.form)));
            QVERIFY2(Marked(t.form).startsWith(QStringLiteral("QueueList:") + QString::fromUtf8(c.listMarks)), c.what);
            QVERIFY2(t.status()->currentMessage().isEmpty() || QString::fromUtf8(c.what) == "the form read again", c.what);
            // One step, on top of the change.
            QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Vorschlag"));
            QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(Marked(t.form) == changed, c.what);
            QVERIFY2(t.user.messages().isEmpty(), c.what);
        }
    }

    // A large form changed on disk: the window answers at once, the form read
    // aside is taken with the marks by name, the chosen gadget's row and the
    // status line as before.
    void aFormChangedOnDiskIsReadAsideOfTheWindow() {
        AsideTool t;
        test::Scratch scratch;
        const QString path = scratch.path("large.pbf");
        QByteArray bytes = test::StrewnForm(kLargeForm);
        test::WriteBytes(path, bytes);
        t.importForm(path);
        t.clickRow(2);
        t.click(Source::CheckWidth);
        // A new gadget first: every other row moves down one.
        bytes.insert(bytes.indexOf("  Gadget_0 ="), "  Extra = ButtonGadget(#PB_Any, 5, 5, 50, 20, \"\")\r\n");
        test::WriteBytes(path, bytes);

        // The watch reports the change as well, later: its read finds nothing new.
        QStringList said;
        QObject::connect(t.status(), &QStatusBar::messageChanged, [&](const QString& text) { said << text; });
        const qint64 heldMs = t.heldFor([&] { t.formChangedOnDisk(); });
        QCOMPARE(t.form.records.size(), kLargeForm);
        const qint64 readMs = Timed([&] { ImportFormFile(path); });
        qInfo("the window answered in %lld ms; the read takes %lld ms", heldMs, readMs);

        QTRY_VERIFY_WITH_TIMEOUT(said.contains(QStringLiteral("Form neu eingelesen: large.pbf (1 neu, 0 weg)")), kAsideMs);
        QCOMPARE(t.form.records.size(), kLargeForm + 1);
        QCOMPARE(t.form.records[0].name, QStringLiteral("Extra"));
        QCOMPARE(t.w().selectedRow(), 3);
        QCOMPARE(t.boxes(), QStringLiteral("0010"));
        QCOMPARE(t.form.records[3].marks[2], 1);
        QVERIFY(t.user.messages().isEmpty());
    }

    // Two changes on disk in a row: the read of the first, still running when
    // the second is reported, is never taken; the document ends with the second.
    void onlyTheNewestReadOfTheFormIsTaken() {
        AsideTool t;
        test::Scratch scratch;
        const QString path = scratch.path("f.pbf");
        const QByteArray large = test::StrewnForm(kLargeForm);
        test::WriteBytes(path, large);
        t.importForm(path);
        std::vector<qsizetype> taken;
        QObject::connect(&t.doc, &Document::changed, [&](ToolChange change) {
            if (change == ToolChange::Records)
                taken.push_back(t.form.records.size());
        });
        QStringList said;
        QObject::connect(t.status(), &QStatusBar::messageChanged, [&](const QString& text) { said << text; });

        QByteArray more = large;
        more.insert(more.indexOf("EndProcedure"), "  Extra = ButtonGadget(#PB_Any, 5, 5, 50, 20, \"\")\r\n");
        test::WriteBytes(path, more);
        t.formChangedOnDisk();
        // The first three gadgets alone.
        QByteArray few = large.left(large.indexOf("  Gadget_3 =")) + "EndProcedure\r\n";
        test::WriteBytes(path, few);
        t.formChangedOnDisk();

        QTRY_COMPARE_WITH_TIMEOUT(t.form.records.size(), 3, kAsideMs);
        QCOMPARE(said.value(0), QStringLiteral("Form neu eingelesen: f.pbf (0 neu, %1 weg)").arg(kLargeForm - 3));
        // The watch reports the same change once more, later: that read finds nothing new.
        QTest::qWait(1000);
        for (qsizetype size : taken)
            QCOMPARE(size, 3);
        for (const QString& text : said.mid(1))
            QVERIFY2(text.isEmpty() || text == QStringLiteral("Form neu eingelesen: f.pbf (0 neu, 0 weg)"),
                     qPrintable(text));
    }

    // Another form imported while the one before is read again: that read
    // says nothing about the form now loaded and is dropped.
    void aReadOfAFormNoLongerLoadedIsDropped() {
        AsideTool t;
        test::Scratch scratch;
        const QString path = scratch.path("f.pbf");
        QVERIFY(QFile::copy(DataFile("forms/queue_window_unlocked.pbf"), path));
        t.importForm(path);
        QStringList said;
        QObject::connect(t.status(), &QStatusBar::messageChanged, [&](const QString& text) { said << text; });
        t.formChangedOnDisk();
        t.importForm(DataFile("forms/designer_layout.pbf"));
        // Long enough for the read of six gadgets to be done and handed over.
        QTest::qWait(500);
        QCOMPARE(t.doc.formPath(), DataFile("forms/designer_layout.pbf"));
        QCOMPARE(t.form.records.size(), 4);
        QCOMPARE(t.form.records[0].name, QStringLiteral("OkButton"));
        QCOMPARE(said, QStringList());
    }

    // The size handler of a large form: its smallest size takes long, but
    // "Speichern" answers at once, the status line says the file is being
    // written, and the file comes out as one written on the window's thread.
    void theSizeHandlerIsWrittenAsideOfTheWindow() {
        AsideTool t;
        test::Scratch scratch;
        test::WriteBytes(scratch.path("large.pbf"), test::StrewnForm(kLargeForm));
        t.importForm(scratch.path("large.pbf"));
        t.doc.setOutput(CommandsOutput::Handler);
        t.click(Source::CheckSaveCommands);
        const QString path = scratch.path("large_resize.pbi");
        t.user.saveAnswers.push_back(path);

        const qint64 heldMs = t.heldFor([&] { t.click(Source::ButtonSave); });
        QVERIFY(t.app.saving());
        QCOMPARE(t.status()->currentMessage(), texts::Tr(texts::kSaving));
        const QString reference = ReferenceBeside(scratch, "large_resize.pbi");
        const qint64 writeMs = Timed([&] {
            QCOMPARE(WriteSizeHandlerFile(t.form, t.doc.formPath(), t.doc.projectPath(), reference),
                     platform::WriteProblem::None);
        });
        qInfo("the window answered in %lld ms; the include takes %lld ms", heldMs, writeMs);

        QVERIFY(t.settled(kAsideMs));
        QCOMPARE(test::ReadBytes(path), test::ReadBytes(reference));
        QVERIFY(t.status()->currentMessage().isEmpty());
        QVERIFY(t.user.messages().isEmpty());
    }

    // Saves asked for while others are still being written: each is written,
    // in the order asked, with the marks it was asked with; none overtakes or
    // drops another, and a failure is told.
    void everySaveIsWrittenInTheOrderAsked() {
        AsideTool t;
        test::Scratch scratch;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.click(Source::CheckSaveCommands);
        const QString first = scratch.path("first.txt");
        const QString second = scratch.path("second.txt");
        const QString nowhere = scratch.path("missing/third.txt");
        const QByteArray unmarked = "ResizeGadget(OkButton,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)\r\n";
        const QByteArray yMarked = "ResizeGadget(OkButton,#PB_Ignore,WindowHeight(MainWin)-85+25,#PB_Ignore,#PB_Ignore)\r\n";
        t.user.saveAnswers = {first, second, first, nowhere};
        t.user.yesNoAnswers = {true};  // first.txt may be written already when it is chosen again
        t.click(Source::ButtonSave);  // first.txt, nothing marked
        t.clickRow(0);
        t.click(Source::CheckYPos);
        t.click(Source::ButtonSave);  // second.txt, OkButton's y marked
        t.click(Source::ButtonSave);  // first.txt again, after the first save of it
        t.click(Source::ButtonSave);  // a folder that is not there
        QVERIFY(t.app.saving());
        QCOMPARE(t.status()->currentMessage(), texts::Tr(texts::kSaving));
        QVERIFY(t.settled());
        QVERIFY(t.user.saveAnswers.empty());
        QVERIFY(test::ReadBytes(first).startsWith(yMarked));
        QVERIFY(test::ReadBytes(second).startsWith(yMarked));
        QVERIFY(!test::ReadBytes(first).contains(unmarked));
        QCOMPARE(t.user.messages(),
                 QStringList{test::Logged(texts::kErrorTitle, texts::WriteFailed(nowhere, texts::kMissingFolder))});
        QVERIFY(t.status()->currentMessage().isEmpty());
    }

    // Quitting while a file is still being written: the tool ends only once
    // it is written, and tells a failure first; meanwhile it takes nothing
    // else the user asks for.
    void quittingWaitsForTheFilesBeingWritten() {
        AsideTool t;
        test::Scratch scratch;
        test::WriteBytes(scratch.path("large.pbf"), test::StrewnForm(kLargeForm / 4));
        t.importForm(scratch.path("large.pbf"));
        t.doc.setOutput(CommandsOutput::Handler);
        t.click(Source::CheckSaveCommands);
        const QString path = scratch.path("large_resize.pbi");
        const QString nowhere = scratch.path("missing/large_resize.pbi");
        t.user.saveAnswers = {path, nowhere};
        QObject::connect(&t.app, &Application::ended, [&] { t.user.log << QStringLiteral("ended"); });
        t.click(Source::ButtonSave);
        t.click(Source::ButtonSave);
        t.user.unsavedAnswers = {UnsavedAnswer::Discard};
        t.click(Source::ButtonQuit);
        QCOMPARE(t.ends, 0);
        QVERIFY(t.w().isVisible());
        QCOMPARE(t.status()->currentMessage(), texts::Tr(texts::kSaving));
        t.user.openAnswers = {DataFile("forms/designer_layout.pbf")};
        t.click(Source::ButtonImportForm);
        QCOMPARE(t.user.openAnswers.size(), std::size_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(t.ends, 1, kAsideMs);
        QCOMPARE(t.user.log.mid(t.user.log.size() - 2),
                 (QStringList{test::Logged(texts::kErrorTitle, texts::WriteFailed(nowhere, texts::kMissingFolder)),
                              QStringLiteral("ended")}));
        const QString reference = ReferenceBeside(scratch, "large_resize.pbi");
        QCOMPARE(WriteSizeHandlerFile(t.form, t.doc.formPath(), t.doc.projectPath(), reference),
                 platform::WriteProblem::None);
        QCOMPARE(test::ReadBytes(path), test::ReadBytes(reference));
    }

    // The tool taken down while a file is still being written (its window
    // gone without the question): the file is still written whole.
    void aFileBeingWrittenOutlivesTheWindow() {
        test::Scratch scratch;
        test::WriteBytes(scratch.path("large.pbf"), test::StrewnForm(kLargeForm / 4));
        const QString path = scratch.path("large_resize.pbi");
        const QString reference = ReferenceBeside(scratch, "large_resize.pbi");
        {
            AsideTool t;
            t.importForm(scratch.path("large.pbf"));
            t.doc.setOutput(CommandsOutput::Handler);
            QCOMPARE(WriteSizeHandlerFile(t.form, t.doc.formPath(), t.doc.projectPath(), reference),
                     platform::WriteProblem::None);
            t.click(Source::CheckSaveCommands);
            t.user.saveAnswers = {path};
            t.click(Source::ButtonSave);
            QVERIFY(t.app.saving());
        }
        QCOMPARE(test::ReadBytes(path), test::ReadBytes(reference));
    }
};

QTEST_MAIN(WorkAsideTest)
#include "work_aside_test.moc"
