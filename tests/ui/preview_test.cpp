#include "generate/resize_geometry.h"
#include "ui/preview/preview_canvas.h"
#include "ui/gadget_list_model.h"
#include "ui/main_window_layout.h"
#include "ui/preview_link.h"
#include "ui/preview/preview_window.h"
#include "user/language.h"

#include "support/files.h"
#include "support/running_tool.h"
#include "support/strewn_form.h"

#include "assistant/smallest_size.h"
#include "user/texts.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QPushButton>
#include <QToolTip>
#include <QTranslator>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>

#include <random>

using namespace dw;
using dw::test::DataFile;
using dw::test::RunningTool;

namespace {

struct PreviewTool : RunningTool {
    PreviewCanvas& canvas() { return test::CanvasOf(preview()); }
    const PreviewScene& scene() { return preview()->scene(); }

    PreviewWindow* open() {
        click(Source::ButtonPreview);
        PreviewWindow* window = preview();
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("preview not exposed");
        if (window)
            settle();
        return window;
    }
    // Waits until the preview has found, aside, the problems and the smallest
    // size of what it shows, as a user looking at it would.
    void settle() {
        QTRY_VERIFY_WITH_TIMEOUT(!test::BarTextOf(preview()).endsWith(texts::Tr(texts::kComputing)), 60000);
    }
    // Makes the drawing area exactly this size, as a user dragging the window's edge would.
    void resizeDrawing(int width, int height) {
        const QSize change = QSize(width, height) - canvas().size();
        preview()->resize(preview()->size() + change);
        QTRY_COMPARE(canvas().size(), QSize(width, height));
        settle();
    }
    // The middle of the part of a gadget that lies in the drawing.
    QPoint centreOf(qsizetype i) {
        const GadgetRect r = scene().rect(i);
        return QRect(r.x, r.y, r.width, r.height).intersected(canvas().rect()).center();
    }
    // Every gadget of the window itself stands where the statement of its record puts it at the drawing's size.
    bool placedAsTheStatementsSay() {
        const RecordList& records = form.records;
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (HolderOf(records[i]) >= 0)
                continue;
            const AreaSize area = DesignedAreaOf(records, i, form.window);
            // A gadget whose variable a later one took is never reached by a statement.
            const GadgetRect expected =
                VariableTakenLater(records, i)
                    ? DesignedRect(records[i])
                    : GadgetResize(records[i], area.width, area.height).at(canvas().width(), canvas().height());
            if (!(scene().rect(i) == expected)) {
                qWarning("gadget %d is not where its statement puts it", int(i));
                return false;
            }
        }
        return true;
    }
};

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void theButtonCanBeUsedWhileThereAreGadgets() {
        PreviewTool t;
        QVERIFY(!t.w().control(Source::ButtonPreview)->isEnabled());
        t.importForm(DataFile("forms/designer_layout.pbf"));
        QVERIFY(t.w().control(Source::ButtonPreview)->isEnabled());
        // A form without gadgets: data is loaded, but there is nothing to show.
        t.importForm(DataFile("forms/header_only.pbf"));
        QCOMPARE(t.doc.formLoaded(), 1);
        QVERIFY(!t.w().control(Source::ButtonPreview)->isEnabled());
        // Nothing of the preview exists before it is first opened.
        QVERIFY(t.preview() == nullptr);
    }

    // A form designed larger than the screen opens within the screen's free
    // area: the drawing keeps its designed size and scrolls, the bar below
    // stays in reach, and a drag makes the drawing follow the window again.
    void aFormLargerThanTheScreenOpensWithinItWithItsBarInReach() {
        PreviewTool t;
        test::Scratch scratch;
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize designed = free.size() * 2;
        test::WriteBytes(scratch.path("large.pbf"),
                         "; Form Designer for Purebasic - 5.22\r\nProcedure OpenWindow_0(x = 0, y = 0, width = " +
                             QByteArray::number(designed.width()) + ", height = " + QByteArray::number(designed.height()) +
                             ")\r\n  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")\r\n"
                             "  Ok = ButtonGadget(#PB_Any, 10, 10, 100, 25, \"\")\r\nEndProcedure\r\n");
        t.importForm(scratch.path("large.pbf"));
        PreviewWindow* preview = t.open();
        QVERIFY(preview);
        QVERIFY2(free.contains(preview->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(
            preview->frameGeometry().x()).arg(preview->frameGeometry().y()).arg(preview->frameGeometry().width()).arg(
            preview->frameGeometry().height())));
        QCOMPARE(t.canvas().size(), designed);
        QPushButton* copy = test::ButtonOf(preview, "CopyBoundsButton");
        QVERIFY(copy->isVisible());
        QVERIFY(preview->rect().contains(QRect(copy->mapTo(preview, QPoint(0, 0)), copy->size())));
        auto* scroll = preview->findChild<QScrollArea*>(QStringLiteral("PreviewScroll"));
        QVERIFY(scroll && scroll->verticalScrollBar()->maximum() > 0);
        preview->resize(320, 300);
        QTRY_COMPARE(t.canvas().width(), 320);
        QCOMPARE(t.canvas().size(), scroll->viewport()->size());
        QVERIFY(test::BarTextOf(preview).startsWith(QStringLiteral("320 × ")));
    }

    void opensAtTheDesignedSizeWithTheFormsName() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        PreviewWindow* preview = t.open();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(!preview->isModal());
        QCOMPARE(preview->windowTitle(), QStringLiteral("Vorschau - designer_layout.pbf"));
        QCOMPARE(t.canvas().size(), QSize(600, 400));
        QVERIFY(t.placedAsTheStatementsSay());
        // LogoImage reaches past the right edge as designed.
        QTRY_COMPARE(test::BarTextOf(preview), QStringLiteral("600 × 400 · Probleme: 1"));
        QCOMPARE(t.scene().size(), 4);
        // Pressing again raises the same window.
        t.click(Source::ButtonPreview);
        QCOMPARE(t.preview(), preview);
        QCOMPARE(FormFileName(QStringLiteral("C:\\Formulare\\haupt.pbf")), QStringLiteral("haupt.pbf"));
    }

    // With the English translation loaded (a desktop that is not German), the preview speaks English.
    void inEnglishTitleBarButtonsAndToolTipsAreEnglish() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(kEnglishTranslation)));
        QCoreApplication::installTranslator(&english);
        {
            PreviewTool t;
            t.importForm(DataFile("forms/designer_layout.pbf"));
            PreviewWindow* preview = t.open();
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle(), QStringLiteral("Preview - designer_layout.pbf"));
            QTRY_COMPARE(test::BarTextOf(preview), QStringLiteral("600 × 400 · Problems: 1"));
            QCOMPARE(test::ButtonOf(preview, "OriginalSizeButton")->text(), QStringLiteral("Original size"));
            QCOMPARE(test::ButtonOf(preview, "SuggestButton")->text(), QStringLiteral("Suggest marks"));
            QCOMPARE(test::ButtonOf(preview, "CopyBoundsButton")->text(), QStringLiteral("Copy"));
            QVERIFY2(test::ButtonOf(preview, "SmallestSizeButton")->text().startsWith(QStringLiteral("Smallest size: ")),
                     qPrintable(test::ButtonOf(preview, "SmallestSizeButton")->text()));
            QVERIFY(test::ButtonOf(preview, "CopyBoundsButton")->toolTip().startsWith(QStringLiteral("Puts WindowBounds(")));
            int outside = 0;
            for (qsizetype i = 0; i < t.scene().size(); ++i) {
                const QString tip = t.scene().toolTip(i);
                QVERIFY2(tip.contains(QStringLiteral(", width ")) && !tip.contains(QStringLiteral("Breite")),
                         qPrintable(tip));
                outside += tip.contains(QStringLiteral("\nSticks out of the window"));
            }
            QCOMPARE(outside, 1);
        }
        QCoreApplication::removeTranslator(&english);
    }

    void marksInTheMainWindowMoveTheGadgetsAtOnce() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.open();
        t.resizeDrawing(700, 500);
        QCOMPARE(t.scene().rect(0), (GadgetRect{20, 340, 100, 25}));
        t.clickRow(0);
        struct Step {
            Source control;
            GadgetRect okButton;
        };
        const Step steps[] = {
            {Source::CheckYPos, {20, 440, 100, 25}},
            {Source::ButtonSize, {20, 440, 200, 125}},
            {Source::CheckHeight, {20, 440, 200, 25}},
            {Source::ButtonXY, {120, 440, 200, 25}},
            {Source::ButtonNone, {20, 340, 100, 25}},
        };
        for (const Step& step : steps) {
            t.click(step.control);
            QCOMPARE(t.scene().rect(0), step.okButton);
            QVERIFY(t.placedAsTheStatementsSay());
        }
        // Dragging the window moves and stretches them every time.
        t.click(Source::ButtonSize);
        t.clickRow(1);
        t.click(Source::ButtonXY);
        for (const QSize size : {QSize(640, 420), QSize(300, 200), QSize(1000, 700)}) {
            t.resizeDrawing(size.width(), size.height());
            QVERIFY(t.placedAsTheStatementsSay());
        }
    }

    void aRowLightsUpEveryGadgetOfItsName() {
        PreviewTool t;
        t.importForm(DataFile("forms/duplicate_names.pbf"));
        t.open();
        t.clickRow(0);
        QVERIFY(t.scene().isHighlighted(0));
        QVERIFY(!t.scene().isHighlighted(1));
        QVERIFY(t.scene().isHighlighted(2));
        // Any change of the selection counts, also one with the keyboard.
        QTest::keyClick(t.w().gadgetList(), Qt::Key_Down);
        QCOMPARE(t.w().selectedRow(), 1);
        QVERIFY(!t.scene().isHighlighted(0));
        QVERIFY(t.scene().isHighlighted(1));
    }

    void aGadgetClickedInThePreviewBecomesTheListsRow() {
        PreviewTool t;
        t.importForm(DataFile("forms/duplicate_names.pbf"));
        // The form has no window size: marks make the statements count from 0, so they reach far.
        t.byHand([](Form& made) {
            made.records[1].marks[3] = 1;  // Text_0
            made.records[2].marks[2] = 1;   // the second Button_0
        });
        t.open();
        QCOMPARE(t.w().selectedRow(), -1);
        QTest::mouseClick(&t.canvas(), Qt::LeftButton, {}, t.centreOf(1));
        QCOMPARE(t.w().selectedRow(), 1);
        QCOMPARE(t.boxes(), QStringLiteral("0001"));
        QVERIFY(t.scene().isHighlighted(1));
        QTest::mouseClick(&t.canvas(), Qt::LeftButton, {}, t.centreOf(2));
        QCOMPARE(t.w().selectedRow(), 2);
        QCOMPARE(t.boxes(), QStringLiteral("0010"));
        QVERIFY(t.scene().isHighlighted(0));
        // Empty drawing area: nothing changes.
        QTest::mouseClick(&t.canvas(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(t.w().selectedRow(), 2);
        // A box clicked now writes both records of the name; the preview moves the
        // second only, which is the gadget the variable holds in the program.
        t.click(Source::CheckXPos);
        QCOMPARE(t.form.records[0].marks[0], 1);
        QVERIFY(!t.scene().resize(0).follows(0));
        QVERIFY(t.scene().resize(2).follows(0));
    }

    void anImportOrAProjectShowsTheNewForm() {
        PreviewTool t;
        test::Scratch scratch;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.clickRow(0);
        t.click(Source::CheckYPos);
        t.click(Source::CheckSaveProject);
        t.user.saveAnswers.push_back(scratch.path("p.dwkp"));
        t.click(Source::ButtonSave);
        t.open();
        t.importForm(DataFile("forms/duplicate_names.pbf"));
        QCOMPARE(t.preview()->windowTitle(), QStringLiteral("Vorschau - duplicate_names.pbf"));
        QCOMPARE(t.scene().size(), 3);
        QCOMPARE(t.scene().name(1), QStringLiteral("Text_0"));
        QVERIFY2(!t.scene().isHighlighted(0), "the import leaves no row selected");
        // The project brings the first form back, with its mark.
        t.user.openAnswers.push_back(scratch.path("p.dwkp"));
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        t.click(Source::ButtonLoadProject);
        QCOMPARE(t.preview()->windowTitle(), QStringLiteral("Vorschau - designer_layout.pbf"));
        QCOMPARE(t.scene().size(), 4);
        QVERIFY(t.scene().resize(0).follows(1));
        // A form without gadgets closes it.
        t.importForm(DataFile("forms/header_only.pbf"));
        QVERIFY(!t.preview()->isVisible());
        t.importForm(DataFile("forms/designer_layout.pbf"));
        QVERIFY2(!t.preview()->isVisible(), "it opens again only when asked");
    }

    void aCancelledLoadOrTheSameFormKeepsTheDraggedSize() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.open();
        t.resizeDrawing(700, 450);
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        t.user.openAnswers.push_back(QString());  // the dialog is cancelled
        t.click(Source::ButtonLoadProject);
        QVERIFY(t.user.openAnswers.empty());
        QCOMPARE(t.canvas().size(), QSize(700, 450));
        t.importForm(DataFile("forms/designer_layout.pbf"));
        QCOMPARE(t.canvas().size(), QSize(700, 450));
        // The same gadgets under another window size text are another form.
        t.importForm(DataFile("forms/preview_no_size.pbf"));
        t.importForm(DataFile("forms/designer_layout.pbf"));
        QTRY_COMPARE(t.canvas().size(), QSize(600, 400));
    }

    void aTooSmallWindowShowsItsProblems() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.clickRow(0);
        t.click(Source::CheckYPos);  // OkButton keeps its distance to the bottom edge
        t.open();
        QCOMPARE(t.scene().problemCount(), 1);
        t.resizeDrawing(400, 300);
        // OkButton rises into InfoEdit, which does not shrink and now reaches out.
        QCOMPARE(t.scene().rect(0), (GadgetRect{20, 240, 100, 25}));
        QCOMPARE(t.scene().toolTip(0),
                 QStringLiteral("OkButton\nx 20, y 240, Breite 100, Höhe 25\nÜberlappt jetzt „InfoEdit“"));
        // InfoEdit, created later, lies on top of it there.
        QCOMPARE(t.canvas().toolTipAt(t.centreOf(0)), t.scene().toolTip(1));
        QCOMPARE(t.scene().toolTip(1), QStringLiteral("InfoEdit\nx 20, y 20, Breite 560, Höhe 300\n"
                                                      "Ragt aus dem Fenster heraus\nÜberlappt jetzt „OkButton“"));
        // Once the smallest size is found, the bar no longer says it is being computed.
        QTRY_COMPARE(test::BarTextOf(t.preview()), QStringLiteral("400 × 300 · Probleme: 4"));
        // The tip is shown where the mouse rests.
        const QPoint rest(300, 150);
        QHelpEvent help(QEvent::ToolTip, rest, t.canvas().mapToGlobal(rest));
        QCoreApplication::sendEvent(&t.canvas(), &help);
        QTRY_VERIFY(QToolTip::text().endsWith(QStringLiteral("Überlappt jetzt „OkButton“")));
        QToolTip::hideText();
        // Problem gadgets are hatched in the warning colour; the others keep their look.
        const QImage drawn = t.canvas().grab().toImage();
        const QColor problem = drawn.pixelColor(300, 150);
        QVERIFY2(problem.red() > problem.blue() + 40, qPrintable(problem.name()));
        t.click(Source::ButtonNone);
        t.resizeDrawing(600, 400);
        const QColor plain = t.canvas().grab().toImage().pixelColor(300, 150);
        QVERIFY2(qAbs(plain.red() - plain.blue()) < 20, qPrintable(plain.name()));
    }

    void originalgroesseReturnsToTheDesignedSize() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.open();
        t.resizeDrawing(333, 222);
        QTest::mouseClick(test::ButtonOf(t.preview(), "OriginalSizeButton"), Qt::LeftButton);
        QTRY_COMPARE(t.canvas().size(), QSize(600, 400));
        QCOMPARE(test::ButtonOf(t.preview(), "OriginalSizeButton")->text(), QStringLiteral("Originalgröße"));
        QVERIFY(t.placedAsTheStatementsSay());
    }

    void aFormWithoutANumberForItsSizeStartsAtTheSizeThatHoldsEveryGadget() {
        PreviewTool t;
        t.importForm(DataFile("forms/preview_no_size.pbf"));
        QCOMPARE(t.form.window.windowWidthText, QStringLiteral("width"));  // OpenWindow's own argument
        t.open();
        QCOMPARE(t.canvas().size(), QSize(390, 320));
        QTRY_VERIFY(test::BarTextOf(t.preview()).endsWith(QStringLiteral(
            "Fenstergröße der Form fehlt oder ist keine Zahl größer als 0: Startgröße umfasst alle Gadgets")));
        // Repeated names are all drawn; the checkbox left of the window is a problem from the start.
        QCOMPARE(t.scene().name(2), t.scene().name(3));
        QCOMPARE(t.scene().problems(5).kinds, std::uint8_t(kOutside));
        QVERIFY(t.placedAsTheStatementsSay());
    }

    void farValuesAndManyGadgetsDrawCalmly() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.byHand([](Form& made) {
            made.records[0] =
                test::Marked(GadgetRecord{"Huge", "ButtonGadget", 2147483647, -2147483647 - 1, 2147483647, 2147483647}, {1, 1, 1, 1});
            made.records[1].x = -2147483647 - 1;
            made.records[1].width = -2147483647 - 1;
        });
        t.open();
        for (const QSize size : {QSize(600, 400), QSize(150, 1), QSize(900, 800)}) {
            t.resizeDrawing(size.width(), size.height());
            QVERIFY(t.placedAsTheStatementsSay());
            QVERIFY(!t.canvas().grab().isNull());
        }
        // A form of 5,000 gadgets in a grid.
        test::Scratch scratch;
        QByteArray form = "; Form Designer for Purebasic - 5.22\r\n"
                          "Procedure OpenMany(x = 0, y = 0, width = 600, height = 400)\r\n";
        for (int i = 0; i < 5000; ++i)
            form += QStringLiteral("  G%1 = StringGadget(#PB_Any, %2, %3, 12, 4)\r\n")
                        .arg(i).arg((i % 50) * 12).arg((i / 50) * 4).toUtf8();
        test::WriteBytes(scratch.path("many.pbf"), form + "EndProcedure\r\n");
        t.importForm(scratch.path("many.pbf"));
        QCOMPARE(t.scene().size(), 5000);
        QTRY_COMPARE(t.canvas().size(), QSize(600, 400));
        QCOMPARE(t.scene().problemCount(), 0);
        // G7 grows by 100 x 50 over 10 columns and 14 rows of its neighbours.
        t.clickRow(7);
        t.click(Source::ButtonSize);
        t.resizeDrawing(700, 450);
        QCOMPARE(t.scene().problems(7).overlapCount, 139);
        QCOMPARE(t.scene().problemCount(), 140);
        t.resizeDrawing(700, 450);
        QVERIFY(t.placedAsTheStatementsSay());
        QVERIFY(!t.canvas().grab().isNull());
    }

    void gadgetsInsideContainersStayInsideAndAPanelShowsOneTab() {
        PreviewTool t;
        t.importForm(DataFile("cases/containers_panel_scroll/form.pbf"));
        const RecordList& records = t.form.records;
        enum { Container0 = 0, StringName = 2, Panel = 3, CheckSave = 4, Notes = 5, Editor = 6, Clear = 7 };
        QCOMPARE(records[StringName].name, QStringLiteral("String_Name"));
        // The name field fills its container, which keeps its size; the button keeps to the notes' corner.
        t.clickRow(StringName);
        t.click(Source::CheckWidth);
        t.clickRow(Clear);
        t.click(Source::ButtonXY);
        t.open();
        t.resizeDrawing(900, 700);
        auto inside = [&](qsizetype inner, qsizetype outer) {
            const GadgetRect a = t.scene().rect(inner), b = t.scene().rect(outer);
            return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
        };
        QCOMPARE(t.scene().localRect(StringName), (GadgetRect{100, 18, 500, 24}));
        QVERIFY(inside(StringName, Container0));
        QCOMPARE(t.scene().problems(StringName).kinds, std::uint8_t(0));
        QCOMPARE(t.scene().localRect(Clear), (GadgetRect{285, 280, 95, 25}));
        QCOMPARE(t.scene().problemCount(), 0);
        // Drawn at the container's place plus its own.
        const GadgetRect box = t.scene().rect(Container0);
        QCOMPARE(t.scene().rect(StringName), (GadgetRect{box.x + 100, box.y + 18, 500, 24}));

        // The selected button stands on the panel's second tab, so that tab is in front.
        QCOMPARE(t.scene().tabs(Panel), (QStringList{"Allgemein", "Notizen"}));
        QCOMPARE(t.scene().currentTab(Panel), 1);
        QVERIFY(t.scene().isShown(Notes) && t.scene().isShown(Editor) && t.scene().isShown(Clear));
        QVERIFY(!t.scene().isShown(CheckSave));
        QVERIFY(t.canvas().toolTipAt(t.centreOf(Editor)).startsWith(QStringLiteral("Editor_Notes\n")));
        // A click on the first tab shows what stands there, and nothing of the second.
        const QRect first = t.canvas().tabRect(Panel, 0);
        QVERIFY(!first.isEmpty());
        QTest::mouseClick(&t.canvas(), Qt::LeftButton, {}, first.center());
        QCOMPARE(t.scene().currentTab(Panel), 0);
        QVERIFY(t.scene().isShown(CheckSave));
        QVERIFY(!t.scene().isShown(Notes) && !t.scene().isShown(Editor) && !t.scene().isShown(Clear));
        QVERIFY(!t.canvas().toolTipAt(t.centreOf(Editor)).startsWith(QStringLiteral("Editor_Notes\n")));
        // Its gadgets stand below the tab bar.
        QCOMPARE(t.scene().rect(CheckSave).y, t.scene().rect(Panel).y + t.scene().tabBarHeight() + 10);
        // Choosing a gadget of the second tab in the list brings that tab forward again.
        t.clickRow(Editor);
        QCOMPARE(t.scene().currentTab(Panel), 1);
        QVERIFY(t.scene().isShown(Editor));
    }

    void suggestedMarksShowAtOnceAndUndoPutsBackEveryMark() {
        PreviewTool t;
        t.importForm(DataFile("forms/queue_window_unlocked.pbf"));
        const RecordList& records = t.form.records;
        auto marks = [&] {
            QStringList all;
            for (const GadgetRecord& r : records)
                all << QStringLiteral("%1%2%3%4").arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
            return all;
        };
        // The user's own mark on the start button: it stays.
        t.clickRow(1);
        t.click(Source::CheckYPos);
        QVERIFY(t.w().menuItem(6)->isEnabled());
        QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Häkchen bei ") + records[1].name);
        QVERIFY(!t.w().menuItem(8)->isEnabled());
        const QStringList before = marks();
        t.open();
        const GadgetRect listBefore = t.scene().rect(0);
        // From the preview's bar, as from the menu.
        QPushButton* suggest = test::ButtonOf(t.preview(), "SuggestButton");
        QTest::mouseClick(suggest, Qt::LeftButton);
        // Found aside: the button, like the menu item, waits for it.
        QVERIFY(!suggest->isEnabled() && !t.w().menuItem(6)->isEnabled());
        QVERIFY(t.settled());
        QVERIFY(suggest->isEnabled());
        const QStringList suggested = marks();
        QCOMPARE(suggested, (QStringList{"0011", "0100", "1000", "1000", "1100", "0110"}));
        QVERIFY(t.w().isTicked(Box::YPos) && !t.w().isTicked(Box::XPos));
        t.resizeDrawing(800, 500);
        QCOMPARE(t.scene().rect(0), (GadgetRect{10, 10, 660, 440}));
        QVERIFY(!(t.scene().rect(0) == listBefore));
        QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Vorschlag"));
        // Twice changes nothing; then Ctrl+Z puts back every mark as it was before.
        t.w().menuItem(6)->trigger();
        QVERIFY(t.settled());
        QCOMPARE(marks(), suggested);
        t.clickRow(0);
        QVERIFY(t.w().isTicked(Box::Width) && t.w().isTicked(Box::Height));
        // Ctrl+Z where the suggestion was asked for: in the preview.
        QTest::keyClick(t.preview(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(marks(), before);
        QVERIFY(!t.w().isTicked(Box::Width) && !t.w().isTicked(Box::Height));
        QCOMPARE(t.scene().rect(0), (GadgetRect{10, 10, 500, 360}));
        // The user's own mark is the next step back; the suggestion can be done again.
        QCOMPARE(t.w().menuItem(7)->text(), QStringLiteral("Rückgängig: Häkchen bei ") + records[1].name);
        QCOMPARE(t.w().menuItem(8)->text(), QStringLiteral("Wiederholen: Vorschlag"));
        QVERIFY(t.w().menuItem(8)->isEnabled());
    }

    void theBarGivesTheSmallestWorkingSizeAndItsStatement() {
        PreviewTool t;
        t.importForm(DataFile("forms/queue_window_unlocked.pbf"));
        t.open();
        t.w().menuItem(6)->trigger();
        // The list's width reaches 0 at 140, the logo button meets the remove button at 209.
        QTRY_COMPARE(test::ButtonOf(t.preview(), "SmallestSizeButton")->text(), QStringLiteral("Kleinste Größe: 141 × 210"));
        QTest::mouseClick(test::ButtonOf(t.preview(), "SmallestSizeButton"), Qt::LeftButton);
        QTRY_COMPARE(t.canvas().size(), QSize(141, 210));
        t.settle();
        QCOMPARE(t.scene().problemCount(), 0);
        QTest::mouseClick(test::ButtonOf(t.preview(), "CopyBoundsButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("WindowBounds(QueueWindow, 141, 210, #PB_Ignore, #PB_Ignore)"));
        // One pixel less either way shows a problem.
        t.resizeDrawing(140, 210);
        QVERIFY(t.scene().problemCount() > 0);
        t.resizeDrawing(141, 209);
        QVERIFY(t.scene().problemCount() > 0);
    }

    // A form whose smallest size takes long to find (20,000 gadgets, each over
    // about twenty others, most of them marked): a box answers at once while
    // the bar says the size is being computed, and the size it then shows is
    // that of the newest marks.
    void aLongSearchForTheSmallestSizeRunsAsideOfTheWindow() {
        test::Scratch scratch;
        constexpr int kGadgets = 20000, kAcross = 140;
        QByteArray text = "; Form Designer for Purebasic - 5.22\r\n"
                          "Procedure OpenWindow_0(x = 0, y = 0, width = 4300, height = 2930)\r\n"
                          "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")\r\n";
        std::mt19937 random(42);
        for (int i = 0; i < kGadgets; ++i) {
            const unsigned x = i % kAcross * 30 + random() % 5, y = i / kAcross * 20 + random() % 5;
            text += QStringLiteral("  Gadget_%1 = ButtonGadget(#PB_Any, %2, %3, 80, 50, \"\")\r\n")
                        .arg(i).arg(x).arg(y).toUtf8();
        }
        text += "EndProcedure\r\n";
        test::WriteBytes(scratch.path("crowded.pbf"), text);
        PreviewTool t;
        t.importForm(scratch.path("crowded.pbf"));
        QCOMPARE(t.form.records.size(), kGadgets);
        t.byHand([](Form& made) {
            std::mt19937 marks(7);
            for (GadgetRecord& record : made.records) {
                const unsigned bits = marks();
                for (std::size_t v = 0; v < 4; ++v)
                    record.marks[v] = (bits >> v) & 1;
            }
        });
        t.open();
        const auto computing = [&] { return test::BarTextOf(t.preview()).endsWith(texts::Tr(texts::kComputing)); };
        QTRY_VERIFY_WITH_TIMEOUT(!computing(), 120000);

        t.clickRow(0);
        t.click(Source::CheckXPos);
        // The click is back while the search runs on: its end, the size shown, has not come.
        QVERIFY(computing());
        // A second box at once: the first search is stopped, only the newest counts.
        t.click(Source::CheckYPos);
        QVERIFY(computing());
        const WorkingSize expected = SmallestWorkingSize(t.form.records, t.form.window);
        QTRY_VERIFY_WITH_TIMEOUT(!computing(), 120000);
        QCOMPARE(test::ButtonOf(t.preview(), "SmallestSizeButton")->text(),
                 texts::SmallestSize(expected.width, expected.height));
    }

    // What keeps the statements from working in the program stands where the
    // user works: a window without a sizing border below the list, in the
    // status line and in the preview; gadgets that share a variable in the
    // list, and in the preview only the last of them moves.
    void aWindowThatCannotGrowAndASharedVariableAreShown() {
        PreviewTool t;
        t.importForm(DataFile("forms/fixed_shared.pbf"));
        const QString fixed = texts::WindowCannotResize(QStringLiteral("Tools"));
        QLabel* notice = t.w().notice();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), fixed);
        // The status line speaks of the new form and then of its window.
        QCOMPARE(t.user.log.filter(QStringLiteral("status ")).last(),
                 QStringLiteral("status ") + texts::FormImported(QStringLiteral("fixed_shared.pbf"), 5) +
                     QStringLiteral(" · ") + fixed);
        // The notice takes its room from the list and leaves what stands below it in place.
        const QRect list = t.w().gadgetList()->geometry();
        QVERIFY(list.bottom() < notice->geometry().top());
        const QRect whole = AnchoredGeometry(MainWindowControls()[0], list, t.w().layoutWidth(), t.w().layoutHeight());
        QCOMPARE(list.top(), whole.top());
        QCOMPARE(notice->geometry().bottom(), whole.bottom());

        QAbstractItemModel* rows = t.w().gadgetList()->model();
        const QString sign = QStringLiteral(" ") + QChar(kSharedSign);
        const QString shares = texts::SharesVariable(1);
        const struct {
            int row;
            QString name;
            QString tip;
        } expected[] = {{0, "txt" + sign, shares}, {1, "Path", {}}, {3, "txt" + sign, shares}, {4, "List", {}}};
        for (const auto& e : expected) {
            QCOMPARE(rows->index(e.row, 0).data().toString(), e.name);
            QCOMPARE(rows->index(e.row, 0).data(Qt::ToolTipRole).toString(), e.tip);
        }
        // The one a later gadget took stays put in the program: its row is dimmed, the last one's is not.
        QVERIFY(rows->index(0, 0).data(Qt::ForegroundRole).isValid());
        QVERIFY(!rows->index(3, 0).data(Qt::ForegroundRole).isValid());

        t.clickRow(3);
        t.click(Source::CheckXPos);
        QVERIFY(t.open());
        auto* previewNotice = t.preview()->findChild<QWidget*>(QStringLiteral("PreviewNotice"));
        QVERIFY(previewNotice && previewNotice->isVisible());
        QCOMPARE(previewNotice->toolTip(), fixed);
        QVERIFY(t.scene().toolTip(0).contains(shares));
        t.resizeDrawing(500, 300);
        QCOMPARE(t.scene().rect(3).x, 110);  // the last txt keeps its distance to the right edge
        QCOMPARE(t.scene().rect(0).x, 10);   // the first stays where it was designed
        QVERIFY(t.scene().variableTakenLater(0));
        QVERIFY(!t.scene().variableTakenLater(3));

        // A form whose window can change its size, without the designer's locks: no notice.
        t.importForm(DataFile("forms/designer_layout.pbf"));
        QVERIFY(!notice->isVisible());
        QCOMPARE(t.w().gadgetList()->geometry(), whole);
    }

    void quittingClosesThePreview() {
        PreviewTool t;
        t.importForm(DataFile("forms/designer_layout.pbf"));
        t.open();
        QVERIFY(t.preview()->isVisible());
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        t.click(Source::ButtonQuit);
        QCOMPARE(t.ends, 1);
        QVERIFY(!t.preview()->isVisible());
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
