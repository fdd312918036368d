#pragma once
// A gadget named the way a project names it, so that it is found again after
// the form is read anew, where a row number may point at another gadget: its
// name, and which of the records of that name it is.
#include "model/record_list.h"

#include <QString>

namespace dw {

struct GadgetKey {
    QString name;
    qsizetype ordinal = 0;  // among the records of this name, from 0
    bool operator==(const GadgetKey&) const = default;
};

inline GadgetKey KeyOf(const RecordList& records, qsizetype row) {
    GadgetKey key{records[row].name, 0};
    qsizetype seen = 0;
    records.forEachRowNamed(key.name, [&](qsizetype at) {
        if (at == row)
            key.ordinal = seen;
        ++seen;
    });
    return key;
}

// The row of that gadget, -1 when the records hold no such gadget.
inline qsizetype RowOf(const RecordList& records, const GadgetKey& key) {
    qsizetype found = -1;
    qsizetype seen = 0;
    records.forEachRowNamed(key.name, [&](qsizetype at) {
        if (seen++ == key.ordinal)
            found = at;
    });
    return found;
}

} // namespace dw
