#pragma once
// Marks kept by gadget name rather than by row: names that differ only in
// ASCII case are one name, as they are one variable to the target language
// and one group to a project. A name keeps its marks while its gadget is
// away from the form, so that it finds them again when it comes back.
#include "model/folded_key.h"
#include "model/form.h"
#include "model/marks.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace dw {

struct PlacedMarks;

class MarkBook {
public:
    // The marks of that name: none when the book has none for it.
    Marks of(const QString& name) const;
    // Gives the name these marks; a name met before keeps its first spelling and place.
    void set(const QString& name, const Marks& marks);
    bool isEmpty() const { return entries_.empty(); }
    void reserve(std::size_t count) {
        entries_.reserve(count);
        byFoldedName_.reserve(static_cast<qsizetype>(count));
    }

    // The marks of a name already folded (AsciiFolded), and whether the book has it.
    Marks ofFolded(const QString& folded) const;
    bool holdsFolded(const QString& folded) const { return byFoldedName_.contains(FoldedKey{folded}); }

    // Calls visit with every name, its folded form and its marks, in the order
    // they were first set.
    template <typename Visit>
    void forEach(Visit visit) const {
        for (const Entry& entry : entries_)
            visit(entry.name, entry.folded, entry.marks);
    }

private:
    friend PlacedMarks PlaceMarks(Form form, const MarkBook& marks);
    // Where the book keeps a name already folded, or -1.
    qsizetype placeOfFolded(const QString& folded) const;

    struct Entry {
        QString name;
        QString folded;
        Marks marks;
    };
    std::vector<Entry> entries_;
    QHash<FoldedKey, std::size_t> byFoldedName_;
};

// The form with every named gadget carrying the book's marks for its name
// (none where the book has none), and the names whose marks found no gadget.
struct PlacedMarks {
    Form form;
    // Names with a mark that follows the window but no gadget, in the book's order.
    QStringList unplaced;
};
PlacedMarks PlaceMarks(Form form, const MarkBook& marks);

} // namespace dw
