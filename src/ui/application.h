#pragma once
// The running tool: the document, the main window and the operations its
// actions start, one at a time.
#include "document/document.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window.h"
#include "ui/operation_queue.h"
#include "user/user_seam.h"

#include <QObject>
#include <functional>
#include <memory>

namespace dw {

class InfoWindow;
class PreviewLink;

class Application : public QObject {
    Q_OBJECT
public:
    // Builds the main window over the document, not yet shown. The user is
    // asked and told everything through the seam.
    Application(Document& document, UserSeam& user);
    ~Application() override;

    // Shows the window centred on the primary screen.
    void start();

    MainWindow& window() { return *window_; }

    // A path given on the command line: a project (.dwkp) is loaded, anything
    // else imported as a form, each as its menu item would after the dialog.
    void openFromCommandLine(const QString& path);

    // Releases hooks, viewers and windows, in that order.
    void release();

signals:
    // The user chose to end the tool; nothing runs afterwards.
    void ended();

private:
    void connectActions();
    // Runs an operation as the one under way, then brings the controls up to date.
    void run(std::function<void()> operation);
    void updateControlStates();
    void closeRequested();

    // The operations.
    void confirmQuit();
    void loadProject();
    void saveProject();
    void importFormFile();
    void saveResizeCommands();
    void saveTicked();
    void showInfoWindow();
    void openHelpFile();
    void setXYDynamic();
    void setSizeDynamic();
    void clearAllMarks();
    void applyChecksToRecord();
    void applyKindToRecord();
    void showRecordInChecks();
    void chooseOutput();
    void showPreview();
    void suggestMarks();
    void undo();
    void redo();
    // The loaded form changed on disk: it is read again, the selected gadget kept.
    void readFormAgain();

    void endProgram();
    void changed(ToolChange change);
    void showHistory();

    Document& document_;
    UserSeam& user_;
    OperationQueue queue_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<PreviewLink> preview_;  // built when first opened
    InfoWindow* info_ = nullptr;            // while it is open
    // The form changed on disk while the info window held everything back.
    bool formChangedMeanwhile_ = false;
};

} // namespace dw
