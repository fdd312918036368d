#include "ui/help/manual_window.h"

#include "user/language.h"
#include "user/texts.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

// Outside the namespace: the macro declares the registration function where it stands.
static void RegisterManualResource() {
    // Registers the resource file named "manual" with Qt.
    Q_INIT_RESOURCE(manual);
}

namespace dw {

// The English pages stand beside the German ones under the same names.
QUrl ManualStartPage(Language language) {
    // E.g. English opens qrc:/manual/en/index.html; every other language opens the German contents
    // page.
    return QUrl(language == Language::English ? QStringLiteral("qrc:/manual/en/index.html")
                                              : QStringLiteral("qrc:/manual/index.html"));
}

QUrl ManualStartPage() {
    // The language is read anew on each call, so the contents action follows a language changed
    // later.
    return ManualStartPage(ChosenLanguage());
}

void LoadManualResources() {
    RegisterManualResource();
}

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The resources must be registered before the first setSource below, or the start page is not
    // found.
    LoadManualResources();
    setWindowTitle(texts::Tr(texts::kManualTitle));

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), texts::Tr(texts::kManualBack));
    forward_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), texts::Tr(texts::kManualForward));
    QAction* home = tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), texts::Tr(texts::kManualContents));
    // Back and forward use the platform's standard keys; contents uses Alt+Home.
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // Both stay disabled until the browser reports history through the connections below.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("ManualPage"));
    // One look for every page, so that the pages hold only their text.
    browser_->document()->setDefaultStyleSheet(QStringLiteral(
        "body { font-size: 10pt; } h1 { font-size: 16pt; } h2 { font-size: 12pt; } "
        "pre { background-color: #f0f0f0; } p.nav { color: #606060; }"));
    // Links are followed here, so that only the manual's own pages open inside it.
    browser_->setOpenLinks(false);
    browser_->document()->setDocumentMargin(12);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(browser_);

    // The actions drive the browser's own history, and the browser's availability signals in turn
    // enable or disable the actions.
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    // Contents always returns to the start page for the language chosen at that moment.
    connect(home, &QAction::triggered, browser_, [this] { browser_->setSource(ManualStartPage()); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // With setOpenLinks(false), every clicked link reaches follow() instead of being opened by the
    // browser.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });

    browser_->setSource(ManualStartPage());

    // Wide enough for the picture of the main window at its own size.
    QSize size(1040, 760);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Never larger than the free screen area, e.g. on a 1280×720 area the window becomes
        // 1040×720 and is centred.
        size = size.boundedTo(available.size());
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
    } else {
        resize(size);
    }
}

void ManualWindow::present() {
    // A minimized window is restored first; raise and activate then bring it in front either way.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void ManualWindow::follow(const QUrl& link) {
    // Relative links are resolved against the current page, e.g. "page2.html" from
    // qrc:/manual/en/index.html becomes qrc:/manual/en/page2.html.
    const QUrl target = browser_->source().resolved(link);
    if (target.scheme() == u"qrc")
        browser_->setSource(target);
    else
        QDesktopServices::openUrl(target);
}

void ShowManual(std::unique_ptr<ManualWindow>& window) {
    // The window is built only on first use; later calls reuse it with its page and history.
    if (!window)
        window = std::make_unique<ManualWindow>();
    window->present();
}

} // namespace dw
