#include "model/mark_book.h"

#include "text/text_ops.h"

namespace dw {

Marks MarkBook::of(const QString& name) const {
    return ofFolded(AsciiFolded(name));
}

Marks MarkBook::ofFolded(const QString& folded) const {
    const qsizetype place = placeOfFolded(folded);
    return place < 0 ? Marks{} : entries_[static_cast<std::size_t>(place)].marks;
}

qsizetype MarkBook::placeOfFolded(const QString& folded) const {
    const auto found = byFoldedName_.constFind(FoldedKey{folded});
    return found == byFoldedName_.constEnd() ? -1 : static_cast<qsizetype>(*found);
}

void MarkBook::set(const QString& name, const Marks& marks) {
    QString folded = AsciiFolded(name);
    // One lookup finds the place or makes it: a load sets every name once.
    const qsizetype before = byFoldedName_.size();
    std::size_t& place = byFoldedName_[FoldedKey{folded}];
    if (byFoldedName_.size() == before) {
        entries_[place].marks = marks;
        return;
    }
    place = entries_.size();
    entries_.push_back({name, std::move(folded), marks});
}

PlacedMarks PlaceMarks(Form form, const MarkBook& marks) {
    PlacedMarks placed;
    // Which of the book's names found a gadget, told by the lookups that
    // place the marks; asking the records for every name would index them.
    std::vector<bool> found(marks.entries_.size(), false);
    // A project is written in the order of its form's gadgets, so the book's
    // next name is nearly always the next gadget's; compared in place, it
    // needs no folded copy and no lookup. The marks of 100k gadgets took
    // 16 ms to place by lookups alone, and 4.4 ms so.
    std::size_t next = 0;
    for (GadgetRecord& record : form.records) {
        record.marks = Marks{};
        // A gadget kept in no variable takes no marks, whatever a group without a name says.
        if (!HasName(record))
            continue;
        const bool isNext = next < marks.entries_.size() && FoldsTo(record.name, marks.entries_[next].folded);
        const qsizetype place = isNext ? static_cast<qsizetype>(next) : marks.placeOfFolded(AsciiFolded(record.name));
        if (place < 0)
            continue;
        next = static_cast<std::size_t>(place) + 1;
        record.marks = marks.entries_[static_cast<std::size_t>(place)].marks;
        found[static_cast<std::size_t>(place)] = true;
    }
    for (std::size_t i = 0; i < marks.entries_.size(); ++i) {
        const auto& entry = marks.entries_[i];
        if (!found[i] && entry.marks.anyFollows())
            placed.unplaced << entry.name;
    }
    placed.form = std::move(form);
    return placed;
}

} // namespace dw
