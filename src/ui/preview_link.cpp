/*
 * Ties one preview window to the main window's document. open creates the window on first use and
 * wires its gadget clicks and its suggest button to the main window. showTool and followSelection
 * push record, mark and selection changes into the window, but only while it is visible. A gadget
 * clicked in the preview becomes a queued row selection. The window is held by a QPointer, so each
 * method checks it before use.
 */
#include "ui/preview_link.h"

#include "ui/main_window.h"
#include "ui/operation_queue.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>

namespace dw {

PreviewLink::PreviewLink(const Document& document, MainWindow& window, OperationQueue& queue)
    : document_(document), main_(window), queue_(queue) {}

PreviewLink::~PreviewLink() {
    // The window's parent is the main window, so Qt may already have deleted it; the QPointer is
    // then null, and deleting null does nothing.
    delete preview_.data();
}

void PreviewLink::open() {
    // With no records there is nothing to draw, so no window is made or shown.
    if (document_.records().size() == 0)
        return;
    if (!preview_) {
        preview_ = new PreviewWindow(&main_);
        connect(preview_, &PreviewWindow::gadgetClicked, this, &PreviewLink::selectGadget);
        // The same action as the menu item, closed with it while a suggestion is being found.
        QAction* suggest = main_.action(Operation::SuggestMarks);
        connect(preview_, &PreviewWindow::suggestRequested, suggest, &QAction::trigger);
        connect(suggest, &QAction::enabledChanged, preview_, &PreviewWindow::setSuggestEnabled);
        preview_->setSuggestEnabled(suggest->isEnabled());
    }
    // A new or closed window shows the current form afresh and the list's selection; an open one
    // is only raised and keeps its size.
    if (!preview_->isVisible()) {
        preview_->showForm(document_.form(), document_.formPath());
        followSelection();
    }
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

void PreviewLink::showTool(ToolChange change) {
    if (!preview_ || !preview_->isVisible())
        return;
    if (change == ToolChange::Marks) {
        preview_->takeMarks(document_.form());
    } else if (change == ToolChange::Records) {
        // No records left: the window closes, just as open would refuse to show it.
        if (document_.records().size() == 0) {
            preview_->close();
            return;
        }
        preview_->followForm(document_.form(), document_.formPath());
        followSelection();
    }
}

void PreviewLink::close() {
    if (preview_)
        preview_->close();
}

void PreviewLink::followSelection() {
    if (!preview_)
        return;
    QStringList names;
    for (const int row : main_.selectedRows())
        names << main_.rowName(row);
    preview_->highlightNames(names);
}

void PreviewLink::selectGadget(qsizetype index) {
    // As if the row had been clicked: one operation, after any that runs.
    queue_.run([this, index] {
        QTableView* list = main_.gadgetList();
        // Checked when the queued operation runs, since the list may have shrunk or been disabled
        // after the click.
        if (index < 0 || index >= list->model()->rowCount() || !list->isEnabled())
            return;
        main_.selectRow(static_cast<int>(index));
        main_.action(Operation::ShowMarks)->trigger();
    });
}

} // namespace dw
