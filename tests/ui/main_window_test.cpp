#include "user/texts.h"
#include "cli/command_line.h"
#include "cli/run_headless.h"
#include "ui/application.h"
#include "user/display_text.h"
#include "ui/preview_link.h"
#include "ui/help/info_window.h"
#include "ui/main_window_layout.h"
#include "ui/qt_user_seam.h"
#include "user/language.h"

#include "support/files.h"
#include "support/running_tool.h"
#include "support/scripted_user.h"

#include <QAccessible>
#include <filesystem>
#include <functional>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace dw;

namespace {

// The window's own dialogs and boxes, owned by the main window.
struct WindowDialogs : QtUserSeam {
    explicit WindowDialogs(QWidget* owner) { setOwner(owner); }
};


using test::RunningTool;

// A screen reader names each kind choice, and the list it opens, by what it
// chooses, and reads the chosen kind as its value. Qt by itself names a combo
// box on Linux by its value, so four choices would all be read as "fest".
void CheckKindChoiceNames(MainWindow& w, const std::array<const char*, 4>& names, const char* value) {
    const Source kinds[] = {Source::KindXPos, Source::KindYPos, Source::KindWidth, Source::KindHeight};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* choice = qobject_cast<QComboBox*>(w.control(kinds[i]));
        QVERIFY(choice);
        const QString name = QString::fromUtf8(names[i]);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(choice);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), name);
        QCOMPARE(box->text(QAccessible::Value), QString::fromUtf8(value));
        QCOMPARE(box->childCount(), 1);
        QCOMPARE(box->child(0)->object(), choice->view());
        QCOMPARE(box->indexOfChild(box->child(0)), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(choice->view())->text(QAccessible::Name), name);
    }
}

// Answers the next modal dialog by typing over its focused field (a file name
// in the folder the dialog shows) and pressing Return, as a user at the
// keyboard would. Waits for the dialog to come up.
void TypeIntoNextDialog(const QString& text, int triesLeft = 100) {
    QTimer::singleShot(20, [text, triesLeft] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->focusWidget()) {
            if (triesLeft > 0)
                TypeIntoNextDialog(text, triesLeft - 1);
            return;
        }
        QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->focusWidget(), text);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
}

// As TypeIntoNextDialog, for a text no key gives: put into the field at once.
void PasteIntoNextDialog(const QString& text, int triesLeft = 100) {
    QTimer::singleShot(20, [text, triesLeft] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* field = dialog ? qobject_cast<QLineEdit*>(dialog->focusWidget()) : nullptr;
        if (!field) {
            if (triesLeft > 0)
                PasteIntoNextDialog(text, triesLeft - 1);
            return;
        }
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Reads and closes the next message box once it has been drawn; its text
// lands in text. Waits for the box to come up.
void CloseNextMessageBox(QString* text, int triesLeft = 100) {
    QTimer::singleShot(20, [text, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                CloseNextMessageBox(text, triesLeft - 1);
            return;
        }
        box->grab();  // lays out and draws its text
        *text = box->text();
        box->accept();
    });
}

// Reads the buttons of the next message box and presses the one of this role
// (Esc for NoButton). Waits for the box.
void AnswerNextMessageBox(QMessageBox::StandardButton which, QStringList* buttons, int triesLeft = 100) {
    QTimer::singleShot(20, [which, buttons, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                AnswerNextMessageBox(which, buttons, triesLeft - 1);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            *buttons << button->text();
        if (which == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(which)->click();
    });
}

// Presses Tab (or Shift+Tab) until target has the focus; false when it never comes.
bool TabTo(QWidget* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : target->window(), Qt::Key_Tab, modifiers);
    }
    return QApplication::focusWidget() == target;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheTableOfControls() {
        RunningTool t;
        // "[*]" is where the platform shows unsaved work; nothing is loaded yet.
        QCOMPARE(t.w().windowTitle(), QStringLiteral("Dehnwerk 0.6beta[*]"));
        QVERIFY(!t.w().isWindowModified());
        QCOMPARE(t.w().centralWidget()->minimumSize(), QSize(980, 600));
        const auto& table = MainWindowControls();
        const int shift = t.w().layoutHeight() - kDesignedHeight;  // the menu bar line the minimum adds
        for (std::size_t i = 0; i < table.size(); ++i) {
            QRect expected = AnchoredGeometry(table[i], table[i].designed, t.w().layoutWidth(), t.w().layoutHeight());
            QCOMPARE(t.w().controlAt(i)->geometry(), expected);
            if (table[i].y.base == Anchor::Keep)
                QCOMPARE(expected.y(), table[i].designed.y());
            else
                QCOMPARE(expected.y(), table[i].designed.y() + shift);
            QCOMPARE(t.w().controlAt(i)->toolTip(), table[i].toolTip.toString());
        }
        // Creation order is the Tab order.
        QWidget* focus = t.w().control(Source::ButtonXY);
        QCOMPARE(focus->nextInFocusChain(), t.w().control(Source::ButtonSize));
        QCOMPARE(t.check(Source::CheckXPos)->accessibleName(), QStringLiteral("xPos dynamisch"));
        QCOMPARE(t.check(Source::CheckSaveCommands)->accessibleName(), QStringLiteral("Resize Befehle speichern"));
        QCOMPARE(t.w().menuItem(2)->text(), QStringLiteral("Form Datei importiern"));
        QCOMPARE(t.w().gadgetList()->horizontalHeader()->sectionSize(1), 200);
        QCOMPARE(t.w().gadgetList()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Hoehe"));
    }

    // The menus as the user reads them: each item's text in its place, the
    // separators ("-") between groups, and the keys that start it.
    void theMenusHoldTheirItemsInOrderWithTheirKeys() {
        RunningTool t;
        QStringList shown;
        for (QAction* title : t.w().menuBar()->actions()) {
            shown << QStringLiteral("[") + title->text() + QStringLiteral("]");
            for (QAction* item : title->menu()->actions()) {
                QString line = item->isSeparator() ? QStringLiteral("-") : item->text();
                for (const QKeySequence& keys : item->shortcuts())
                    line += QStringLiteral(" | ") + keys.toString(QKeySequence::PortableText);
                if (item->shortcutContext() == Qt::ApplicationShortcut)
                    line += QStringLiteral(" (everywhere)");
                shown << line;
            }
        }
        const QStringList expected = {
            "[&Projekt]", "Projekt laden | Ctrl+Shift+O", "Projekt speichern | Ctrl+S", "-",
            "Form Datei importiern | Ctrl+O", "-", "Resize Befehle speichern | Ctrl+Shift+S", "-",
            "Markierungen vorschlagen", "Rückgängig | Ctrl+Z (everywhere)",
            "Wiederholen | Ctrl+Shift+Z | Ctrl+Y (everywhere)", "[&Hilfe]", "Über",
            "Anleitung | " + QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::PortableText),
        };
        QCOMPARE(shown, expected);
        QCOMPARE(t.w().menuItem(6)->toolTip(), texts::Tr(texts::kTipSuggestMarks));
    }

    void followsTheWindowSizeByTheAnchorTable() {
        RunningTool t;
        std::vector<QRect> before;
        for (std::size_t i = 0; i < MainWindowControls().size(); ++i)
            before.push_back(t.w().controlAt(i)->geometry());
        t.w().resize(t.w().width() + 200, t.w().height() + 100);
        QTRY_COMPARE(t.w().layoutWidth(), 980 + 200);
        const QSet<Source> widened = {Source::GadgetList};
        const QSet<Source> movedRight = {Source::ButtonQuit, Source::ButtonPreview, Source::ButtonLoadProject,
                                         Source::ButtonImportForm};
        const auto& table = MainWindowControls();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const QRect now = t.w().controlAt(i)->geometry();
            const QRect was = before[i];
            const bool grows = table[i].width.base == Anchor::FromWidth;
            const bool follows = table[i].x.base == Anchor::FromWidth;
            QCOMPARE(now.width() - was.width(), grows ? 200 : 0);
            QCOMPARE(now.x() - was.x(), follows ? 200 : 0);
            if (table[i].id == Source::GadgetList) {
                QCOMPARE(now.height() - was.height(), 100);
                QCOMPARE(now.y(), was.y());
            } else {
                QCOMPARE(now.height(), was.height());
                QCOMPARE(now.y() - was.y(), 100);
            }
            if (widened.contains(table[i].id) || movedRight.contains(table[i].id))
                QVERIFY(grows || follows);
        }
        // The frames and path lines of the table follow too: FrameInfo and both lines widen.
        QCOMPARE(t.w().formFileLine()->width(), 930 + 200);
        // It cannot get smaller than the minimum.
        t.w().resize(100, 100);
        QTRY_VERIFY(t.w().centralWidget()->width() >= 980);
        QVERIFY(t.w().centralWidget()->height() >= 600);
    }

    // Quitting asks only when marks would be lost, and "Speichern" writes the
    // project before the tool ends.
    void quitAsksOnlyWhenMarksWouldBeLost() {
        test::Scratch scratch;
        const QString project = scratch.path("p.dwkp");
        const QString question = "unsaved Achtung!|" + texts::Tr(texts::kUnsavedMarks);
        {
            // A project of designer_layout.pbf with one mark, saved by the tool itself.
            RunningTool t;
            t.importForm(test::DataFile("forms/designer_layout.pbf"));
            t.clickRow(1);
            t.click(Source::CheckXPos);
            t.user.saveAnswers.push_back(project);
            t.w().menuItem(1)->trigger();
            QVERIFY(QFile::exists(project));
        }
        struct Case {
            const char* what;
            std::function<void(RunningTool&)> before;
            std::deque<UnsavedAnswer> answers;
            bool asked;
            int ends;
        };
        const auto load = [&project](RunningTool& t) {
            t.user.openAnswers.push_back(project);
            t.click(Source::ButtonLoadProject);
        };
        const auto loadAndChange = [&load](RunningTool& t) {
            load(t);
            t.clickRow(0);
            t.click(Source::CheckHeight);
        };
        const Case cases[] = {
            {"nothing loaded", [](RunningTool&) {}, {}, false, 1},
            {"a project loaded, unchanged", load, {}, false, 1},
            {"a form imported, never saved: cancel",
             [](RunningTool& t) { t.importForm(test::DataFile("forms/designer_layout.pbf")); },
             {UnsavedAnswer::Cancel}, true, 0},
            {"a changed project: discard", loadAndChange, {UnsavedAnswer::Discard}, true, 1},
            {"a changed project: cancel", loadAndChange, {UnsavedAnswer::Cancel}, true, 0},
            {"a change taken back", [&loadAndChange](RunningTool& t) {
                 loadAndChange(t);
                 t.w().menuItem(7)->trigger();
             }, {}, false, 1},
            {"the output choice changed", [&load](RunningTool& t) {
                 load(t);
                 t.click(Source::CheckSaveCommands);
                 auto* choice = t.w().outputChoice();
                 choice->setFocus();
                 QTest::keyClick(choice, Qt::Key_Down);
             }, {UnsavedAnswer::Cancel}, true, 0},
        };
        for (const Case& c : cases) {
            RunningTool t;
            c.before(t);
            QCOMPARE(t.w().isWindowModified(), c.asked);
            t.user.log.clear();
            t.user.unsavedAnswers = c.answers;
            t.click(Source::ButtonQuit);
            QVERIFY2(t.user.log.filter("unsaved").size() == (c.asked ? 1 : 0), c.what);
            QVERIFY2(!t.user.log.contains("UNSCRIPTED QUESTION"), c.what);
            QVERIFY2(t.ends == c.ends, c.what);
            if (c.ends == 0)
                QVERIFY2(t.w().isVisible() && t.form.records.size() == 4, c.what);
        }

        // "Speichern" on the close box writes the project to its own path, then the tool ends.
        RunningTool t;
        loadAndChange(t);
        QByteArray atEnd;
        QObject::connect(&t.app, &Application::ended, [&] { atEnd = test::ReadBytes(project); });
        t.user.unsavedAnswers = {UnsavedAnswer::Save};
        t.user.log.clear();
        t.w().close();
        QCOMPARE(t.ends, 1);
        QCOMPARE(t.user.log.first(), question);
        QVERIFY2(t.user.log.filter("save ").isEmpty(), "the project's own path, no dialog");
        QVERIFY(atEnd.contains("hoehe = 1"));
        QCOMPARE(t.user.log.last(), "status " + texts::Written("p.dwkp"));

        // With no project yet, "Speichern" asks where; cancelling that keeps the tool open.
        RunningTool fresh;
        fresh.importForm(test::DataFile("forms/designer_layout.pbf"));
        fresh.user.unsavedAnswers = {UnsavedAnswer::Save};
        fresh.user.saveAnswers = {QString()};
        fresh.click(Source::ButtonQuit);
        QCOMPARE(fresh.ends, 0);
        QVERIFY(fresh.user.log.contains("save " + texts::Tr(texts::kSaveProjectTitle)));
    }

    // A menu item and the button of the same operation start the same thing;
    // each control starts its own.
    void everyMenuItemAndButtonStartsItsOperation() {
        struct Case {
            const char* what;
            std::function<void(RunningTool&)> act;
            QString firstEffect;  // the first line the user's script saw
        };
        const QString load = QStringLiteral("open Projektdatei auswählen");
        const QString import = QStringLiteral("open FormDesinger Datei laden");
        const QString unsaved = "unsaved Achtung!|" + texts::Tr(texts::kUnsavedMarks);
        const Case cases[] = {
            {"menu 0", [](RunningTool& t) { t.w().menuItem(0)->trigger(); }, load},
            {"Projekt laden", [](RunningTool& t) { t.click(Source::ButtonLoadProject); }, load},
            {"menu 1", [](RunningTool& t) { t.w().menuItem(1)->trigger(); }, "save Projektdatei speichern"},
            {"menu 2", [](RunningTool& t) { t.w().menuItem(2)->trigger(); }, import},
            {"Import Form", [](RunningTool& t) { t.click(Source::ButtonImportForm); }, import},
            {"menu 3", [](RunningTool& t) { t.w().menuItem(3)->trigger(); }, "save Resitze Befehle speichern"},
            {"Speichern", [](RunningTool& t) {
                 t.click(Source::CheckSaveCommands);
                 t.click(Source::ButtonSave);
             }, "save Resitze Befehle speichern"},
            {"Beenden", [](RunningTool& t) { t.click(Source::ButtonQuit); }, unsaved},
            {"close box", [](RunningTool& t) { t.w().close(); }, unsaved},
        };
        for (const Case& c : cases) {
            RunningTool t;
            t.importForm(test::DataFile("forms/designer_layout.pbf"));
            t.user.log.clear();
            t.user.openAnswers = {QString()};
            t.user.saveAnswers = {QString()};
            t.user.yesNoAnswers = {false};
            t.user.unsavedAnswers = {UnsavedAnswer::Cancel};
            c.act(t);
            QVERIFY2(!t.user.log.isEmpty(), c.what);
            QCOMPARE(t.user.log.first(), c.firstEffect);
            QCOMPARE(t.ends, 0);
        }

        // The mark buttons, the boxes, the assistant's item and the history's two work on the records.
        RunningTool t;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        t.user.log.clear();
        t.clickRow(1);
        auto marks = [&t](int row) {
            const GadgetRecord& r = t.form.records[row];
            return QStringLiteral("%1%2%3%4").arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
        };
        t.click(Source::ButtonXY);
        QCOMPARE(marks(1), QStringLiteral("1100"));
        t.click(Source::ButtonSize);
        QCOMPARE(marks(1), QStringLiteral("1111"));
        t.click(Source::CheckYPos);
        QCOMPARE(marks(1), QStringLiteral("1011"));
        t.click(Source::ButtonNone);
        QCOMPARE(marks(1), QStringLiteral("0000"));
        QVERIFY(!t.w().menuItem(8)->isEnabled());
        t.w().menuItem(6)->trigger();
        QVERIFY(t.settled());
        const QString suggested = marks(0) + marks(1);
        QVERIFY(suggested != QStringLiteral("00000000"));
        t.w().menuItem(7)->trigger();
        QCOMPARE(marks(0) + marks(1), QStringLiteral("00000000"));
        QVERIFY(t.w().menuItem(8)->isEnabled());
        t.w().menuItem(8)->trigger();
        QCOMPARE(marks(0) + marks(1), suggested);
        t.click(Source::ButtonPreview);
        QVERIFY(t.preview() && t.preview()->isVisible());
        QCOMPARE(t.user.log, QStringList());
    }

    // The controls are brought up to date right after every operation,
    // selection change and box click, without waiting for anything.
    void theEnablingRuleFollowsEveryChangeAtOnce() {
        RunningTool t;
        QVERIFY(!t.w().control(Source::ButtonPreview)->isEnabled());
        QVERIFY(!t.w().control(Source::GadgetList)->isEnabled());
        QVERIFY(!t.w().menuItem(1)->isEnabled());
        QVERIFY(t.w().menuItem(0)->isEnabled());
        QVERIFY(t.w().control(Source::ButtonImportForm)->isEnabled());
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        QVERIFY(t.w().control(Source::GadgetList)->isEnabled());
        QVERIFY(t.w().menuItem(3)->isEnabled());
        QVERIFY(!t.w().control(Source::CheckXPos)->isEnabled());
        QVERIFY(!t.w().control(Source::ButtonSave)->isEnabled());
        t.clickRow(1);
        t.click(Source::CheckSaveCommands);
        QVERIFY(t.w().control(Source::CheckXPos)->isEnabled());
        QVERIFY(t.w().control(Source::ButtonNone)->isEnabled());
        QVERIFY(t.w().control(Source::ButtonSave)->isEnabled());
        QVERIFY(t.w().control(Source::ButtonPreview)->isEnabled());
    }

    void anyChangeOfTheSelectionShowsThatRowsMarks() {
        RunningTool t;
        t.importForm(test::DataFile("forms/duplicate_names.pbf"));
        t.byHand([](Form& made) {
            made.records[1].marks[0] = 1;      // Text_0
            made.records[2].marks[2] = 1;  // the second Button_0
        });
        t.clickRow(1, Qt::RightButton);  // selects the row like any click
        QCOMPARE(t.w().selectedRow(), 1);
        QCOMPARE(t.boxes(), QStringLiteral("1000"));
        t.setBoxes("0000");
        t.clickRow(1);
        QCOMPARE(t.boxes(), QStringLiteral("1000"));
        // Moving the selection with the keyboard shows the new row's own marks,
        // so a box click afterwards cannot copy the previous row's marks over.
        QTest::keyClick(t.w().gadgetList(), Qt::Key_Down);
        QCOMPARE(t.w().selectedRow(), 2);
        QCOMPARE(t.boxes(), QStringLiteral("0010"));
        QTest::keyClick(t.w().gadgetList(), Qt::Key_Up);
        QCOMPARE(t.boxes(), QStringLiteral("1000"));
        QTest::keyClick(t.w().gadgetList(), Qt::Key_Down);
        // A caption click does not toggle its box.
        const QList<QLabel*> captions = t.w().centralWidget()->findChildren<QLabel*>();
        for (QLabel* caption : captions) {
            if (caption->text() == QStringLiteral("xPos dynamisch"))
                QTest::mouseClick(caption, Qt::LeftButton);
        }
        QCOMPARE(t.boxes(), QStringLiteral("0010"));
        // A box click writes all four boxes into both records of the selected name.
        t.click(Source::CheckHeight);
        QCOMPARE(t.form.records[0].marks[3], 1);
        QCOMPARE(t.form.records[2].marks[3], 1);
        QCOMPARE(t.form.records[2].marks[2], 1);
        QCOMPARE(t.form.records[2].marks[0], 0);
        QCOMPARE(t.form.records[1].marks[3], 0);
        t.click(Source::ButtonNone);
        QCOMPARE(t.form.records[0].marks[2], 0);
    }

    void saveRunsTheProjectThenTheCommandsEvenAfterACancel() {
        RunningTool t;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        t.click(Source::CheckSaveProject);
        t.click(Source::CheckSaveCommands);
        t.user.saveAnswers = {QString(), QString()};
        t.click(Source::ButtonSave);
        QCOMPARE(t.user.log.filter("save "),
                 (QStringList{"save Projektdatei speichern", "save Resitze Befehle speichern"}));
    }

    void theInfoWindowSwallowsEverythingUntilAClose() {
        RunningTool t;
        bool sawInfo = false;
        QStringList lines;
        QRect textGeometry;
        bool readOnly = false;
        bool importedDuring = true;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowTitle() != QStringLiteral("Dehnwerk Info") || !top->isVisible())
                    continue;
                sawInfo = top->size() == QSize(470, 320);
                if (auto* text = top->findChild<QPlainTextEdit*>(QStringLiteral("InfoText"))) {
                    lines = text->toPlainText().split(u'\n');
                    textGeometry = text->geometry();
                    readOnly = text->isReadOnly();
                }
            }
            t.user.openAnswers.push_back(test::DataFile("forms/designer_layout.pbf"));
            t.click(Source::ButtonImportForm);
            t.click(Source::ButtonQuit);
            importedDuring = !t.user.dialogs.empty();
            t.w().close();  // closes the info window only
        });
        t.w().menuItem(4)->trigger();
        QVERIFY(sawInfo);
        QCOMPARE(lines, texts::InfoLines());
        QCOMPARE(textGeometry, QRect(10, 10, 450, 400));
        QVERIFY(readOnly);
        QVERIFY(!importedDuring);
        QCOMPARE(t.ends, 0);
        QVERIFY(t.user.log.isEmpty());
        QVERIFY(t.w().isVisible());
        // Afterwards the tool answers again.
        t.click(Source::ButtonQuit);
        QCOMPARE(t.ends, 1);
    }

    // Esc closes the info window, as its close box does.
    void escapeClosesTheInfoWindow() {
        RunningTool t;
        bool sawInfo = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowTitle() == texts::Tr(texts::kInfoTitle) && top->isVisible()) {
                    sawInfo = true;
                    QTest::keyClick(top->findChild<QPlainTextEdit*>(QStringLiteral("InfoText")), Qt::Key_Escape);
                }
            }
        });
        t.w().menuItem(4)->trigger();  // returns once the window is closed
        QVERIFY(sawInfo);
        QCOMPARE(t.ends, 0);
    }

    // The keys of the menus' items start them from the window, Alt and a
    // menu's letter or F10 open a menu, and Ctrl+S writes the project.
    void theKeysOfADesktopProgram() {
        struct Case {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString firstEffect;
        };
        const Case cases[] = {
            {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "open " + texts::Tr(texts::kOpenFormTitle)},
            {"Ctrl+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier,
             "open " + texts::Tr(texts::kOpenProjectTitle)},
            {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "save " + texts::Tr(texts::kSaveProjectTitle)},
            {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
             "save " + texts::Tr(texts::kSaveCommandsTitle)},
        };
        for (const Case& c : cases) {
            RunningTool t;
            t.importForm(test::DataFile("forms/designer_layout.pbf"));
            t.user.log.clear();
            t.user.openAnswers = {QString()};
            t.user.saveAnswers = {QString()};
            t.w().gadgetList()->setFocus();
            QTest::keyClick(t.w().gadgetList(), c.key, c.modifiers);
            QVERIFY2(t.user.log.value(0) == c.firstEffect, c.what);
        }

        RunningTool t;
        test::Scratch scratch;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        QVERIFY(t.w().isWindowModified());
        t.user.saveAnswers = {scratch.path("f.dwkp")};
        QTest::keyClick(t.w().gadgetList(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(scratch.path("f.dwkp")));
        QVERIFY(!t.w().isWindowModified());
        QCOMPARE(t.user.log.last(), "status " + texts::Written("f.dwkp"));
        // The statements, written aside, say so too once they are there.
        t.user.saveAnswers = {scratch.path("f.txt")};
        QTest::keyClick(t.w().gadgetList(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(t.settled());
        QVERIFY(QFile::exists(scratch.path("f.txt")));
        QCOMPARE(t.user.log.last(), "status " + texts::Written("f.txt"));

        const QList<QAction*> menus = t.w().menuBar()->actions();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int menu;
        } openers[] = {{Qt::Key_P, Qt::AltModifier, 0}, {Qt::Key_H, Qt::AltModifier, 1}, {Qt::Key_F10, {}, 0}};
        for (const auto& opener : openers) {
            QTest::keyClick(&t.w(), opener.key, opener.modifiers);
            QTRY_VERIFY(menus[opener.menu]->menu()->isVisible());
            menus[opener.menu]->menu()->close();
            QTRY_VERIFY(!menus[opener.menu]->menu()->isVisible());
        }
    }

    // Several rows at once: Shift+click and Ctrl+A choose them, a box marks
    // every one in one step that one undo takes back, the boxes and choices
    // show where they disagree, and the preview lights up each.
    void severalGadgetsAtOnce() {
        RunningTool t;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        auto xKinds = [&t] {
            QString s;
            for (const GadgetRecord& r : t.form.records)
                s += QString::number(int(r.marks.kind(0)));
            return s;
        };
        t.clickRow(0);
        t.clickRow(2, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(t.w().selectedRows(), (QList<int>{0, 1, 2}));
        t.click(Source::CheckXPos);
        QCOMPARE(xKinds(), QStringLiteral("1110"));
        QVERIFY(t.w().menuItem(7)->text().startsWith(QStringLiteral("Rückgängig: Häkchen bei ")));
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(xKinds(), QStringLiteral("0000"));

        // Row 1 alone takes a proportional x, which ticks its box; with the
        // others it shows partly ticked, and the choice shows no kind.
        t.clickRow(1);
        auto* kind = static_cast<QComboBox*>(t.w().control(Source::KindXPos));
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_End);  // anteilig
        QVERIFY(t.check(Source::CheckXPos)->isChecked());
        QCOMPARE(xKinds(), QStringLiteral("0300"));
        t.clickRow(3, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(t.w().selectedRows(), (QList<int>{1, 3}));
        QCOMPARE(t.check(Source::CheckXPos)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(t.check(Source::CheckYPos)->checkState(), Qt::Unchecked);
        // "XY " makes both follow: the proportional x stays, the fixed one goes to the edge.
        t.click(Source::ButtonXY);
        QCOMPARE(xKinds(), QStringLiteral("0301"));
        QCOMPARE(t.form.records[3].marks.kind(1), MarkKind::Edge);
        QCOMPARE(t.check(Source::CheckXPos)->checkState(), Qt::Checked);

        // Ctrl+A chooses every row, and the preview lights up every gadget.
        t.w().gadgetList()->setFocus();
        QTest::keyClick(t.w().gadgetList(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t.w().selectedRows().size(), 4);
        t.click(Source::ButtonPreview);
        QVERIFY(t.preview());
        for (qsizetype i = 0; i < 4; ++i)
            QVERIFY(t.preview()->scene().isHighlighted(i));
        t.clickRow(2);
        QVERIFY(t.preview()->scene().isHighlighted(2));
        QVERIFY(!t.preview()->scene().isHighlighted(1));
    }

    // "Projekt speichern" proposes the project the work came from.
    void savingProposesTheLoadedProject() {
        test::Scratch scratch;
        const QString form = scratch.path("fenster.pbf");
        test::WriteBytes(form, test::ReadBytes(test::DataFile("forms/designer_layout.pbf")));
        const QString project = scratch.path("anders.dwkp");
        RunningTool t;
        t.importForm(form);
        t.user.saveAnswers = {QString()};
        t.w().menuItem(1)->trigger();  // before a project: the form's name
        QCOMPARE(t.user.dialogs.back().fileName, QStringLiteral("fenster.dwkp"));
        t.user.saveAnswers = {project};
        t.w().menuItem(1)->trigger();
        t.user.openAnswers = {project};
        t.click(Source::ButtonLoadProject);
        t.user.saveAnswers = {QString()};
        t.w().menuItem(1)->trigger();
        QCOMPARE(t.user.dialogs.back().fileName, QStringLiteral("anders.dwkp"));
        QCOMPARE(t.user.dialogs.back().folder, QFileInfo(project).path());
        QVERIFY(!t.user.log.contains("UNSCRIPTED DIALOG"));
    }

    // The German face's message boxes say "Ja", "Nein", "Abbrechen" whatever
    // the system locale (the tests run with none, as C); English says Qt's own.
    void qtsOwnTextsFollowTheToolsLanguage() {
        if (!InstallQtTranslation(Language::German))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed; scripts/setup installs them");
        auto buttons = [] {
            QMessageBox box(QMessageBox::NoIcon, "t", "t", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QStringList texts;
            for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                texts << box.button(which)->text().remove(u'&');
            return texts;
        };
        QCOMPARE(buttons(), (QStringList{"Ja", "Nein", "Abbrechen"}));
        QVERIFY(InstallQtTranslation(Language::English));
        QCOMPARE(buttons(), (QStringList{"Yes", "No", "Cancel"}));
    }

    // The real question before unsaved marks are lost: its three buttons in
    // the tool's words, each answering as it says; Esc cancels.
    void theUnsavedQuestionOffersSaveDiscardAndCancel() {
        QWidget owner;
        WindowDialogs dialogs(&owner);
        const struct {
            QMessageBox::StandardButton pressed;
            UnsavedAnswer answer;
        } cases[] = {{QMessageBox::Save, UnsavedAnswer::Save},
                     {QMessageBox::Discard, UnsavedAnswer::Discard},
                     {QMessageBox::Cancel, UnsavedAnswer::Cancel}};
        for (const auto& c : cases) {
            QStringList buttons;
            AnswerNextMessageBox(c.pressed, &buttons);
            QCOMPARE(dialogs.askUnsaved("Achtung!", texts::Tr(texts::kUnsavedMarks)), c.answer);
            buttons.sort();
            QCOMPARE(buttons, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
        }
        QStringList buttons;
        AnswerNextMessageBox(QMessageBox::NoButton, &buttons);  // Esc
        QCOMPARE(dialogs.askUnsaved("Achtung!", texts::Tr(texts::kUnsavedMarks)), UnsavedAnswer::Cancel);
    }

    // --version, the title and the info window name the version the build was
    // configured with, in either language: a translation holding a version of
    // its own would keep showing an old one.
    void everyPlaceNamesTheVersionOfTheBuild_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }

    void everyPlaceNamesTheVersionOfTheBuild() {
        QFETCH(bool, english);
        QTranslator translator;
        if (english) {
            QVERIFY(translator.load(QString::fromLatin1(kEnglishTranslation)));
            QApplication::installTranslator(&translator);
        }
        const QString version = QStringLiteral(DW_BUILD_VERSION);
        const QString stage = QStringLiteral(DW_BUILD_VERSION_STAGE);
        QVERIFY(!version.isEmpty());
        const QString spaced = stage.isEmpty() ? version : version + u' ' + stage;

        QCOMPARE(VersionText(), QStringLiteral("Dehnwerk ") + version + stage);
        const Document document;
        MainWindow window(document);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dehnwerk ") + version + stage + QStringLiteral("[*]"));
        const InfoWindow info(&window);
        const QStringList lines = info.findChild<QPlainTextEdit*>(QStringLiteral("InfoText"))->toPlainText().split(u'\n');
        QCOMPARE(lines.value(0).trimmed(), QStringLiteral("Dehnwerk Version ") + spaced);
        QVERIFY2(lines.value(3).contains(QStringLiteral("Dehnwerk ") + spaced), qPrintable(lines.value(3)));
    }

    void rapidSaveClicksLeaveConsistentFiles() {
        RunningTool t;
        test::Scratch scratch;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        t.clickRow(0);
        t.click(Source::CheckYPos);
        t.click(Source::CheckSaveProject);
        t.click(Source::CheckSaveCommands);
        for (int i = 0; i < 25; ++i) {
            t.user.saveAnswers.push_back(scratch.path("p.dwkp"));
            t.user.saveAnswers.push_back(scratch.path("c.txt"));
            t.user.yesNoAnswers.push_back(true);
            t.user.yesNoAnswers.push_back(true);
        }
        for (int i = 0; i < 25; ++i)
            QTest::mouseClick(t.w().control(Source::ButtonSave), Qt::LeftButton, {}, QPoint(5, 5), 0);
        QVERIFY(t.settled());
        QVERIFY(t.user.saveAnswers.empty());
        QCOMPARE(t.user.messages(), QStringList());
        QVERIFY(test::ReadBytes(scratch.path("c.txt"))
                    .startsWith("ResizeGadget(OkButton,#PB_Ignore,WindowHeight(MainWin)-85+25,#PB_Ignore,#PB_Ignore)\r\n"));
        QVERIFY(test::ReadBytes(scratch.path("p.dwkp")).contains("[OkButton]\r\nx = 0\r\ny = 1\r\n"));
        QCOMPARE(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void aStormOfSizeChangesEndsInTheLayoutOfTheLastSize() {
        RunningTool t;
        std::uint32_t seed = 12345;
        for (int i = 0; i < 100; ++i) {
            seed = seed * 1103515245u + 12345u;
            t.w().resize(900 + int(seed % 700), 560 + int((seed >> 10) % 500));
            if (i % 10 == 0)
                QCoreApplication::processEvents();
        }
        t.w().resize(1333, 777);
        QCoreApplication::processEvents();
        QTRY_COMPARE(t.w().width(), 1333);
        const auto& table = MainWindowControls();
        for (std::size_t i = 0; i < table.size(); ++i)
            QCOMPARE(t.w().controlAt(i)->geometry(),
                     AnchoredGeometry(table[i], table[i].designed, t.w().layoutWidth(), t.w().layoutHeight()));
    }

    // Tab walks the controls as a page is read: the list, each box with its
    // kind, "XY " "Size" "Keine", the save group, the load group, the rest.
    void tabLeavesTheListAndVisitsTheEnabledControlsInReadingOrder() {
        RunningTool t;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        t.clickRow(0);
        t.click(Source::CheckSaveCommands);
        const QList<Source> order = {
            Source::GadgetList,  Source::CheckXPos,        Source::KindXPos,          Source::CheckYPos,
            Source::KindYPos,    Source::CheckWidth,       Source::KindWidth,         Source::CheckHeight,
            Source::KindHeight,  Source::ButtonXY,         Source::ButtonSize,        Source::ButtonNone,
            Source::CheckSaveProject, Source::CheckSaveCommands, Source::OutputChoice, Source::CheckKeepOutput,
            Source::ButtonSave,
            Source::ButtonImportForm, Source::ButtonLoadProject, Source::ButtonPreview, Source::ButtonQuit,
            Source::LabelFormFile, Source::LabelProjectFile,
        };
        QList<QWidget*> expected;
        for (Source id : order)
            expected << t.w().control(id);
        // Every control that takes the focus is in the walk.
        for (std::size_t i = 0; i < MainWindowControls().size(); ++i) {
            QWidget* control = t.w().controlAt(i);
            if (control->isEnabled() && control->focusPolicy() & Qt::TabFocus)
                QVERIFY(expected.contains(control));
        }
        t.w().gadgetList()->setFocus();
        QList<QWidget*> forward;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            forward << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(forward, expected);
        QCOMPARE(QApplication::focusWidget(), t.w().gadgetList());  // round the window and back
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected.back());
        QCOMPARE(t.w().selectedRow(), 0);  // Tab did not move the selection
    }

    void everyControlAndColumnHasANameForScreenReaders() {
        RunningTool t;
        for (std::size_t i = 0; i < MainWindowControls().size(); ++i) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(t.w().controlAt(i));
            QVERIFY(control);
            QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(QString::number(i)));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(t.w().control(Source::CheckHeight))->text(QAccessible::Name),
                 QStringLiteral("Hoehe dynamisch"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(t.w().gadgetList());
        QStringList headers;
        for (int i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->role() == QAccessible::ColumnHeader)
                headers << list->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(headers, (QStringList{"Bezeichnung", "Typ", "xPos", "yPos", "Breite", "Hoehe"}));
        for (int item = 0; item < 6; ++item)
            QVERIFY(!t.w().menuItem(item)->text().isEmpty());
        CheckKindChoiceNames(t.w(), {"Art von xPos", "Art von yPos", "Art von Breite", "Art von Hoehe"}, "fest");
        if (QTest::currentTestFailed())
            return;
        QTranslator translator;
        QVERIFY(translator.load(QString::fromLatin1(kEnglishTranslation)));
        QApplication::installTranslator(&translator);
        RunningTool english;
        CheckKindChoiceNames(english.w(), {"Kind of x position", "Kind of y position", "Kind of width", "Kind of height"},
                             "fixed");
    }


    void aWholeRoundByKeyboardAlone() {
        test::Scratch scratch;
        const QString form = scratch.path("mainform");  // no dot: "Alle Dateien" must list it
        QVERIFY(QFile::copy(test::DataFile("forms/designer_layout.pbf"), form));
        const QString before = QDir::currentPath();
        QDir::setCurrent(scratch.folder());  // where the open dialog starts
        QtUserSeam dialogs;  // the real dialogs
        Document document;
        const Form& loaded = document.form();
        Application app(document, dialogs);
        dialogs.setOwner(&app.window());
        app.start();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
        app.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
        MainWindow& w = app.window();

        QVERIFY(TabTo(w.control(Source::ButtonImportForm)));
        TypeIntoNextDialog(QStringLiteral("mainform"));
        QTest::keyClick(w.control(Source::ButtonImportForm), Qt::Key_Space);
        QCOMPARE(w.gadgetList()->model()->rowCount(), 4);
        // A window manager gives the focus back when a dialog closes; offscreen, the test does.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QVERIFY(TabTo(w.gadgetList()));
        // Entering the list makes its first row current; Down moves on to InfoEdit.
        QTest::keyClick(w.gadgetList(), Qt::Key_Down);
        QCOMPARE(w.selectedRow(), 1);
        QVERIFY(TabTo(w.control(Source::CheckWidth)));
        QTest::keyClick(w.control(Source::CheckWidth), Qt::Key_Space);
        QTest::keyClick(w.control(Source::CheckWidth), Qt::Key_Tab);
        QTest::keyClick(w.control(Source::CheckHeight), Qt::Key_Space);
        QCOMPARE(loaded.records[1].marks[2], 1);
        QCOMPARE(loaded.records[1].marks[3], 1);

        QVERIFY(TabTo(w.gadgetList(), Qt::ShiftModifier));
        QTest::keyClick(w.gadgetList(), Qt::Key_Up);  // OkButton
        QVERIFY(TabTo(w.control(Source::ButtonXY)));
        QTest::keyClick(w.control(Source::ButtonXY), Qt::Key_Space);
        QVERIFY(TabTo(w.control(Source::CheckSaveCommands)));
        QTest::keyClick(w.control(Source::CheckSaveCommands), Qt::Key_Space);
        QVERIFY(TabTo(w.control(Source::ButtonSave), Qt::ShiftModifier));
        TypeIntoNextDialog(QStringLiteral("resize.txt"));
        QTest::keyClick(w.control(Source::ButtonSave), Qt::Key_Space);
        QTRY_VERIFY(!app.saving());
        QCOMPARE(test::ReadBytes(scratch.path("resize.txt")).split('\n').mid(0, 2),
                 (QList<QByteArray>{"ResizeGadget(OkButton,WindowWidth(MainWin)-680+100,WindowHeight(MainWin)-85+25,"
                                    "#PB_Ignore,#PB_Ignore)\r",
                                    "ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,"
                                    "WindowHeight(MainWin)-80-20)\r"}));
        app.release();
        QDir::setCurrent(before);
    }

    void allFilesListsNamesWithoutADotUnderItsOwnLabel() {
        test::Scratch scratch;
        test::WriteBytes(scratch.path("mainform"), "x");
        test::WriteBytes(scratch.path("form.pbf"), "x");
        RunningTool t;
        QStringList labels, listed;
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; types && i < types->count(); ++i)
                labels << types->itemText(i);
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            QTest::qWait(200);  // the folder is read in the background
            auto* files = dialog->findChild<QListView*>(QStringLiteral("listView"));
            for (int row = 0; files && row < files->model()->rowCount(files->rootIndex()); ++row)
                listed << files->model()->index(row, 0, files->rootIndex()).data().toString();
            dialog->reject();
        });
        FileDialogRequest request{QStringLiteral("FormDesinger Datei laden"), scratch.folder(), QString(),
                                  QStringLiteral("PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*"), 0};
        QCOMPARE(WindowDialogs(&t.w()).chooseFileToOpen(request), QString());
        QCOMPARE(labels, (QStringList{"PureBasic (*.pbf)", "Alle Dateien (*.*)"}));
        listed.sort();
        QCOMPARE(listed, (QStringList{"form.pbf", "mainform"}));
    }

    void patternListsBecomeNameFilters() {
        QCOMPARE(NameFiltersFromPatterns(QStringLiteral("PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*")),
                 (QStringList{"PureBasic (*.pbf) (*.pbf)", "Alle Dateien (*.*) (*)"}));
        QCOMPARE(NameFiltersFromPatterns(QStringLiteral("Projekt|*.dwkp;*.txt")), QStringList{"Projekt (*.dwkp *.txt)"});
    }

    // A name of a hundred million characters is the user's to have; the window
    // shows it shortened wherever it draws text, and the files keep it whole.
    void veryLongTextsAreShownShortenedAndKeptWhole() {
        // Where a layout of the whole name begins to break, Qt says so before it fails.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("allocate")));
        test::Scratch scratch;
        // As long as a name gets in a form below the size the reader accepts.
        const QString name = QStringLiteral("Anfang") + QString(60'000'000, u'N') + QStringLiteral("Ende");
        // A folder path long enough for the path lines to shorten too.
        QString folder = scratch.folder();
        while (folder.size() < 3000)
            folder += u'/' + QString(200, u'o');
        QVERIFY(QDir().mkpath(folder));
        const QString form = folder + "/lang.pbf";
        test::WriteBytes(form, "; Form Designer for Purebasic - 5.22\r\n"
                               "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\r\n"
                               "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")\r\n"
                               "  " + name.toUtf8() + " = ButtonGadget(#PB_Any, 10, 10, 100, 25, \"\")\r\n"
                               "EndProcedure\r\n");
        RunningTool t;
        t.importForm(form);
        QCOMPARE(t.form.records.size(), 1);
        QCOMPARE(t.form.records[0].name, name);
        t.clickRow(0);
        t.w().grab();

        const QString cell = t.w().gadgetList()->model()->index(0, 0).data().toString();
        QCOMPARE(cell.size(), kLongestShownLine);
        QVERIFY(cell.startsWith(QStringLiteral("AnfangNNN")));
        QVERIFY(cell.endsWith(QStringLiteral("NNNEnde")));
        QCOMPARE(cell.count(u'…'), 1);

        t.user.saveAnswers.push_back(folder + "/lang.dwkp");
        t.click(Source::CheckSaveProject);
        t.click(Source::ButtonSave);
        for (QLineEdit* line : {t.w().formFileLine(), t.w().projectFileLine()}) {
            line->grab();
            QCOMPARE(line->text().size(), kLongestShownLine);
            QVERIFY(line->text().startsWith(QStringLiteral("Aktuelle ")));
            QVERIFY(line->text().endsWith(QStringLiteral("/lang.pbf")) || line->text().endsWith(QStringLiteral("/lang.dwkp")));
        }
        QVERIFY(test::ReadBytes(folder + "/lang.dwkp").contains("[" + name.toUtf8() + "]\r\n"));

        // A box with a line of the name: the box shows it shortened, the other lines whole.
        QString shown;
        CloseNextMessageBox(&shown);
        WindowDialogs(&t.w()).showMessage(texts::kNoticeTitle.toString(), texts::kLeftOverMarks.toString() + u'\n' + name);
        const QStringList lines = shown.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], texts::kLeftOverMarks.toString());
        QCOMPARE(lines[1].size(), kLongestShownLine);
        QVERIFY(lines[1].startsWith(QStringLiteral("AnfangNNN")) && lines[1].endsWith(QStringLiteral("NNNEnde")));

        t.click(Source::ButtonPreview);
        QVERIFY(t.preview());
        t.preview()->grab();
    }

    // A name the save dialog shows with U+FFFD stands for bytes that are no
    // UTF-8: writing to that text would make another file beside the chosen one.
    void aDialogPathThatIsNoUtf8IsRefusedWithAMessage() {
        test::Scratch scratch;
        test::WriteBytes(scratch.path(QStringLiteral("echt\uFFFD.txt")), "x");
        RunningTool t;
        const FileDialogRequest request{texts::kSaveCommandsTitle.toString(), scratch.folder(), QString(),
                                        texts::kSaveCommandsPatterns.toString(), 0};
        QString said;
        PasteIntoNextDialog(QStringLiteral("kaputt\uFFFD.txt"));
        CloseNextMessageBox(&said);
        QCOMPARE(WindowDialogs(&t.w()).chooseFileToSave(request), QString());
        QCOMPARE(said, texts::NotUtf8(scratch.path(QStringLiteral("kaputt\uFFFD.txt"))));
        // A file whose name really holds the character is there, and is taken.
        PasteIntoNextDialog(QStringLiteral("echt\uFFFD.txt"));
        QCOMPARE(WindowDialogs(&t.w()).chooseFileToSave(request), scratch.path(QStringLiteral("echt\uFFFD.txt")));
        QCOMPARE(QDir(scratch.folder()).entryList(QDir::Files), QStringList{QStringLiteral("echt\uFFFD.txt")});
    }

    void aWholeRoundWithTheMouse() {
        RunningTool t;
        test::Scratch scratch;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        QCOMPARE(t.w().gadgetList()->model()->rowCount(), 4);
        QCOMPARE(t.w().formFileLine()->text(),
                 QStringLiteral("Aktuelle FormDesinger Datei: ") + test::DataFile("forms/designer_layout.pbf"));
        t.clickRow(0);
        t.click(Source::CheckYPos);
        t.clickRow(1);
        t.click(Source::ButtonSize);
        t.click(Source::CheckSaveCommands);
        t.user.saveAnswers.push_back(scratch.path("out.txt"));
        t.click(Source::ButtonSave);
        QVERIFY(t.settled());
        QCOMPARE(test::ReadBytes(scratch.path("out.txt")),
                 QByteArray("ResizeGadget(OkButton,#PB_Ignore,WindowHeight(MainWin)-85+25,#PB_Ignore,#PB_Ignore)\r\n"
                            "ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,"
                            "WindowHeight(MainWin)-80-20)\r\n"
                            "ResizeGadget(#Text_Enum,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)\r\n"
                            "ResizeGadget(LogoImage,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)\r\n"));
        QCOMPARE(t.user.messages(), QStringList());
    }

    // A label kept in no variable is listed, but nothing can name it in code:
    // its boxes stay closed and say why; so do those of a gadget in a
    // container kept in no variable, which never changes size.
    void gadgetsNoStatementCanMoveShowWhyTheirBoxesAreClosed() {
        RunningTool t;
        t.importForm(test::DataFile("cases/release_610_tabs_and_unnamed/form.pbf"));
        QAbstractItemModel* list = t.w().gadgetList()->model();
        QCOMPARE(list->rowCount(), 10);
        QCOMPARE(list->index(0, 0).data().toString(), texts::Tr(texts::kNoName));
        QCOMPARE(list->index(0, 1).data().toString(), QStringLiteral("TextGadget"));
        QCOMPARE(list->index(1, 0).data().toString(), QStringLiteral("Name"));
        const struct {
            int row;
            bool open;
            QString tip;
        } rows[] = {
            {0, false, texts::Tr(texts::kTipNoName)},
            {1, true, QString()},
            {7, false, texts::Tr(texts::kTipNoName)},
            {8, false, texts::Tr(texts::kTipInNamelessContainer)},
            {9, true, QString()},
        };
        for (const auto& r : rows) {
            t.clickRow(r.row);
            for (Source box : {Source::CheckXPos, Source::CheckYPos, Source::CheckWidth, Source::CheckHeight}) {
                QCOMPARE(t.w().control(box)->isEnabled(), r.open);
                QCOMPARE(t.w().control(box)->toolTip(), r.tip);
            }
            QCOMPARE(t.w().control(Source::ButtonXY)->isEnabled(), r.open);
        }
    }

    // Each box is one step back and forth by the keys, and the statements
    // "Speichern" writes follow each; the form saved again on disk, by a new
    // file renamed over it and in place, is followed within a second with its
    // marks and the selected gadget kept.
    void theHistoryAndTheFormOnDiskFollowEachOther() {
        RunningTool t;
        test::Scratch scratch;
        const QString form = scratch.path("f.pbf");
        QByteArray bytes = test::ReadBytes(test::DataFile("forms/designer_layout.pbf"));
        test::WriteBytes(form, bytes);
        t.importForm(form);
        t.click(Source::CheckSaveCommands);
        const QString out = scratch.path("f.txt");
        auto infoEdit = [&] {
            return t.savedStatements(out).filter(QStringLiteral("ResizeGadget(InfoEdit,")).value(0);
        };
        const QString none = QStringLiteral("ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)");
        const QString width = QStringLiteral("ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,#PB_Ignore)");
        const QString both =
            QStringLiteral("ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,WindowHeight(MainWin)-80-20)");
        t.clickRow(1);
        t.click(Source::CheckWidth);
        t.click(Source::CheckHeight);
        QCOMPARE(infoEdit(), both);
        QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Häkchen bei InfoEdit"));
        const struct {
            QKeyCombination keys;
            QString statement;
            QString boxes;
        } steps[] = {
            {Qt::CTRL | Qt::Key_Z, width, "0010"},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, both, "0011"},
            {Qt::CTRL | Qt::Key_Z, width, "0010"},
            {Qt::CTRL | Qt::Key_Z, none, "0000"},
            {Qt::CTRL | Qt::Key_Y, width, "0010"},
        };
        for (const auto& step : steps) {
            QTest::keyClick(&t.w(), step.keys.key(), step.keys.keyboardModifiers());
            QCOMPARE(t.boxes(), step.boxes);
            QCOMPARE(infoEdit(), step.statement);
        }
        QVERIFY(t.user.messages().isEmpty());

        // The designer's way: a new file renamed over the form, here with one gadget more.
        const QByteArray extra = "  Extra = ButtonGadget(#PB_Any, 400, 340, 100, 25, \"\")\r\n";
        bytes.insert(bytes.indexOf("EndProcedure"), extra);
        test::WriteBytes(scratch.path(".f.pbf.new"), bytes);
        std::filesystem::rename(scratch.path(".f.pbf.new").toStdString(), form.toStdString());
        QAbstractItemModel* list = t.w().gadgetList()->model();
        QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 5, 1000);
        QCOMPARE(list->index(4, 0).data().toString(), QStringLiteral("Extra"));
        QCOMPARE(t.w().selectedRow(), 1);
        QCOMPARE(t.boxes(), QStringLiteral("0010"));
        QCOMPARE(t.w().statusBar()->currentMessage(), QStringLiteral("Form neu eingelesen: f.pbf (1 neu, 0 weg)"));
        QCOMPARE(infoEdit(), width);
        QVERIFY(test::ReadBytes(out).contains("ResizeGadget(Extra,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)"));

        // An editor's way: written in place, the OK button gone; InfoEdit's row moves up and stays chosen.
        const qsizetype ok = bytes.indexOf("  OkButton = ");
        bytes.remove(ok, bytes.indexOf('\n', ok) + 1 - ok);
        test::WriteBytes(form, bytes);
        QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 1000);
        QCOMPARE(list->index(0, 0).data().toString(), QStringLiteral("InfoEdit"));
        QCOMPARE(t.w().selectedRow(), 0);
        QCOMPARE(t.w().statusBar()->currentMessage(), QStringLiteral("Form neu eingelesen: f.pbf (0 neu, 1 weg)"));
        QCOMPARE(infoEdit(), width);
        QVERIFY(!test::ReadBytes(out).contains("OkButton"));
        // The steps still name InfoEdit: undoing the last one clears its width.
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(infoEdit(), none);
        QVERIFY(t.user.messages().isEmpty());
    }

    // A save in progress that leaves the header alone in the file for a
    // moment, and the form's folder removed and made anew: the loaded form
    // and its marks stay, the status line says why, and the form comes back
    // with its marks once it is whole again.
    void marksSurviveAFormThatGoesAndComesBack() {
        RunningTool t;
        test::Scratch scratch;
        const QString folder = scratch.path("forms");
        QVERIFY(QDir().mkpath(folder));
        const QString form = folder + "/f.pbf";
        const QByteArray whole = test::ReadBytes(test::DataFile("forms/designer_layout.pbf"));
        test::WriteBytes(form, whole);
        t.importForm(form);
        t.clickRow(1);
        t.click(Source::CheckWidth);
        t.click(Source::CheckHeight);
        t.click(Source::CheckSaveCommands);
        const QString out = scratch.path("f.txt");
        const QString both =
            QStringLiteral("ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,WindowHeight(MainWin)-80-20)");
        QCOMPARE(t.savedStatements(out).value(1), both);
        QAbstractItemModel* list = t.w().gadgetList()->model();
        QStatusBar* status = t.w().statusBar();

        test::WriteBytes(form, "; Form Designer for Purebasic - 5.22\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(status->currentMessage(),
                                  QStringLiteral("Form nicht neu eingelesen: f.pbf (noch ohne Gadgets); die geladene bleibt."),
                                  1000);
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(t.boxes(), QStringLiteral("0011"));
        QTest::qWait(1000);
        test::WriteBytes(form, whole);
        QTRY_COMPARE_WITH_TIMEOUT(status->currentMessage(), QStringLiteral("Form neu eingelesen: f.pbf (0 neu, 0 weg)"),
                                  1000);
        QCOMPARE(t.savedStatements(out).value(1), both);

        QVERIFY(QDir(folder).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(status->currentMessage(),
                                  QStringLiteral("Form nicht neu eingelesen: f.pbf (die Datei fehlt); die geladene bleibt."),
                                  2000);
        QVERIFY(QDir().mkpath(folder));
        test::WriteBytes(form, whole);
        QTRY_COMPARE_WITH_TIMEOUT(status->currentMessage(), QStringLiteral("Form neu eingelesen: f.pbf (0 neu, 0 weg)"),
                                  2000);
        QCOMPARE(t.w().selectedRow(), 1);
        QCOMPARE(t.boxes(), QStringLiteral("0011"));
        QCOMPARE(t.savedStatements(out).value(1), both);
        QVERIFY(t.user.messages().isEmpty());
    }

    // The size handler chosen in a project: "Speichern" writes the include,
    // the same bytes generate writes for that project; the choice changed
    // is no step of the history, and the project saved keeps it.
    void theOutputChoiceWritesTheHandlerAsGenerateDoes() {
        RunningTool t;
        test::Scratch scratch;
        QVERIFY(QDir().mkpath(scratch.path("window")) && QDir().mkpath(scratch.path("cli")));
        const QString form = scratch.path("f.pbf");
        QVERIFY(QFile::copy(test::DataFile("forms/designer_layout.pbf"), form));
        const QString project = scratch.path("f.dwkp");
        test::WriteBytes(project, "[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = f.pbf\r\nAusgabe = Prozedur\r\n"
                                  "[InfoEdit]\r\nbreite = 1\r\nhoehe = 1\r\n[OkButton]\r\nx = 1\r\ny = 1\r\n");
        t.user.openAnswers.push_back(project);
        t.click(Source::ButtonLoadProject);
        auto* choice = static_cast<QComboBox*>(t.w().control(Source::OutputChoice));
        QCOMPARE(choice->currentIndex(), 1);
        QCOMPARE(choice->currentText(), QStringLiteral("als Prozedur (Include)"));

        t.click(Source::CheckSaveCommands);
        const QString written = scratch.path("window/f_resize.pbi");
        t.user.saveAnswers.push_back(written);
        t.click(Source::ButtonSave);
        QVERIFY(t.settled());
        QCOMPARE(t.user.dialogs.back().fileName, QStringLiteral("f_resize.pbi"));
        QCOMPARE(t.user.dialogs.back().patterns, QStringLiteral("PureBasic Include (*.pbi)|*.pbi|Alle Dateien (*.*)|*.*"));
        const QString generated = scratch.path("cli/f_resize.pbi");
        QCOMPARE(RunHeadlessCommand(ParseCommandLine({"generate", project, "-o", generated}), stdout, stderr), 0);
        QVERIFY(test::ReadBytes(written).contains("  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_MainWin(), MainWin)\r\n"));
        QCOMPARE(test::ReadBytes(written), test::ReadBytes(generated));

        // Back to the lines, by the keys: no step, and the project saved has no Ausgabe any more.
        const QString undoBefore = t.w().menuItem(7)->text();
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Up);
        QCOMPARE(t.doc.output(), CommandsOutput::Lines);
        QCOMPARE(t.w().menuItem(7)->text(), undoBefore);
        t.click(Source::CheckSaveCommands);
        t.click(Source::CheckSaveProject);
        t.user.saveAnswers.push_back(project);
        t.user.yesNoAnswers.push_back(true);
        t.click(Source::ButtonSave);
        QVERIFY(!test::ReadBytes(project).contains("Ausgabe = "));
        // Where the statements went last stays with the project.
        QVERIFY(test::ReadBytes(project).contains("Ausgabe Datei = " + QFile::encodeName(written) + "\r\n"));
        QTest::keyClick(choice, Qt::Key_Down);
        t.user.saveAnswers.push_back(project);
        t.user.yesNoAnswers.push_back(true);
        t.click(Source::ButtonSave);
        // The form path as the project wrote it: relative, as it came.
        QVERIFY(test::ReadBytes(project).contains("Form Datei = f.pbf\r\nAusgabe = Prozedur\r\n"));
        QVERIFY(t.user.messages().isEmpty());
    }

    // "Ausgabe aktuell halten": the project remembers where the statements
    // went and the tick; loaded again, it writes them anew, with its marks,
    // once the designer has saved the form again.
    void keepingTheOutputCurrentWritesItAgainAfterTheFormChanges() {
        test::Scratch scratch;
        const QString form = scratch.path("f.pbf");
        QByteArray bytes = test::ReadBytes(test::DataFile("forms/designer_layout.pbf"));
        test::WriteBytes(form, bytes);
        const QString out = scratch.path("f.txt");
        const QString project = scratch.path("f.dwkp");
        const QByteArray infoEditWide = "ResizeGadget(InfoEdit,#PB_Ignore,#PB_Ignore,WindowWidth(MainWin)-20-20,#PB_Ignore)";
        {
            RunningTool t;
            t.importForm(form);
            auto* keep = t.check(Source::CheckKeepOutput);
            QVERIFY(keep->isEnabled());
            QCOMPARE(keep->accessibleName(), texts::Tr(texts::kCaptionKeepOutput));
            t.click(Source::CheckKeepOutput);
            QVERIFY(t.doc.keptOutput().current);
            t.clickRow(1);
            t.click(Source::CheckWidth);
            t.click(Source::CheckSaveCommands);
            QVERIFY(t.savedStatements(out).contains(QString::fromLatin1(infoEditWide)));
            QCOMPARE(t.doc.keptOutput().file, out);
            t.click(Source::CheckSaveCommands);
            t.click(Source::CheckSaveProject);
            t.user.saveAnswers.push_back(project);
            t.click(Source::ButtonSave);
            const QByteArray saved = test::ReadBytes(project);
            QVERIFY(saved.contains("Ausgabe Datei = " + QFile::encodeName(out) + "\r\n"));
            QVERIFY(saved.contains("Ausgabe aktuell halten = 1\r\n"));
            QVERIFY(t.user.messages().isEmpty());
        }
        QFile::remove(out);
        RunningTool t;
        t.user.openAnswers.push_back(project);
        t.click(Source::ButtonLoadProject);
        QVERIFY(t.check(Source::CheckKeepOutput)->isChecked());
        QVERIFY(!QFile::exists(out));  // a load writes nothing: only a change of the form does
        // The designer saves the form again, one gadget more, as a new file renamed over it.
        bytes.insert(bytes.indexOf("EndProcedure"), "  Extra = ButtonGadget(#PB_Any, 400, 340, 100, 25, \"\")\r\n");
        test::WriteBytes(scratch.path(".f.pbf.new"), bytes);
        std::filesystem::rename(scratch.path(".f.pbf.new").toStdString(), form.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && test::ReadBytes(out).contains("ResizeGadget(Extra,"), 20000);
        QVERIFY(t.settled());
        QVERIFY(test::ReadBytes(out).contains(infoEditWide));
        QCOMPARE(t.w().statusBar()->currentMessage(), texts::OutputKeptCurrent(QStringLiteral("f.txt")));

        // Cleared, the file stays as it is when the form changes again.
        t.click(Source::CheckKeepOutput);
        QVERIFY(!t.doc.keptOutput().current);
        const QByteArray before = test::ReadBytes(out);
        bytes.insert(bytes.indexOf("EndProcedure"), "  More = ButtonGadget(#PB_Any, 400, 300, 100, 25, \"\")\r\n");
        test::WriteBytes(form, bytes);
        QTRY_COMPARE_WITH_TIMEOUT(t.w().gadgetList()->model()->rowCount(), 6, 20000);
        QVERIFY(t.settled());
        QCOMPARE(test::ReadBytes(out), before);
        QVERIFY(t.user.messages().isEmpty());
    }

    // The kind beside each box: chosen by the keys as by the mouse, one step
    // each, shown in the list's columns and written as the statement says;
    // a value that follows has its box ticked; a box cleared makes the value
    // fixed, ticked again it follows the edge, and the choice shows it.
    void theKindBesideEachBoxSetsAndShowsTheValuesKind() {
        RunningTool t;
        test::Scratch scratch;
        t.importForm(test::DataFile("forms/designer_layout.pbf"));
        t.click(Source::CheckSaveCommands);
        const QString out = scratch.path("f.txt");
        auto okButton = [&] { return t.savedStatements(out).value(0); };
        auto choice = [&](Source id) { return static_cast<QComboBox*>(t.w().control(id)); };
        QAbstractItemModel* list = t.w().gadgetList()->model();
        t.clickRow(0);  // OkButton
        QCOMPARE(choice(Source::KindXPos)->currentText(), QStringLiteral("fest"));
        QCOMPARE(choice(Source::KindWidth)->count(), 3);  // a width cannot be centred
        QTest::keyClick(choice(Source::KindXPos), Qt::Key_Down);  // am Rand
        QVERIFY(t.check(Source::CheckXPos)->isChecked());
        QTest::keyClick(choice(Source::KindXPos), Qt::Key_Down);  // mittig
        QVERIFY(t.check(Source::CheckXPos)->isChecked());
        QTest::keyClick(choice(Source::KindWidth), Qt::Key_End);  // anteilig
        QVERIFY(t.check(Source::CheckWidth)->isChecked());
        QCOMPARE(list->index(0, 2).data().toString(), QStringLiteral("20 ↔"));
        QCOMPARE(list->index(0, 4).data().toString(), QStringLiteral("100 ∝"));
        QCOMPARE(list->index(0, 3).data().toString(), QStringLiteral("340"));
        QCOMPARE(okButton(), QStringLiteral("ResizeGadget(OkButton,(WindowWidth(MainWin)-600)/2+20,#PB_Ignore,"
                                           "WindowWidth(MainWin)*100/600,#PB_Ignore)"));
        QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Art bei OkButton"));
        // Clearing the box makes x fixed, ticking it again makes x follow the
        // edge; the proportional width stays.
        t.click(Source::CheckXPos);
        QCOMPARE(choice(Source::KindXPos)->currentText(), QStringLiteral("fest"));
        t.click(Source::CheckXPos);
        QCOMPARE(choice(Source::KindXPos)->currentText(), QStringLiteral("am Rand"));
        QCOMPARE(okButton(), QStringLiteral("ResizeGadget(OkButton,WindowWidth(MainWin)-680+100,#PB_Ignore,"
                                           "WindowWidth(MainWin)*100/600,#PB_Ignore)"));
        // Each was a step of its own: back to the fixed x, the centred x, and on.
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(choice(Source::KindXPos)->currentText(), QStringLiteral("fest"));
        QVERIFY(!t.check(Source::CheckXPos)->isChecked());
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(choice(Source::KindXPos)->currentText(), QStringLiteral("mittig"));
        QVERIFY(t.check(Source::CheckXPos)->isChecked());
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(list->index(0, 4).data().toString(), QStringLiteral("100"));
        // "Keine" clears every kind.
        t.click(Source::ButtonNone);
        QCOMPARE(choice(Source::KindXPos)->currentText(), QStringLiteral("fest"));
        QCOMPARE(okButton(), QStringLiteral("ResizeGadget(OkButton,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)"));
        QVERIFY(t.user.messages().isEmpty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
