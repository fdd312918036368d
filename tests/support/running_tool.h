#pragma once
// The tool with its real main window, its dialogs answered by a script and
// its end only counted: for widget tests that drive it with mouse and keyboard.
#include "support/marked.h"
#include "ui/application.h"
#include "ui/preview/preview_canvas.h"
#include "ui/preview/preview_window.h"

#include "support/scripted_user.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace dw::test {

// The preview's parts, found as a user finds them: by what they are.
inline PreviewCanvas& CanvasOf(PreviewWindow* preview) {
    return *preview->findChild<PreviewCanvas*>(QStringLiteral("PreviewCanvas"));
}
inline QPushButton* ButtonOf(PreviewWindow* preview, const char* name) {
    return preview->findChild<QPushButton*>(QString::fromLatin1(name));
}
// The bar's line shows its whole text as its tool tip, also where it is cut short.
inline QString BarTextOf(PreviewWindow* preview) {
    return preview->findChild<QWidget*>(QStringLiteral("PreviewBar"))->toolTip();
}

inline QString DataFile(const QString& relative) {
    return QStringLiteral(DW_TEST_DATA "/") + relative;
}

struct RunningTool {
    Document doc;
    const Form& form = doc.form();
    ScriptedUser user;
    Application app{doc, user};
    int ends = 0;
    RunningTool() {
        QObject::connect(&app, &Application::ended, [this] { ++ends; });
        app.start();
        if (!QTest::qWaitForWindowExposed(&app.window()))
            qWarning("main window not exposed");
    }
    MainWindow& w() { return app.window(); }
    // Waits until what the window does aside for the user (the suggestion,
    // the saves) is done and handed over; false when it never is.
    bool settled(int ms = 60000) {
        return QTest::qWaitFor([this] { return !app.suggesting() && !app.saving(); }, ms);
    }
    // The statements "Speichern" writes to path with "Resize Befehle speichern"
    // ticked: each line without its CR LF.
    QStringList savedStatements(const QString& path) {
        QFile::remove(path);
        user.saveAnswers.push_back(path);
        click(Source::ButtonSave);
        if (!settled())
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Hands the document a model changed by hand, as a reader would (a
    // hand-edited project, marks on one record of a shared name).
    template <typename Change>
    void byHand(Change change, const QString& formPath = QString()) {
        Form made = form;
        change(made);
        doc.adopt(std::move(made), formPath.isEmpty() ? doc.formPath() : formPath);
    }
    // The preview window, once it has been opened.
    PreviewWindow* preview() { return w().findChild<PreviewWindow*>(); }
    void click(Source id) { QTest::mouseClick(w().control(id), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Imports through the button.
    void importForm(const QString& path) {
        user.openAnswers.push_back(path);
        if (doc.unsaved())
            user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        click(Source::ButtonImportForm);
    }
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        QTableView* list = w().gadgetList();
        QCoreApplication::processEvents();  // lets the view lay out its rows
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), button, keys, cell.center());
    }
    QCheckBox* check(Source id) { return static_cast<QCheckBox*>(w().control(id)); }
    // Sets the boxes as the tool would, without an event.
    void setBoxes(const QString& marks) {
        const Source ids[] = {Source::CheckXPos, Source::CheckYPos, Source::CheckWidth, Source::CheckHeight};
        for (int i = 0; i < 4; ++i)
            check(ids[i])->setChecked(marks[i] == u'1');
    }
    QString boxes() {
        QString s;
        for (Source id : {Source::CheckXPos, Source::CheckYPos, Source::CheckWidth, Source::CheckHeight})
            s += check(id)->isChecked() ? u'1' : u'0';
        return s;
    }
};

} // namespace dw::test
