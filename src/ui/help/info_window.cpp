/*
 * Builds the fixed-size about window with its read-only text and runs it in an event loop of its
 * own. exec shows the window and blocks until end quits that loop, which Escape and the close box
 * both call. Afterwards the window is hidden, not deleted, so it can be shown again.
 */
#include "ui/help/info_window.h"

#include "user/texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace dw {

InfoWindow::InfoWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(texts::Tr(texts::kInfoTitle));
    setFixedSize(470, 320);
    // The object outlives closing, since exec hides it rather than letting Qt delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("InfoText"));
    text->setGeometry(10, 10, 450, 400);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    for (const QString& line : texts::InfoLines())
        text->appendPlainText(line);
    // Centred on the primary screen's free area when a screen is known; otherwise Qt's placement
    // stays.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void InfoWindow::exec() {
    show();
    // Blocks here, with events still handled, until end() quits the loop.
    loop_.exec();
    hide();
}

void InfoWindow::end() {
    // Quitting the loop makes exec() hide the window and return.
    loop_.quit();
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        end();
    else
        QWidget::keyPressEvent(event);
}

void InfoWindow::closeEvent(QCloseEvent* event) {
    // The loop decides when the window goes.
    event->ignore();
    end();
}

} // namespace dw
