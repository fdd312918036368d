#include "ui/application.h"

#include "user/texts.h"
#include "crash/crash_handler.h"
#include "generate/resize_commands_file.h"
#include "assistant/suggested_marks.h"
#include "import/form_import.h"
#include "project/project_file.h"
#include "ui/behaviour_panel.h"
#include "ui/control_states.h"
#include "ui/help/info_window.h"
#include "ui/main_window_layout.h"
#include "ui/preview_link.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace dw {

Application::Application(UserSeam* userForTests)
    : window_(std::make_unique<MainWindow>([this](const Event& event) { router_.deliver(event); })),
      qtUser_(std::make_unique<QtUserSeam>(*window_)),
      tool_(std::make_unique<Tool>(userForTests ? *userForTests : *qtUser_)),
      help_(CreateHelpViewer()) {
    exitProcess = [] { QCoreApplication::exit(0); };
    timer_.setInterval(300);
    QObject::connect(&timer_, &QTimer::timeout, [this] { router_.deliver(Event{EventKind::TimerTick}); });
}

Application::~Application() {
    release();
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
    w.show();
    w.activateWindow();
    timer_.start();
}

void Application::release() {
    timer_.stop();
    router_.stopForGood();
    preview_.reset();
    RestoreCrashHandler();
    if (help_)
        help_->closeAll();
    qtUser_.reset();
    window_.reset();
}

void Application::endProgram() {
    router_.stopForGood();
    timer_.stop();
    if (preview_)
        preview_->close();
    exitProcess();
}

void Application::confirmQuit() {
    if (tool_->state.dataLoaded && !tool_->user.askYesNo(texts::Tr(texts::kQuestionTitle), texts::Tr(texts::kQuitWithData)))
        return;
    endProgram();
}

void Application::resizeMainWindow() {
    window_->resizeMainWindow();
}

void Application::openFromCommandLine(const QString& path) {
    router_.run([this, path] {
        if (path.endsWith(QStringLiteral(".dwkp"), Qt::CaseInsensitive)) {
            OpenProject(*tool_, path);
        } else {
            tool_->state.formPath = path;
            ImportFormFile(*tool_, true);
        }
        recordsChanged();
    });
}

void Application::loadProject() {
    LoadProject(*tool_);
    recordsChanged();
}

void Application::saveProject() {
    SaveProject(*tool_);
}

void Application::importFormFile() {
    ImportFormFile(*tool_, false);
    recordsChanged();
}

void Application::saveResizeCommands() {
    SaveResizeCommands(*tool_);
}

void Application::showInfoWindow() {
    ShowInfoWindow(window_.get(), router_);
}

void Application::openHelpFile() {
    help_->show(QStringLiteral("Dehnwerk.chm"));
}

void Application::setXYDynamic() {
    SetXYDynamic(tool_->records, *window_);
    marksChanged();
}

void Application::setSizeDynamic() {
    SetSizeDynamic(tool_->records, *window_);
    marksChanged();
}

void Application::clearAllMarks() {
    ClearAllMarks(tool_->records, *window_);
    marksChanged();
}

void Application::applyChecksToRecord() {
    ApplyChecksToRecord(tool_->records, *window_);
    marksChanged();
}

void Application::showRecordInChecks() {
    ShowRecordInChecks(tool_->records, *window_);
    // The same route for every change of the selection, so the preview follows it too.
    if (preview_)
        preview_->followSelection();
}

void Application::updateControlStates() {
    ControlInputs in;
    in.dataLoaded = tool_->state.dataLoaded;
    in.selectedRow = window_->selectedRow();
    in.saveProjectTicked = saveProjectTicked();
    in.saveCommandsTicked = !in.saveProjectTicked && saveCommandsTicked();
    in.haveRecords = tool_->records.size() > 0;
    in.canUndo = canUndo_;
    window_->applyControlStates(ComputeControlStates(in));
}

bool Application::saveProjectTicked() {
    return window_->isChecked(Source::CheckSaveProject);
}

bool Application::saveCommandsTicked() {
    return window_->isChecked(Source::CheckSaveCommands);
}

void Application::suggestMarks() {
    RecordList& records = tool_->records;
    if (records.isEmpty())
        return;
    std::vector<std::array<std::int32_t, 4>> before;
    before.reserve(static_cast<std::size_t>(records.size()));
    for (const GadgetRecord& r : records)
        before.push_back({r.dynX, r.dynY, r.dynWidth, r.dynHeight});
    // A suggestion that changes nothing leaves the last one to be undone.
    if (ApplySuggestedMarks(records, tool_->state) == 0)
        return;
    beforeSuggestion_ = std::move(before);
    canUndo_ = true;
    // The boxes show the selected gadget's marks, which may be new now.
    ShowRecordInChecks(records, *window_);
    marksChanged();
    updateControlStates();
}

void Application::undoMarks() {
    RecordList& records = tool_->records;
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
    marksChanged();
    updateControlStates();
}

// The preview, once it exists, follows every change of the records and their marks.
void Application::recordsChanged() {
    // Other records: what a suggestion changed is gone with them.
    canUndo_ = false;
    beforeSuggestion_.clear();
    if (preview_)
        preview_->recordsChanged();
}

void Application::marksChanged() {
    if (preview_)
        preview_->marksChanged();
}

void Application::showPreview() {
    if (!preview_)
        preview_ = std::make_unique<PreviewLink>(*tool_, *window_, router_, *this);
    preview_->open();
}

} // namespace dw
