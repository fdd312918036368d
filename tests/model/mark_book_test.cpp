#include "model/mark_book.h"
#include "text/text_ops.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace dw {
namespace {

// Marks that tell names apart, each with a value that follows the window.
Marks MarksNumbered(int n) {
    Marks marks;
    marks[static_cast<std::size_t>(n % 4)] = 1;
    if (n >= 4)
        marks[static_cast<std::size_t>((n / 4) % 4)] = 1;
    return marks;
}

// The book's names in the form's order and out of it, in other cases, with
// names the form lacks and gadgets the book lacks: every gadget gets the marks
// of its name whatever the case, and the book's names that found no gadget are
// left over, as looking each gadget's name up in the book gives.
TEST(MarkBook, MarksFindTheirGadgetsInAnyOrderAndCase) {
    const QStringList gadgets = {"Button_0", "list_0", "Button_0", "", "Text_0", "\u00C4nderung", "TEXT_0"};
    const std::vector<QStringList> books = {
        {"Button_0", "list_0", "Text_0", "\u00C4nderung"},
        {"button_0", "LIST_0", "text_0"},
        {"Text_0", "List_0", "Button_0"},
        {"Button_0", "gone", "list_0", "Text_0", "\u00E4nderung"},
        {"list_0"},
        {},
        {"gone", "also gone", "BUTTON_0"},
    };
    for (const QStringList& names : books) {
        SCOPED_TRACE(names.join(u',').toStdString());
        MarkBook book;
        for (qsizetype i = 0; i < names.size(); ++i)
            book.set(names[i], MarksNumbered(static_cast<int>(i)));
        Form form;
        for (const QString& name : gadgets)
            form.records.append(GadgetRecord{name, "ButtonGadget", 0});
        const PlacedMarks placed = PlaceMarks(form, book);

        ASSERT_EQ(placed.form.records.size(), gadgets.size());
        for (qsizetype i = 0; i < gadgets.size(); ++i)
            EXPECT_EQ(placed.form.records[i].marks, gadgets[i].isEmpty() ? Marks{} : book.of(gadgets[i])) << i;
        QStringList leftOver;
        for (const QString& name : names) {
            const bool found = std::any_of(gadgets.begin(), gadgets.end(), [&](const QString& gadget) {
                return !gadget.isEmpty() && AsciiFolded(gadget) == AsciiFolded(name);
            });
            if (!found)
                leftOver << name;
        }
        EXPECT_EQ(placed.unplaced, leftOver);
    }
}

} // namespace
} // namespace dw
