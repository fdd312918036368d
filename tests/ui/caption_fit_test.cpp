// Every caption of the main window fits its control at the default font, in
// German and in English: the layout has fixed sizes, so a longer translation
// would be cut off. And in English the window shows no German text at all.
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "user/language.h"
#include "user/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace dw;

class CaptionFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionFits_data();
    void everyCaptionFits();
    void inEnglishNoGermanTextIsLeft();
};

namespace {

// The German source texts whose English differs, from the translation file.
QSet<QString> GermanOnlyTexts() {
    QFile file(QStringLiteral(DW_SOURCE_DIR "/src/user/dehnwerk_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> german;
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && xml.readElementText() != source)
            german.insert(source);
    }
    return german;
}

} // namespace

void CaptionFitTest::everyCaptionFits_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void CaptionFitTest::everyCaptionFits() {
    QFETCH(bool, english);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QString::fromLatin1(kEnglishTranslation)));
        QApplication::installTranslator(&translator);
    }
    const Document document;
    MainWindow window(document);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto& table = MainWindowControls();
    int checked = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlSpec& entry = table[i];
        QWidget* widget = window.controlAt(i);
        const QFontMetrics metrics = widget->fontMetrics();
        QString text;
        int room = entry.designed.width();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            room -= 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            // The title stands indented inside the frame's border.
            text = frame->title();
            room -= 16;
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            text = line->text();
            room -= 8;
        } else if (auto* list = qobject_cast<QTableView*>(widget)) {
            for (std::size_t c = 0; c < kGadgetListColumns.size(); ++c) {
                const QString title = list->model()->headerData(int(c), Qt::Horizontal).toString();
                if (!english)
                    QCOMPARE(title, kGadgetListColumns[c].title.toString());
                QVERIFY2(metrics.horizontalAdvance(title) + 12 <= kGadgetListColumns[c].width, qPrintable(title));
                ++checked;
            }
            continue;
        }
        if (text.isEmpty())
            continue;
        // The control shows its text in the language chosen, and the German one unchanged.
        if (english)
            QVERIFY2(text != entry.text.toString() || text == u"XY " || text == u"Size" || text == u"Import Form",
                     qPrintable(text));
        else
            QCOMPARE(text, entry.text.toString());
        const int width = metrics.horizontalAdvance(text);
        QVERIFY2(width <= room,
                 qPrintable(QStringLiteral("\"%1\": %2 pixels, room for %3").arg(text).arg(width).arg(room)));
        ++checked;
    }
    QCOMPARE(checked, 28);  // six column titles and 22 controls with a text
    if (english)
        QApplication::removeTranslator(&translator);
}

// Every text the main window shows, its menus, tool tips and the names a screen reader reads.
void CaptionFitTest::inEnglishNoGermanTextIsLeft() {
    const QSet<QString> german = GermanOnlyTexts();
    QVERIFY(german.size() > 100);
    QTranslator translator;
    QVERIFY(translator.load(QString::fromLatin1(kEnglishTranslation)));
    QApplication::installTranslator(&translator);
    const Document document;
    MainWindow window(document);

    QStringList shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        shown << widget->toolTip() << widget->accessibleName();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown << label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            shown << frame->title();
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            shown << line->text();
    }
    for (QAction* action : window.findChildren<QAction*>())
        shown << action->text() << action->toolTip();
    for (QAction* menu : window.menuBar()->actions())
        shown << menu->text();
    for (int c = 0; c < window.gadgetList()->model()->columnCount(); ++c)
        shown << window.gadgetList()->model()->headerData(c, Qt::Horizontal).toString();

    int texts = 0;
    for (const QString& text : shown) {
        if (text.isEmpty())
            continue;
        ++texts;
        // A path line's accessible name is its caption without the colon.
        QVERIFY2(!german.contains(text) && !german.contains(text + u':'), qPrintable(text));
    }
    QVERIFY(texts > 40);
    QApplication::removeTranslator(&translator);
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
