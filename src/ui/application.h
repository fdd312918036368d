#pragma once
// The running tool: the model, the main window and the operations its
// actions start, one at a time.
#include "model/tool.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window.h"
#include "ui/operation_queue.h"
#include "user/user_seam.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace dw {

class InfoWindow;
class PreviewLink;

class Application : public QObject {
    Q_OBJECT
public:
    // Builds the main window over the tool's model, not yet shown. The user
    // is asked and told everything through the seam.
    Application(Tool& tool, UserSeam& user);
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
    // One notification for everyone who shows the tool.
    void toolChanged(dw::ToolChange change);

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
    void showRecordInChecks();
    void showPreview();
    // "Markierungen vorschlagen" and its "Rückgängig".
    void suggestMarks();
    void undoMarks();

    void endProgram();
    void changed(ToolChange change);

    Tool& tool_;
    UserSeam& user_;
    OperationQueue queue_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<PreviewLink> preview_;  // built when first opened
    InfoWindow* info_ = nullptr;            // while it is open
    // Every record's marks as they were before the last suggestion, while it
    // can be undone: until the next import, load, suggestion or undo.
    std::vector<std::array<std::int32_t, 4>> beforeSuggestion_;
    bool canUndo_ = false;
};

} // namespace dw
