#pragma once
// The "about" window with its fixed text.
#include <QEventLoop>
#include <QWidget>

namespace dw {

class InfoWindow : public QWidget {
public:
    explicit InfoWindow(QWidget* owner);

    // Shows the window and returns once it is closed: by its close box, or
    // by end() (the main window's close box closes it instead of the tool).
    void exec();
    void end();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QEventLoop loop_;
};

} // namespace dw
