#pragma once
// The ordered gadget records of the current form, and where each name stands,
// so that every record of a name is found without walking the list.
#include "core/gadget_record.h"

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

namespace dw {

class RecordList {
public:
    void clear() {
        records_.clear();
        positions_.clear();
    }
    void append(GadgetRecord record) {
        positions_[record.name].append(size());
        records_.push_back(std::move(record));
    }

    qsizetype size() const { return static_cast<qsizetype>(records_.size()); }
    bool isEmpty() const { return records_.empty(); }

    std::vector<GadgetRecord>::iterator begin() { return records_.begin(); }
    std::vector<GadgetRecord>::iterator end() { return records_.end(); }
    std::vector<GadgetRecord>::const_iterator begin() const { return records_.begin(); }
    std::vector<GadgetRecord>::const_iterator end() const { return records_.end(); }
    GadgetRecord& operator[](qsizetype i) { return records_[static_cast<std::size_t>(i)]; }
    const GadgetRecord& operator[](qsizetype i) const { return records_[static_cast<std::size_t>(i)]; }

    // Calls visit for every record of exactly that name, first to last.
    template <typename Visit>
    void forEachNamed(const QString& name, Visit visit) {
        const auto found = positions_.constFind(name);
        if (found == positions_.constEnd())
            return;
        for (const qsizetype at : *found)
            visit(records_[static_cast<std::size_t>(at)]);
    }

private:
    std::vector<GadgetRecord> records_;
    QHash<QString, QList<qsizetype>> positions_;
};

} // namespace dw
