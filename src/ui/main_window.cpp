/*
 * Builds the main window from the control table, wiring each button, box and choice to a QAction
 * keyed by Operation, so the window only relays what the user does and shows state. Controls are
 * created once in table order and found again by their Source through control(), which searches
 * the table. The gadget list is a view of a GadgetListModel over the document's records. The
 * window reports selected rows, box states and shown kinds, applies computed ControlStates, and
 * refreshes list, output choice and path lines in showTool. Closing is turned into closeRequested.
 */
#include "ui/main_window.h"

#include "ui/accessible_combo_box.h"
#include "user/display_text.h"
#include "user/outcome_messages.h"
#include "user/texts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <algorithm>

namespace dw {

namespace {

// Both tables are indexed by Box order, XPos, YPos, Width, Height, which box() and kindChoice()
// rely on by casting the Box to an index.
constexpr Source kBoxSources[] = {Source::CheckXPos, Source::CheckYPos, Source::CheckWidth, Source::CheckHeight};
constexpr Source kKindSources[] = {Source::KindXPos, Source::KindYPos, Source::KindWidth, Source::KindHeight};

// The operation each button starts.
struct ButtonOperation {
    Source button;
    Operation operation;
};
// Each clickable button needs a row here; OperationOfButton finds it by a linear search.
constexpr ButtonOperation kButtonOperations[] = {
    {Source::ButtonXY, Operation::MarkXY},           {Source::ButtonSize, Operation::MarkSize},
    {Source::ButtonNone, Operation::MarkNone},       {Source::ButtonSave, Operation::Save},
    {Source::ButtonQuit, Operation::Quit},           {Source::ButtonLoadProject, Operation::LoadProject},
    {Source::ButtonImportForm, Operation::ImportForm}, {Source::ButtonPreview, Operation::Preview},
};

Operation OperationOfButton(Source button) {
    for (const ButtonOperation& entry : kButtonOperations) {
        if (entry.button == button)
            return entry.operation;
    }
    return Operation::Preview;  // every button of the table has its row above
}

// The caption that stands beside each check box, for screen readers.
QString CaptionBeside(std::size_t checkIndex) {
    // The caption is the one found by geometry, with the same top edge and starting one pixel
    // right of the box, e.g. a box at x 10 and width 16 has right() 25, so its caption must start
    // at x 26.
    const auto& table = MainWindowControls();
    const QRect box = table[checkIndex].designed;
    for (const ControlSpec& entry : table) {
        if (entry.kind == ControlKind::Caption && entry.designed.y() == box.y() && entry.designed.x() == box.right() + 1)
            return texts::Tr(entry.text);
    }
    return QString();
}

} // namespace

// The model keeps a reference to the document's records, so the document must outlive this window.
MainWindow::MainWindow(const Document& document) : document_(document), model_(document.records()) {
    // "[*]" is where the platform marks work not yet saved.
    setWindowTitle(texts::NameAndVersion() + QStringLiteral("[*]"));
    // Tool tips show even while another window is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Before the first combo box: a screen reader names each by what it chooses, not by its value.
    InstallAccessibleComboBoxes();
    // Actions come before the menu and the controls, because both connect to them.
    setCentralWidget(new QWidget(this));
    buildActions();
    buildMenu();
    buildControls();
    // Below the list, which gives up the room while it shows: the user sees it beside the gadgets it is about.
    notice_ = new QLabel(centralWidget());
    notice_->setObjectName(QStringLiteral("Notice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setFrameShape(QFrame::StyledPanel);
    notice_->setMargin(4);
    notice_->setAutoFillBackground(true);
    // A pale yellow background with black text sets the notice apart from the list above it.
    QPalette warm = notice_->palette();
    warm.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xc2));
    warm.setColor(QPalette::WindowText, Qt::black);
    notice_->setPalette(warm);
    notice_->hide();
    // The status line stands from the start, so that its first message does not grow the window.
    statusBar();
    // The area below the menu bar never gets smaller than the designed size.
    centralWidget()->setMinimumSize(kDesignedWidth, kDesignedHeight);
}

void MainWindow::buildActions() {
    // One QAction per slot of actions_, each owned by the window.
    for (QAction*& action : actions_)
        action = new QAction(this);
}

void MainWindow::buildMenu() {
    // Alt and the first letter open a menu, as F10 opens the first.
    QMenu* const menus[] = {menuBar()->addMenu(u'&' + texts::Tr(texts::kMenuProject)),
                            menuBar()->addMenu(u'&' + texts::Tr(texts::kMenuHelp))};
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // F10 activates the first menu of the bar.
    connect(f10, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
    for (const MenuItemSpec& item : kMenuItems) {
        // item.menu indexes menus, 0 for the project menu and 1 for help.
        QMenu* menu = menus[static_cast<std::size_t>(item.menu)];
        QAction* entry = action(item.operation);
        if (item.separatorBefore)
            menu->addSeparator();
        entry->setText(texts::Tr(item.text));
        if (!item.toolTip.isEmpty())
            entry->setToolTip(texts::Tr(item.toolTip));
        // A standard key is set first; explicit keys, when given, replace it through setShortcuts.
        if (item.standardKey != QKeySequence::UnknownKey)
            entry->setShortcut(item.standardKey);
        if (item.keys.size() > 0)
            entry->setShortcuts(QList<QKeySequence>(item.keys.begin(), item.keys.end()));
        // Application-wide items also fire while another window of the tool, such as the manual,
        // has focus.
        if (item.everywhere)
            entry->setShortcutContext(Qt::ApplicationShortcut);
        menu->addAction(entry);
    }
}

void MainWindow::showHistory(const QString& undoStep, const QString& redoStep) {
    // Each entry's text names the step it would take back or do again.
    action(Operation::Undo)->setText(texts::MenuWithStep(texts::kMenuUndo, undoStep));
    action(Operation::Redo)->setText(texts::MenuWithStep(texts::kMenuRedo, redoStep));
}

void MainWindow::showStatus(const QString& text) {
    statusBar()->showMessage(text);
}

void MainWindow::showNotices(const QStringList& notices) {
    const QString text = notices.join(u'\n');
    // Nothing happens when the text and the visibility are already as wanted; otherwise the layout
    // is redone so the list gives up or takes back room.
    if (text == notice_->text() && notice_->isVisible() == !text.isEmpty())
        return;
    notice_->setText(text);
    notice_->setAccessibleName(text);
    // An empty list of notices hides the label and lets the list take back its full height.
    notice_->setVisible(!text.isEmpty());
    resizeMainWindow();
}

void MainWindow::clearStatus(const QString& text) {
    // Only that text is cleared, so a newer message shown meanwhile stays.
    if (statusBar()->currentMessage() == text)
        statusBar()->clearMessage();
}

void MainWindow::selectRow(int row) {
    // A row outside the model clears the selection; this includes -1.
    if (row < 0 || row >= model_.rowCount()) {
        list_->clearSelection();
        return;
    }
    const QModelIndex cell = model_.index(row, 0);
    // ClearAndSelect with Rows makes this the one chosen row and its current cell.
    list_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(cell);
}

void MainWindow::selectRows(const QList<int>& rows) {
    QItemSelection chosen;
    for (const int row : rows) {
        // Rows outside the model are skipped, and every kept row is selected across all columns.
        if (row >= 0 && row < model_.rowCount())
            chosen.select(model_.index(row, 0), model_.index(row, model_.columnCount() - 1));
    }
    if (chosen.isEmpty()) {
        list_->clearSelection();
        return;
    }
    const QModelIndex first = chosen.first().topLeft();
    // The current index moves to the first chosen row without touching the selection; the one
    // select() call then replaces the whole selection at once.
    list_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    list_->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(first);
}

void MainWindow::buildControls() {
    QWidget* area = centralWidget();
    const auto& table = MainWindowControls();
    // i is both the table's index and widgets_'s, so controlAt(i) always belongs to table[i].
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlSpec& entry = table[i];
        const QString text = texts::Tr(entry.text);
        const Source id = entry.id;
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case ControlKind::List: {
            list_ = new QTableView(area);
            list_->setModel(&model_);
            list_->setSelectionBehavior(QAbstractItemView::SelectRows);
            // Shift and Ctrl with a click or the arrows, and Ctrl+A, choose several gadgets at once.
            list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
            list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list_->setShowGrid(true);
            list_->setWordWrap(false);
            list_->verticalHeader()->hide();
            list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            // Fixed rows six pixels taller than the font.
            list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
            list_->horizontalHeader()->setHighlightSections(false);
            for (std::size_t c = 0; c < kGadgetListColumns.size(); ++c)
                list_->horizontalHeader()->resizeSection(static_cast<int>(c), kGadgetListColumns[c].width);
            list_->setAccessibleName(texts::Tr(texts::kGadgetListName));
            // Tab leaves the list for the next control; the arrow keys move within it.
            list_->setTabKeyNavigation(false);
            // Whichever way a row becomes chosen (a click, also on the chosen row,
            // or the keys), the boxes show its marks: boxes left showing another
            // gadget's marks would write those into this one.
            QAction* showMarks = action(Operation::ShowMarks);
            connect(list_, &QTableView::clicked, showMarks, &QAction::trigger);
            connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, showMarks, &QAction::trigger);
            widget = list_;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, area);
            // No button becomes the default, so Enter does not press a button that holds the
            // focus.
            button->setAutoDefault(false);
            // A button only triggers its action; the work lives behind the action.
            connect(button, &QPushButton::clicked, action(OperationOfButton(id)), &QAction::trigger);
            widget = button;
            break;
        }
        case ControlKind::PathLine: {
            auto* line = new QLineEdit(text, area);
            line->setReadOnly(true);
            // The accessible name is the caption without its colon.
            line->setAccessibleName(QString(text).remove(u':'));
            widget = line;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(text, area);
            // The frame lets clicks through and takes no focus, so it never stands in the way of
            // the controls it frames.
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            frame->setFocusPolicy(Qt::NoFocus);
            widget = frame;
            break;
        }
        case ControlKind::Check: {
            auto* check = new QCheckBox(area);
            check->setAccessibleName(CaptionBeside(i));
            // clicked() comes from the user only; states the tool sets raise nothing.
            if (id == Source::CheckSaveProject || id == Source::CheckSaveCommands)
                connect(check, &QCheckBox::clicked, this, &MainWindow::saveBoxesChanged);
            else if (id == Source::CheckKeepOutput)
                connect(check, &QCheckBox::clicked, action(Operation::KeepOutput), &QAction::trigger);
            else
                connect(check, &QCheckBox::clicked, action(Operation::ApplyChecks), &QAction::trigger);
            widget = check;
            break;
        }
        case ControlKind::KindChoice: {
            auto* choice = new QComboBox(area);
            // One point smaller than the captions: the longest kind fits beside its box in the frame.
            QFont smaller = choice->font();
            smaller.setPointSizeF(smaller.pointSizeF() - 1);
            choice->setFont(smaller);
            // value is the choice's place in kKindSources, which is also the Box it belongs to.
            const std::size_t value = static_cast<std::size_t>(std::find(std::begin(kKindSources), std::end(kKindSources), id) -
                                                               std::begin(kKindSources));
            for (std::size_t k = 0; k < kMarkKindCount; ++k) {
                // Only kinds that fit this value are listed, each carrying its kind number as
                // data, so the list index is not the kind; showKind searches by data.
                if (KindFits(MarkKind(k), value))
                    choice->addItem(texts::Tr(texts::kKindNames[k]), int(k));
            }
            choice->setAccessibleName(texts::Tr(texts::kKindChoiceNames[value]));
            // activated() comes from the user only; the kinds the tool shows raise nothing.
            connect(choice, &QComboBox::activated, this, [this, choice, value] {
                const MarkKind kind = MarkKind(choice->currentData().toInt());
                // The box is set before ChooseKind fires, so the operation reads box and kind in
                // agreement: Fixed unticks, every other kind ticks.
                setTicked(Box(value), kind != MarkKind::Fixed);
                action(Operation::ChooseKind)->trigger();
            });
            widget = choice;
            break;
        }
        case ControlKind::OutputChoice: {
            auto* choice = new QComboBox(area);
            for (std::size_t k = 0; k < texts::kOutputNames.size(); ++k)
                choice->addItem(texts::Tr(texts::kOutputNames[k]), int(k));
            choice->setAccessibleName(text);
            // activated() comes from the user only; a project's choice shown raises nothing.
            connect(choice, &QComboBox::activated, action(Operation::ChooseOutput), &QAction::trigger);
            widget = choice;
            break;
        }
        case ControlKind::Caption: {
            auto* caption = new QLabel(area);
            caption->setTextFormat(Qt::PlainText);
            caption->setText(text);
            widget = caption;
            break;
        }
        }
        // Every control starts at its designed place; resizeMainWindow anchors it to the window's
        // size later.
        widget->setGeometry(entry.designed);
        if (!entry.toolTip.isEmpty())
            widget->setToolTip(texts::Tr(entry.toolTip));
        widgets_[i] = widget;
    }
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(control(kTabOrder[i - 1]), control(kTabOrder[i]));
    // Frames are drawn behind what they frame, whatever their place in the Tab order.
    for (QWidget* widget : widgets_) {
        if (qobject_cast<QGroupBox*>(widget))
            widget->lower();
    }
}

int MainWindow::layoutWidth() const {
    return width();
}

int MainWindow::layoutHeight() const {
    // The height counts from the window's top, adding the menu bar's preferred height to the
    // central area's.
    return centralWidget()->height() + menuBar()->sizeHint().height();
}

void MainWindow::resizeMainWindow() {
    const int w = layoutWidth();
    const int h = layoutHeight();
    const auto& table = MainWindowControls();
    for (std::size_t i = 0; i < table.size(); ++i)
        controlAt(i)->setGeometry(AnchoredGeometry(table[i], controlAt(i)->geometry(), w, h));
    if (notice_ && !notice_->isHidden()) {
        QRect area = list_->geometry();
        // Never more than half of the list: the gadgets stay in sight.
        const int height = std::min(notice_->heightForWidth(area.width()), area.height() / 2);
        area.setHeight(area.height() - height - 4);
        list_->setGeometry(area);
        notice_->setGeometry(area.x(), area.bottom() + 5, area.width(), height);
    }
}

void MainWindow::applyControlStates(const ControlStates& s) {
    // The tool tip says why the behaviour controls are closed; when they are not, the boxes get no
    // tip.
    const QString why = s.behaviourFixed == FixedGadget::NoName                ? texts::Tr(texts::kTipNoName)
                        : s.behaviourFixed == FixedGadget::InNamelessContainer ? texts::Tr(texts::kTipInNamelessContainer)
                                                                               : QString();
    for (Source id : kBoxSources) {
        control(id)->setEnabled(s.behaviourBoxes);
        control(id)->setToolTip(why);
    }
    for (Source id : kKindSources) {
        control(id)->setEnabled(s.behaviourBoxes);
        // Kind choices fall back to the general kind tip when there is no reason to give.
        control(id)->setToolTip(why.isEmpty() ? texts::Tr(texts::kTipKind) : why);
    }
    control(Source::CheckSaveProject)->setEnabled(s.checkSaveProject);
    control(Source::CheckSaveCommands)->setEnabled(s.checkSaveCommands);
    // The output choice and the keep box follow the save-commands box's state.
    control(Source::OutputChoice)->setEnabled(s.checkSaveCommands);
    control(Source::CheckKeepOutput)->setEnabled(s.checkSaveCommands);
    control(Source::ButtonXY)->setEnabled(s.behaviourButtons);
    control(Source::ButtonSize)->setEnabled(s.behaviourButtons);
    control(Source::ButtonNone)->setEnabled(s.behaviourButtons);
    control(Source::ButtonSave)->setEnabled(s.buttonSave);
    control(Source::ButtonPreview)->setEnabled(s.buttonPreview);
    control(Source::GadgetList)->setEnabled(s.gadgetList);
    menuItem(1)->setEnabled(s.menuSaveProject);
    menuItem(3)->setEnabled(s.menuSaveCommands);
    menuItem(6)->setEnabled(s.menuSuggestMarks);
    menuItem(7)->setEnabled(s.menuUndo);
    menuItem(8)->setEnabled(s.menuRedo);
}

void MainWindow::showTool(ToolChange change) {
    // A change of marks only repaints the value columns and touches nothing else.
    if (change == ToolChange::Marks) {
        model_.showMarks();
        return;
    }
    // The list is reset only when the records changed; output choice and keep box are refreshed
    // for every change except marks.
    if (change == ToolChange::Records)
        model_.showRecords();
    outputChoice()->setCurrentIndex(static_cast<int>(document_.output()));
    const KeptOutput& kept = document_.keptOutput();
    auto* keep = static_cast<QCheckBox*>(control(Source::CheckKeepOutput));
    keep->setChecked(kept.current);
    // With a kept file, the tip names it; otherwise the general tip is shown.
    keep->setToolTip(kept.file.isEmpty() ? texts::Tr(texts::kTipKeepOutput) : ShownText(texts::TipKeepOutputTo(kept.file)));
    // An output change stops here; only other changes update the path lines.
    if (change == ToolChange::Output)
        return;
    const QString lines[] = {FormLineText(document_.formPath()), ProjectLineText(document_.projectPath())};
    QLineEdit* const edits[] = {formFileLine(), projectFileLine()};
    for (int i = 0; i < 2; ++i) {
        edits[i]->setText(ShownText(lines[i]));
        // Cursor at 0, so a long path shows its start.
        edits[i]->setCursorPosition(0);
    }
}

QWidget* MainWindow::control(Source id) const {
    // A linear search through the table; an id with no entry gives nullptr.
    const auto& table = MainWindowControls();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id)
            return controlAt(i);
    }
    return nullptr;
}

QLineEdit* MainWindow::formFileLine() const {
    return static_cast<QLineEdit*>(control(Source::LabelFormFile));
}

QLineEdit* MainWindow::projectFileLine() const {
    return static_cast<QLineEdit*>(control(Source::LabelProjectFile));
}

bool MainWindow::isChecked(Source id) const {
    return static_cast<QCheckBox*>(control(id))->isChecked();
}

int MainWindow::selectedRow() const {
    const QList<int> rows = selectedRows();
    // The first of the sorted rows, -1 when nothing is selected.
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> MainWindow::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        rows << index.row();
    // Selection order depends on how rows were chosen; sorting gives list order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString MainWindow::rowName(int row) const {
    return model_.name(row);
}

QCheckBox* MainWindow::box(Box which) const {
    return static_cast<QCheckBox*>(control(kBoxSources[static_cast<int>(which)]));
}

bool MainWindow::isTicked(Box which) const {
    // A partly ticked box reads as not ticked.
    return box(which)->checkState() == Qt::Checked;
}

void MainWindow::setTicked(Box which, bool ticked) {
    // Leaving tristate first turns a partly ticked box back into a plain one before the new state
    // is set.
    box(which)->setTristate(false);
    box(which)->setChecked(ticked);
}

bool MainWindow::isPartlyTicked(Box which) const {
    return box(which)->checkState() == Qt::PartiallyChecked;
}

void MainWindow::showPartlyTicked(Box which) {
    // A click takes it on to ticked; once the gadgets agree it is a plain box again.
    box(which)->setTristate(true);
    // Tristate must be on for PartiallyChecked to hold.
    box(which)->setCheckState(Qt::PartiallyChecked);
}

QComboBox* MainWindow::kindChoice(Box which) const {
    return static_cast<QComboBox*>(control(kKindSources[static_cast<int>(which)]));
}

QComboBox* MainWindow::outputChoice() const {
    return static_cast<QComboBox*>(control(Source::OutputChoice));
}

CommandsOutput MainWindow::chosenOutput() const {
    return CommandsOutput(outputChoice()->currentData().toInt());
}

std::optional<MarkKind> MainWindow::shownKind(Box which) const {
    const QComboBox* choice = kindChoice(which);
    // No current item means the gadgets disagree, so no kind is returned.
    if (choice->currentIndex() < 0)
        return std::nullopt;
    return MarkKind(choice->currentData().toInt());
}

void MainWindow::showKind(Box which, std::optional<MarkKind> kind) {
    QComboBox* choice = kindChoice(which);
    // A kind missing from this choice, like none at all, leaves it empty.
    choice->setCurrentIndex(kind ? choice->findData(int(*kind)) : -1);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window never closes by itself: the quit question decides.
    event->ignore();
    // Closing is left to whoever listens to closeRequested.
    emit closeRequested();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The signal comes after the base handling, so listeners see the new size.
    emit sizeChanged();
}

} // namespace dw
