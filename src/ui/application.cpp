#include "ui/application.h"

#include "assistant/suggested_marks.h"
#include "crash/crash_handler.h"
#include "generate/program_notes.h"
#include "import/form_import.h"
#include "model/gadget_key.h"
#include "ui/behaviour_panel.h"
#include "ui/control_states.h"
#include "ui/file_operations.h"
#include "ui/help/info_window.h"
#include "ui/main_window_layout.h"
#include "ui/preview_link.h"
#include "user/outcome_messages.h"
#include "user/texts.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QUndoStack>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace dw {

namespace {

// The status line after the loaded form was read again, or could not be.
QString ReadAgainStatus(const FormReadAgain& again) {
    const QString file = QFileInfo(again.path).fileName();
    switch (again.outcome) {
    case FormReadAgain::Outcome::Read: return texts::FormReadAgain(file, again.came, again.went);
    case FormReadAgain::Outcome::Failed: return texts::FormNotReadAgain(file, FormReadReason(again.read));
    case FormReadAgain::Outcome::Cut: return texts::FormNotReadAgain(file, texts::Tr(texts::kRereadCut));
    case FormReadAgain::Outcome::NoGadgets: return texts::FormNotReadAgain(file, texts::Tr(texts::kRereadNoGadgets));
    }
    return {};
}

// The operation each action starts.
struct Route {
    Operation operation;
    void (Application::*run)();
};

} // namespace

Application::Application(Document& document, UserSeam& user)
    : document_(document), user_(user), window_(std::make_unique<MainWindow>(document)),
      help_(CreateHelpViewer()) {
    connectActions();
    connect(window_.get(), &MainWindow::closeRequested, this, &Application::closeRequested);
    // While the info window is open the main window's controls stay where they are.
    connect(window_.get(), &MainWindow::sizeChanged, this, [this] {
        if (!info_)
            window_->resizeMainWindow();
    });
    connect(window_.get(), &MainWindow::saveBoxesChanged, this, &Application::updateControlStates);
    connect(&document_, &Document::changed, this, &Application::changed);
    connect(&document_, &Document::formChangedOnDisk, this, [this] {
        if (info_)
            formChangedMeanwhile_ = true;
        else
            run([this] { readFormAgain(); });
    });
    const QUndoStack& history = document_.history();
    connect(&history, &QUndoStack::undoTextChanged, this, &Application::showHistory);
    connect(&history, &QUndoStack::redoTextChanged, this, &Application::showHistory);
    connect(&history, &QUndoStack::indexChanged, this, &Application::updateControlStates);
    connect(&history, &QUndoStack::cleanChanged, this, &Application::updateControlStates);
}

Application::~Application() {
    release();
}

void Application::connectActions() {
    const Route routes[] = {
        {Operation::LoadProject, &Application::loadProject},
        {Operation::SaveProject, &Application::saveProject},
        {Operation::ImportForm, &Application::importFormFile},
        {Operation::SaveCommands, &Application::saveResizeCommands},
        {Operation::About, &Application::showInfoWindow},
        {Operation::Manual, &Application::openHelpFile},
        {Operation::SuggestMarks, &Application::suggestMarks},
        {Operation::Undo, &Application::undo},
        {Operation::Redo, &Application::redo},
        {Operation::Save, &Application::saveTicked},
        {Operation::Quit, &Application::confirmQuit},
        {Operation::MarkXY, &Application::setXYDynamic},
        {Operation::MarkSize, &Application::setSizeDynamic},
        {Operation::MarkNone, &Application::clearAllMarks},
        {Operation::Preview, &Application::showPreview},
        {Operation::ApplyChecks, &Application::applyChecksToRecord},
        {Operation::ChooseKind, &Application::applyKindToRecord},
        {Operation::ShowMarks, &Application::showRecordInChecks},
        {Operation::ChooseOutput, &Application::chooseOutput},
        {Operation::KeepOutput, &Application::chooseKeepOutput},
    };
    static_assert(std::size(routes) == kOperationCount);
    for (const Route& route : routes)
        connect(window_->action(route.operation), &QAction::triggered, this,
                [this, member = route.run] { run([this, member] { (this->*member)(); }); });
}

void Application::run(std::function<void()> operation) {
    queue_.run([this, operation = std::move(operation)] {
        operation();
        updateControlStates();
    });
}

void Application::runResult(std::function<void()> result) {
    queue_.runResult([this, result = std::move(result)] {
        result();
        updateControlStates();
    });
}

void Application::start() {
    MainWindow& w = *window_;
    w.resize(kDesignedWidth, kDesignedHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, w.size().expandedTo(w.minimumSizeHint()),
                                           available);
        // A window larger than the screen starts at its top or left edge.
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
        w.move(placed.topLeft());
    }
    updateControlStates();
    w.show();
    w.activateWindow();
}

void Application::release() {
    queue_.stopForGood();
    preview_.reset();
    RestoreCrashHandler();
    if (help_)
        help_->closeAll();
    window_.reset();
}

void Application::endProgram() {
    // A file still being written is finished first, and a failure told: the
    // tool ends after the last one, dropping whatever else is asked meanwhile.
    ending_ = true;
    queue_.setDropping(true);
    endOnceSaved();
}

void Application::endOnceSaved() {
    if (!ending_ || saving())
        return;
    queue_.stopForGood();
    if (preview_)
        preview_->close();
    emit ended();
}

void Application::closeRequested() {
    // With the info window open, the close box closes that one instead.
    if (info_)
        info_->end();
    else
        run([this] { confirmQuit(); });
}

void Application::changed(ToolChange change) {
    window_->showTool(change);
    // Marks can make the designer's procedure fight them, or stop doing so.
    if (change == ToolChange::Records || change == ToolChange::Marks)
        showProgramNotes();
    if (preview_)
        preview_->showTool(change);
    // A step taken back or done again shows in the boxes at once, and a row
    // that went with the form's records leaves them empty.
    if (change == ToolChange::Records || change == ToolChange::Marks)
        ShowRecordInChecks(document_.records(), *window_);
    updateControlStates();
}

void Application::showProgramNotes() {
    QStringList notices;
    for (const NoteText& note : ProgramNoteTexts(NotesOn(document_.form()), NoteScope::Window)) {
        if (!note.soft)
            notices << note.text;
    }
    window_->showNotices(notices);
}

void Application::showHistory() {
    const QUndoStack& history = document_.history();
    window_->showHistory(history.undoText(), history.redoText());
}

void Application::confirmQuit() {
    if (MayDropWork(document_, user_))
        endProgram();
}

void Application::openFromCommandLine(const QString& path) {
    run([this, path] { OpenNamedFile(document_, user_, path); });
}

void Application::loadProject() {
    LoadProject(document_, user_);
}

void Application::saveProject() {
    SaveProject(document_, user_);
}

void Application::importFormFile() {
    ImportForm(document_, user_);
}

void Application::saveResizeCommands() {
    std::optional<CommandsSave> save = AskCommandsSave(document_, user_);
    if (save)
        writeCommands(std::move(*save), false);
}

void Application::writeCommands(CommandsSave save, bool keptCurrent) {
    ++savesUnderWay_;
    // The size handler finds the smallest working size first, seconds on a
    // large form: written aside, one save after another in the order asked.
    saves_.request([this, save = std::move(save), keptCurrent]() -> InTurn::Handover {
        const platform::WriteProblem problem = WriteCommands(save);
        return [this, form = save.formPath, path = save.path, problem, keptCurrent] {
            runResult([this, form, path, problem, keptCurrent] { tellSaved(form, path, problem, keptCurrent); });
        };
    });
}

void Application::tellSaved(const QString& formPath, const QString& path, platform::WriteProblem problem,
                            bool keptCurrent) {
    ShowWriteProblem(user_, path, problem);
    if (problem == platform::WriteProblem::None) {
        document_.outputWritten(formPath, path);
        if (keptCurrent)
            window_->showStatus(texts::OutputKeptCurrent(QFileInfo(path).fileName()));
    }
    --savesUnderWay_;
    endOnceSaved();
}

void Application::keepOutputCurrent() {
    const KeptOutput& kept = document_.keptOutput();
    if (!kept.current || kept.file.isEmpty())
        return;
    writeCommands({document_.form(), document_.formPath(), document_.projectPath(), document_.output(), kept.file},
                  true);
}

void Application::saveTicked() {
    // Two independent steps: the second box is read only after the first step,
    // and its step runs whatever the first one did.
    if (window_->isChecked(Source::CheckSaveProject))
        saveProject();
    if (window_->isChecked(Source::CheckSaveCommands))
        saveResizeCommands();
}

void Application::showInfoWindow() {
    InfoWindow info(window_.get());
    info_ = &info;
    // Whatever the main window asks for meanwhile is dropped, not kept for later.
    queue_.setDropping(true);
    info.exec();
    queue_.setDropping(false);
    info_ = nullptr;
    if (std::exchange(formChangedMeanwhile_, false))
        run([this] { readFormAgain(); });
}

void Application::openHelpFile() {
    help_->show();
}

void Application::setXYDynamic() {
    SetXYDynamic(document_, *window_);
}

void Application::setSizeDynamic() {
    SetSizeDynamic(document_, *window_);
}

void Application::clearAllMarks() {
    ClearAllMarks(document_, *window_);
}

void Application::applyChecksToRecord() {
    ApplyChecksToRecord(document_, *window_);
}

void Application::applyKindToRecord() {
    ApplyKindToRecord(document_, *window_);
}

void Application::showRecordInChecks() {
    ShowRecordInChecks(document_.records(), *window_);
    if (preview_)
        preview_->followSelection();
}

void Application::chooseOutput() {
    document_.setOutput(window_->chosenOutput());
}

void Application::chooseKeepOutput() {
    document_.setKeepOutputCurrent(window_->isChecked(Source::CheckKeepOutput));
}

void Application::updateControlStates() {
    if (!window_)
        return;
    const RecordList& records = document_.records();
    ControlInputs in;
    in.formLoaded = document_.formLoaded();
    in.selectedRow = window_->selectedRow();
    in.saveProjectTicked = window_->isChecked(Source::CheckSaveProject);
    in.saveCommandsTicked = !in.saveProjectTicked && window_->isChecked(Source::CheckSaveCommands);
    in.haveRecords = records.size() > 0;
    in.canUndo = document_.history().canUndo();
    in.canRedo = document_.history().canRedo();
    in.suggesting = suggesting_;
    // The boxes close only when no selected gadget can take a mark; they say why for the first.
    const QList<int> rows = window_->selectedRows();
    const bool allFixed = !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [&records](int row) {
        return row < records.size() && !MarksCanMove(records, row);
    });
    if (allFixed && in.selectedRow < records.size())
        in.selectedFixed = HasName(records[in.selectedRow]) ? FixedGadget::InNamelessContainer : FixedGadget::NoName;
    window_->applyControlStates(ComputeControlStates(in));
    window_->setWindowModified(document_.unsaved());
    showWorkAside();
}

void Application::showWorkAside() {
    const QString work = saving() ? texts::Tr(texts::kSaving) : suggesting_ ? texts::Tr(texts::kComputing) : QString();
    if (work == shownWork_)
        return;
    if (work.isEmpty())
        window_->clearStatus(shownWork_);
    else
        window_->showStatus(work);
    shownWork_ = work;
}

void Application::suggestMarks() {
    suggesting_ = true;
    // On a form of thousands of gadgets finding the suggestion takes longer
    // than a frame: it is found aside, on a copy of the form as it is now.
    suggestion_.request(
        [this, form = document_.form(), revision = document_.revision()](std::stop_token) -> LatestWins::Handover {
            auto found = std::make_shared<const SuggestedRows>(SuggestionsToTake(form));
            return [this, revision, found] { runResult([this, revision, found] { takeSuggestions(revision, *found); }); };
        });
}

void Application::takeSuggestions(std::uint64_t revision, const SuggestedRows& found) {
    // A box ticked, a step undone or the form read again meanwhile: what was
    // found fits no longer, and the suggestion is found again for what is loaded now.
    if (!document_.takeSuggestions(revision, found, texts::Tr(texts::kStepSuggestion))) {
        suggestMarks();
        return;
    }
    suggesting_ = false;
}

void Application::undo() {
    document_.undo();
}

void Application::redo() {
    document_.redo();
}

void Application::readFormAgain() {
    // Reading a large form takes longer than a frame: it is read aside. A
    // later change on disk reads it again, and only the newest read is taken.
    formRead_.request([this, path = document_.formPath()](std::stop_token) -> LatestWins::Handover {
        auto imported = std::make_shared<FormImport>(ImportFormFile(path));
        return [this, path, imported] {
            runResult([this, path, imported] { takeFormReadAgain(path, std::move(*imported)); });
        };
    });
}

void Application::takeFormReadAgain(const QString& path, FormImport imported) {
    std::vector<GadgetKey> selected;
    for (const int row : window_->selectedRows()) {
        if (row < document_.records().size())
            selected.push_back(KeyOf(document_.records(), row));
    }
    const std::optional<FormReadAgain> again = document_.takeFormReadAgain(path, std::move(imported));
    // Another form was taken meanwhile: a read of the one before has nothing to say about it.
    if (!again)
        return;
    if (again->outcome == FormReadAgain::Outcome::Read && !selected.empty()) {
        // The chosen gadgets stay chosen where they are now; one that went is chosen no more.
        QList<int> rows;
        for (const GadgetKey& key : selected)
            rows << static_cast<int>(RowOf(document_.records(), key));
        window_->selectRows(rows);
    }
    window_->showStatus(ReadAgainStatus(*again));
    if (again->outcome == FormReadAgain::Outcome::Read)
        keepOutputCurrent();
}

void Application::showPreview() {
    if (!preview_) {
        preview_ = std::make_unique<PreviewLink>(document_, *window_, queue_);
    }
    preview_->open();
}

} // namespace dw
