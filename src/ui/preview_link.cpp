#include "ui/preview_link.h"

#include "ui/main_window.h"
#include "ui/preview/preview_window.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace dw {

PreviewLink::PreviewLink(Tool& tool, MainWindow& window, EventRouter& router, Commands& commands)
    : tool_(tool), main_(window), router_(router), commands_(commands) {}

PreviewLink::~PreviewLink() {
    delete preview_.data();
}

void PreviewLink::open() {
    if (tool_.records.size() == 0)
        return;
    if (!preview_) {
        preview_ = new PreviewWindow(&main_);
        connect(preview_, &PreviewWindow::gadgetClicked, this, &PreviewLink::selectGadget);
        // As if chosen in the menu: one operation of the loop, after any that runs.
        connect(preview_, &PreviewWindow::suggestRequested, this,
                [this] { router_.run([this] { commands_.suggestMarks(); }); });
    }
    if (!preview_->isVisible()) {
        preview_->showForm(tool_.records, tool_.state);
        followSelection();
    }
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

void PreviewLink::marksChanged() {
    if (preview_ && preview_->isVisible())
        preview_->takeMarks(tool_.records, tool_.state);
}

void PreviewLink::recordsChanged() {
    if (!preview_ || !preview_->isVisible())
        return;
    if (tool_.records.size() == 0) {
        preview_->close();
        return;
    }
    preview_->followForm(tool_.records, tool_.state);
    followSelection();
}

void PreviewLink::close() {
    if (preview_)
        preview_->close();
}

void PreviewLink::followSelection() {
    if (!preview_)
        return;
    const int row = main_.selectedRow();
    preview_->highlightName(row < 0 ? QString() : main_.rowName(row));
}

void PreviewLink::selectGadget(qsizetype index) {
    // As if the row had been clicked: one operation of the loop, after any that runs.
    router_.run([this, index] {
        QTableView* list = main_.gadgetList();
        if (index < 0 || index >= list->model()->rowCount() || !list->isEnabled())
            return;
        const QModelIndex cell = list->model()->index(static_cast<int>(index), 0);
        list->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(cell);
        commands_.showRecordInChecks();
    });
}

} // namespace dw
