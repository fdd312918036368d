// Every caption of the main window fits its control at the default font, in
// German and in English: the layout has fixed sizes, so a longer translation
// would be cut off.
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "user/language.h"
#include "user/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTranslator>

using namespace dw;

class CaptionFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionFits_data();
    void everyCaptionFits();
};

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
    MainWindow window([](const Event&) {});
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
        QVERIFY2(width <= room, qPrintable(QStringLiteral("\"%1\": %2 pixels, room for %3").arg(text).arg(width).arg(room)));
        ++checked;
    }
    QCOMPARE(checked, 27);  // six column titles and 21 controls with a text
    if (english)
        QApplication::removeTranslator(&translator);
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
