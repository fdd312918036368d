#pragma once
// The rows of the gadget list: a view of the tool's records, six texts each,
// made only for the rows on screen. The rows follow the records when
// showRecords() is called, after an import or a load.
#include "model/record_list.h"

#include <QAbstractTableModel>

namespace dw {

// After the name of a gadget that shares its variable with others.
inline constexpr char16_t kSharedSign = u'\u2261';

class GadgetListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GadgetListModel(const RecordList& records) : records_(records) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows the records as they are now.
    void showRecords();
    // The marks changed: the signs of their kinds in the value columns.
    void showMarks();
    QString name(int row) const;

private:
    bool holds(int row) const { return row >= 0 && row < rows_ && row < records_.size(); }

    const RecordList& records_;
    // The rows the view was told of: the records may change before the view
    // hears of it (while an operation shows its message), and then it must
    // not be told another number than it knows.
    int rows_ = 0;
};

} // namespace dw
