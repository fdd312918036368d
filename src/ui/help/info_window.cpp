#include "ui/help/info_window.h"

#include "core/event_router.h"
#include "user/texts.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace dw {

namespace {

class InfoWindow : public QWidget {
public:
    InfoWindow(QWidget* owner, EventRouter& router)
        : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
          router_(router) {
        setWindowTitle(texts::Tr(texts::kInfoTitle));
        setFixedSize(470, 320);
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* text = new QPlainTextEdit(this);
        text->setObjectName(QStringLiteral("InfoText"));
        text->setGeometry(10, 10, 450, 400);
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        for (const QString& line : texts::InfoLines())
            text->appendPlainText(line);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The loop decides when the window goes.
        event->ignore();
        router_.deliver(Event{EventKind::CloseRequest, Source::InfoWindow, ControlEvent::None});
    }

private:
    EventRouter& router_;
};

} // namespace

void ShowInfoWindow(QWidget* owner, EventRouter& router) {
    InfoWindow window(owner, router);
    QEventLoop loop;
    router.swallowEvents([&loop] { loop.quit(); });
    window.show();
    loop.exec();
    router.stopSwallowing();
    window.hide();
}

} // namespace dw
