#include "model/mark_book.h"

#include "text/text_ops.h"

namespace dw {

Marks MarkBook::of(const QString& name) const {
    return ofFolded(AsciiFolded(name));
}

Marks MarkBook::ofFolded(const QString& folded) const {
    const auto found = byFoldedName_.constFind(FoldedKey{folded});
    return found == byFoldedName_.constEnd() ? Marks{} : entries_[*found].marks;
}

void MarkBook::set(const QString& name, const Marks& marks) {
    const QString folded = AsciiFolded(name);
    const auto found = byFoldedName_.constFind(FoldedKey{folded});
    if (found != byFoldedName_.constEnd()) {
        entries_[*found].marks = marks;
        return;
    }
    byFoldedName_.insert(FoldedKey{folded}, entries_.size());
    entries_.push_back({name, folded, marks});
}

PlacedMarks PlaceMarks(Form form, const MarkBook& marks) {
    PlacedMarks placed;
    for (GadgetRecord& record : form.records) {
        // A gadget kept in no variable takes no marks, whatever a group without a name says.
        record.marks = HasName(record) ? marks.of(record.name) : Marks{};
    }
    marks.forEach([&](const QString& name, const QString& folded, const Marks& set) {
        if (set.anyFollows() && !form.records.holdsFolded(folded))
            placed.unplaced << name;
    });
    placed.form = std::move(form);
    return placed;
}

} // namespace dw
