/*
 * Serves the gadget list's cells from the record list it refers to: display text with kind and
 * sharing signs, tool tips, and a dimmed colour. The row count the view sees is rows_, which
 * changes only in showRecords inside a model reset. showMarks only repaints the value columns.
 * Every cell read checks holds() against both rows_ and the records, so a view still counting old
 * rows gets empty answers.
 */
#include "ui/gadget_list_model.h"

#include "model/gadget_row.h"
#include "user/display_text.h"
#include "ui/main_window_layout.h"

#include <QGuiApplication>
#include <QPalette>

namespace dw {

int GadgetListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, and their number is the one last told to the
    // view.
    return parent.isValid() ? 0 : rows_;
}

int GadgetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kGadgetListColumns.size());
}

namespace {

// The columns of x, y, width and height, in the order of a record's marks.
constexpr int kFirstValueColumn = 2;

} // namespace

QVariant GadgetListModel::data(const QModelIndex& index, int role) const {
    // A row outside both the told count and the current records answers nothing in any role.
    if (!index.isValid() || !holds(index.row()))
        return {};
    // Value index: columns 2 to 5 give 0 to 3 for x, y, width and height; columns 0 and 1 give a
    // negative number.
    const int value = index.column() - kFirstValueColumn;
    // Sharing is counted only for the name column, so the tip and sign appear only there.
    const qsizetype sharing = index.column() == 0 ? OthersSharing(records_, index.row()) : 0;
    if (role == Qt::ToolTipRole) {
        if (sharing > 0)
            return texts::SharesVariable(sharing);
        // Value cells explain the kind signs; column 1 has no tip.
        return value >= 0 ? texts::Tr(texts::kTipKindSigns) : QVariant();
    }
    // A gadget whose variable a later one took stays put whatever its marks: its row is dimmed.
    if (role == Qt::ForegroundRole && VariableTakenLater(records_, index.row()))
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    if (role != Qt::DisplayRole)
        return {};
    const GadgetRecord& record = records_[index.row()];
    if (index.column() == 0 && !HasName(record))
        return texts::Tr(texts::kNoName);
    // E.g. a name "btn" shared with two others shows "btn ≡", with the sharing tip naming 2.
    QString text = ShownText(GadgetRowText(record, index.column()));
    if (sharing > 0)
        text += u' ' + QChar(kSharedSign);
    if (value >= 0) {
        // A kind whose listSign is zero adds nothing to the cell.
        if (const char16_t sign = EntryOf(record.marks.kind(std::size_t(value))).listSign)
            text += u' ' + QChar(sign);
    }
    return text;
}

QVariant GadgetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kGadgetListColumns.size()))
        return {};
    return texts::Tr(kGadgetListColumns[static_cast<std::size_t>(section)].title);
}

void GadgetListModel::showRecords() {
    beginResetModel();
    // rows_ changes only between begin and end, so the view never sees the count change outside a
    // reset.
    rows_ = static_cast<int>(records_.size());
    endResetModel();
}

void GadgetListModel::showMarks() {
    // With no rows there are no valid indexes to send; otherwise the whole block from column 2 to
    // the last column is repainted.
    if (rows_ > 0)
        emit dataChanged(index(0, kFirstValueColumn), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

QString GadgetListModel::name(int row) const {
    // Rows the model does not hold give an empty name.
    return holds(row) ? records_[row].name : QString();
}

} // namespace dw
