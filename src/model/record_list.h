#pragma once
// The ordered gadget records of the current form, and where each name stands,
// so that every record of a name is found without walking the list. Names
// that differ only in ASCII case are one name, as they are one variable to the
// target language and one group to a project.
#include "model/folded_key.h"
#include "model/gadget_record.h"
#include "text/text_ops.h"

#include <QHash>
#include <QString>
#include <vector>

namespace dw {

class RecordList {
public:
    void clear() {
        records_.clear();
        indexed_ = 0;
        nextSameName_.clear();
        chains_.clear();
    }
    void append(GadgetRecord record) { records_.push_back(std::move(record)); }
    // A new record at the end, unmarked and unplaced, for a reader to fill.
    GadgetRecord& appendNew() { return records_.emplace_back(); }
    void reserve(qsizetype count) { records_.reserve(static_cast<std::size_t>(count)); }

    qsizetype size() const { return static_cast<qsizetype>(records_.size()); }
    bool isEmpty() const { return records_.empty(); }

    std::vector<GadgetRecord>::iterator begin() { return records_.begin(); }
    std::vector<GadgetRecord>::iterator end() { return records_.end(); }
    std::vector<GadgetRecord>::const_iterator begin() const { return records_.begin(); }
    std::vector<GadgetRecord>::const_iterator end() const { return records_.end(); }
    GadgetRecord& operator[](qsizetype i) { return records_[static_cast<std::size_t>(i)]; }
    const GadgetRecord& operator[](qsizetype i) const { return records_[static_cast<std::size_t>(i)]; }

    // Calls visit with the row of every record of that name, first to last.
    template <typename Visit>
    void forEachRowNamed(const QString& name, Visit visit) const {
        index();
        const auto found = chains_.constFind(FoldedKey{AsciiFolded(name)});
        if (found == chains_.constEnd())
            return;
        for (qsizetype at = found->first; at >= 0; at = nextSameName_[static_cast<std::size_t>(at)])
            visit(at);
    }

    // The next record of row's name after it, -1 for the last of its name.
    qsizetype nextRowOfName(qsizetype row) const {
        index();
        return nextSameName_[static_cast<std::size_t>(row)];
    }

    // How many records bear that name, and the row of the last of them (-1: none).
    qsizetype countNamed(const QString& name) const {
        index();
        const auto found = chains_.constFind(FoldedKey{AsciiFolded(name)});
        return found == chains_.constEnd() ? 0 : found->count;
    }
    qsizetype lastRowNamed(const QString& name) const {
        index();
        const auto found = chains_.constFind(FoldedKey{AsciiFolded(name)});
        return found == chains_.constEnd() ? -1 : found->last;
    }

    // Calls visit for every record of that name, first to last.
    template <typename Visit>
    void forEachNamed(const QString& name, Visit visit) {
        forEachRowNamed(name, [&](qsizetype row) { visit((*this)[row]); });
    }
    template <typename Visit>
    void forEachNamed(const QString& name, Visit visit) const {
        forEachRowNamed(name, [&](qsizetype row) { visit((*this)[row]); });
    }

private:
    // Names are indexed when they are first looked up, not while a form is
    // read: an import into the window needs no lookup until the user clicks.
    void index() const {
        for (; indexed_ < size(); ++indexed_) {
            Chain& chain = chains_[FoldedKey{AsciiFolded(records_[static_cast<std::size_t>(indexed_)].name)}];
            if (chain.first < 0)
                chain.first = indexed_;
            else
                nextSameName_[static_cast<std::size_t>(chain.last)] = indexed_;
            chain.last = indexed_;
            ++chain.count;
            nextSameName_.push_back(-1);
        }
    }

    // The records of a name form a chain in list order: the first and last of
    // each name, and for every record the next one of its name (-1 at the end).
    struct Chain {
        qsizetype first = -1;
        qsizetype last = -1;
        qsizetype count = 0;
    };
    std::vector<GadgetRecord> records_;
    // The index is a cache of the records, built by lookups, so const ones too.
    mutable std::vector<qsizetype> nextSameName_;
    mutable QHash<FoldedKey, Chain> chains_;
    mutable qsizetype indexed_ = 0;  // the records before this one are in the chains
};

// Can record i's marks move it? Not when it has no name, nor inside a
// container kept in no variable: no statement can resize that container, so
// what it holds keeps its place whatever its marks. (A splitter's gadgets are
// placed by their splitter instead, which the statements leave alone.)
inline bool MarksCanMove(const RecordList& records, qsizetype i) {
    const GadgetRecord& r = records[i];
    return HasName(r) && (r.parent < 0 || HasName(records[r.parent]));
}

// Several gadgets made into one variable (or one constant): at run time it
// holds the last of them only, so a statement never reaches the earlier ones.
// How many other gadgets share record i's variable (0 for a name of its own or none),
inline qsizetype OthersSharing(const RecordList& records, qsizetype i) {
    return HasName(records[i]) ? records.countNamed(records[i].name) - 1 : 0;
}
// and whether a later gadget takes it from record i.
inline bool VariableTakenLater(const RecordList& records, qsizetype i) {
    return HasName(records[i]) && records.nextRowOfName(i) >= 0;
}

} // namespace dw
