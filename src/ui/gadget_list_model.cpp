#include "ui/gadget_list_model.h"

#include "model/gadget_row.h"
#include "user/display_text.h"
#include "ui/main_window_layout.h"

namespace dw {

int GadgetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GadgetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kGadgetListColumns.size());
}

QVariant GadgetListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !holds(index.row()))
        return {};
    const GadgetRecord& record = records_[index.row()];
    if (index.column() == 0 && !HasName(record))
        return texts::Tr(texts::kNoName);
    return ShownText(GadgetRowText(record, index.column()));
}

QVariant GadgetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kGadgetListColumns.size()))
        return {};
    return texts::Tr(kGadgetListColumns[static_cast<std::size_t>(section)].title);
}

void GadgetListModel::showRecords() {
    beginResetModel();
    rows_ = static_cast<int>(records_.size());
    endResetModel();
}

QString GadgetListModel::name(int row) const {
    return holds(row) ? records_[row].name : QString();
}

} // namespace dw
