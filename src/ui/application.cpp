#include "ui/application.h"

#include "assistant/suggested_marks.h"
#include "crash/crash_handler.h"
#include "ui/behaviour_panel.h"
#include "ui/control_states.h"
#include "ui/file_operations.h"
#include "ui/help/info_window.h"
#include "ui/main_window_layout.h"
#include "ui/preview_link.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace dw {

namespace {

// The operation each action starts.
struct Route {
    Operation operation;
    void (Application::*run)();
};

} // namespace

Application::Application(Tool& tool, UserSeam& user)
    : tool_(tool), user_(user), window_(std::make_unique<MainWindow>(tool_)), help_(CreateHelpViewer()) {
    connectActions();
    connect(window_.get(), &MainWindow::closeRequested, this, &Application::closeRequested);
    // While the info window is open the main window's controls stay where they are.
    connect(window_.get(), &MainWindow::sizeChanged, this, [this] {
        if (!info_)
            window_->resizeMainWindow();
    });
    connect(window_.get(), &MainWindow::saveBoxesChanged, this, &Application::updateControlStates);
    connect(this, &Application::toolChanged, window_.get(), &MainWindow::showTool);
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
        {Operation::Undo, &Application::undoMarks},
        {Operation::Save, &Application::saveTicked},
        {Operation::Quit, &Application::confirmQuit},
        {Operation::MarkXY, &Application::setXYDynamic},
        {Operation::MarkSize, &Application::setSizeDynamic},
        {Operation::MarkNone, &Application::clearAllMarks},
        {Operation::Preview, &Application::showPreview},
        {Operation::ApplyChecks, &Application::applyChecksToRecord},
        {Operation::ShowMarks, &Application::showRecordInChecks},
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
    if (change == ToolChange::Records) {
        // Other records: what a suggestion changed is gone with them.
        canUndo_ = false;
        beforeSuggestion_.clear();
    }
    emit toolChanged(change);
}

void Application::confirmQuit() {
    if (MayQuit(tool_, user_))
        endProgram();
}

void Application::openFromCommandLine(const QString& path) {
    run([this, path] { OpenNamedFile(tool_, user_, path, [this] { changed(ToolChange::Records); }); });
}

void Application::loadProject() {
    LoadProject(tool_, user_, [this] { changed(ToolChange::Records); });
}

void Application::saveProject() {
    SaveProject(tool_, user_, [this] { changed(ToolChange::Paths); });
}

void Application::importFormFile() {
    ImportForm(tool_, user_, [this] { changed(ToolChange::Records); });
}

void Application::saveResizeCommands() {
    SaveResizeCommands(tool_, user_);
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
}

void Application::openHelpFile() {
    help_->show(QStringLiteral("Dehnwerk.chm"));
}

void Application::setXYDynamic() {
    SetXYDynamic(tool_.records, *window_);
    changed(ToolChange::Marks);
}

void Application::setSizeDynamic() {
    SetSizeDynamic(tool_.records, *window_);
    changed(ToolChange::Marks);
}

void Application::clearAllMarks() {
    ClearAllMarks(tool_.records, *window_);
    changed(ToolChange::Marks);
}

void Application::applyChecksToRecord() {
    ApplyChecksToRecord(tool_.records, *window_);
    changed(ToolChange::Marks);
}

void Application::showRecordInChecks() {
    ShowRecordInChecks(tool_.records, *window_);
    if (preview_)
        preview_->followSelection();
}

void Application::updateControlStates() {
    if (!window_)
        return;
    ControlInputs in;
    in.dataLoaded = tool_.state.dataLoaded;
    in.selectedRow = window_->selectedRow();
    in.saveProjectTicked = window_->isChecked(Source::CheckSaveProject);
    in.saveCommandsTicked = !in.saveProjectTicked && window_->isChecked(Source::CheckSaveCommands);
    in.haveRecords = tool_.records.size() > 0;
    in.canUndo = canUndo_;
    if (in.selectedRow >= 0 && in.selectedRow < tool_.records.size() && !MarksCanMove(tool_.records, in.selectedRow))
        in.selectedFixed = HasName(tool_.records[in.selectedRow]) ? FixedGadget::InNamelessContainer : FixedGadget::NoName;
    window_->applyControlStates(ComputeControlStates(in));
}

void Application::suggestMarks() {
    RecordList& records = tool_.records;
    if (records.isEmpty())
        return;
    std::vector<std::array<std::int32_t, 4>> before;
    before.reserve(static_cast<std::size_t>(records.size()));
    for (const GadgetRecord& r : records)
        before.push_back({r.dynX, r.dynY, r.dynWidth, r.dynHeight});
    // A suggestion that changes nothing leaves the last one to be undone.
    if (ApplySuggestedMarks(records, tool_.state) == 0)
        return;
    beforeSuggestion_ = std::move(before);
    canUndo_ = true;
    // The boxes show the selected gadget's marks, which may be new now.
    ShowRecordInChecks(records, *window_);
    changed(ToolChange::Marks);
}

void Application::undoMarks() {
    RecordList& records = tool_.records;
    if (!canUndo_ || static_cast<qsizetype>(beforeSuggestion_.size()) != records.size())
        return;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const auto& m = beforeSuggestion_[static_cast<std::size_t>(i)];
        records[i].dynX = m[0];
        records[i].dynY = m[1];
        records[i].dynWidth = m[2];
        records[i].dynHeight = m[3];
    }
    canUndo_ = false;
    beforeSuggestion_.clear();
    ShowRecordInChecks(records, *window_);
    changed(ToolChange::Marks);
}

void Application::showPreview() {
    if (!preview_) {
        preview_ = std::make_unique<PreviewLink>(tool_, *window_, queue_);
        connect(this, &Application::toolChanged, preview_.get(), &PreviewLink::showTool);
    }
    preview_->open();
}

} // namespace dw
