#pragma once
// The running tool: the document, the main window and the operations its
// actions start, one at a time.
#include "document/document.h"
#include "ui/aside/in_turn.h"
#include "ui/file_operations.h"
#include "ui/aside/latest_wins.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window.h"
#include "ui/operation_queue.h"
#include "user/user_seam.h"

#include <QObject>
#include <cstdint>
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

    // A suggestion is still being found aside.
    bool suggesting() const { return suggesting_; }
    // Files the user chose to save are still being written aside.
    bool saving() const { return savesUnderWay_ > 0; }

signals:
    // The user chose to end the tool; nothing runs afterwards.
    void ended();

private:
    void connectActions();
    // Runs an operation as the one under way, then brings the controls up to date.
    void run(std::function<void()> operation);
    // The same for what work done aside hands over, which is never dropped.
    void runResult(std::function<void()> result);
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
    void chooseKeepOutput();
    void showPreview();
    void suggestMarks();
    void undo();
    void redo();
    // The loaded form changed on disk: it is read again, the selected gadget kept.
    void readFormAgain();

    // What the work aside hands over.
    void takeSuggestions(std::uint64_t revision, const SuggestedRows& found);
    void takeFormReadAgain(const QString& path, FormImport imported);
    // Writes the statements aside, after any write under way; keptCurrent: written again for a changed form.
    void writeCommands(CommandsSave save, bool keptCurrent);
    void tellSaved(const QString& formPath, const QString& path, platform::WriteProblem problem, bool keptCurrent);
    // The form was read again: the statements last written are written anew, if the user chose so.
    void keepOutputCurrent();
    // The status line says what is still under way aside.
    void showWorkAside();

    void endProgram();
    void endOnceSaved();
    void changed(ToolChange change);
    void showHistory();
    // Below the list: what keeps the statements from working in the program.
    void showProgramNotes();

    Document& document_;
    UserSeam& user_;
    OperationQueue queue_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<PreviewLink> preview_;  // built when first opened
    InfoWindow* info_ = nullptr;            // while it is open
    // The form changed on disk while the info window held everything back.
    bool formChangedMeanwhile_ = false;
    bool suggesting_ = false;  // from the request until a suggestion that fits is taken
    int savesUnderWay_ = 0;    // from the question where until the user is told how it went
    bool ending_ = false;      // the user chose to end: the tool ends once no save is under way
    QString shownWork_;        // what the status line was last given by showWorkAside
    // Last: going away, they hand nothing over any more while the rest is still there.
    LatestWins suggestion_;
    LatestWins formRead_;
    InTurn saves_;
};

} // namespace dw
