#pragma once
// The tool's own manual: German pages and their English counterparts (en/)
// compiled into the binary, shown in a browser window of the tool's own, so
// that help works on every machine.
#include "user/language.h"

#include <QUrl>
#include <QWidget>
#include <memory>

class QAction;
class QTextBrowser;

namespace dw {

// The contents page, where the manual opens: in the language the tool speaks, or the one given.
QUrl ManualStartPage();
QUrl ManualStartPage(Language language);

// Makes the pages reachable under qrc:/manual. They live in a static library,
// whose registration the linker drops unless something asks for it.
void LoadManualResources();

// A top-level window with the pages and Zurück / Vor / Inhalt (Back / Forward / Contents). Links between
// pages open in the same window; every other link goes to the desktop.
class ManualWindow : public QWidget {
public:
    explicit ManualWindow(QWidget* parent = nullptr);

    // Shows the window on the page it shows, in front of the others.
    void present();


private:
    void follow(const QUrl& link);

    QTextBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
};

// Presents the one manual window kept in window, building it first when there
// is none yet. Opened again, it stays on the page the user left it at.
void ShowManual(std::unique_ptr<ManualWindow>& window);

} // namespace dw
