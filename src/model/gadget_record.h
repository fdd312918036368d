#pragma once
#include "model/marks.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace dw {

// One gadget of the form file. Flags are 0 or 1 from the window; a hand-edited
// project may bring any other integer.
struct GadgetRecord {
    QString name;
    QString type;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t dynX = 0;
    std::int32_t dynY = 0;
    std::int32_t dynWidth = 0;
    std::int32_t dynHeight = 0;

    // Where the form places the gadget, as its gadget lists say: -1 for the
    // window itself, otherwise the list index of the container, panel or
    // scroll area whose list was open when the gadget was made. Its x and y
    // count from that parent, and its statement follows the parent's size.
    std::int32_t parent = -1;
    // In a panel: the tab the gadget stands on, from 0.
    std::int32_t tab = 0;
    // A splitter places its two gadgets itself: the list index of that
    // splitter and which of its two panes (1 or 2), or -1 and 0.
    std::int32_t splitter = -1;
    std::int32_t pane = 0;
    // A panel's tab texts, in order; a splitter's panes side by side.
    QStringList tabs = {};
    bool splitsVertically = false;
    // Centred or proportional values beside a flag of 0 (see Marks).
    std::array<MarkKind, 4> art = {};
};

inline Marks MarksOf(const GadgetRecord& record) {
    return {{record.dynX, record.dynY, record.dynWidth, record.dynHeight}, record.art};
}

inline void SetMarks(GadgetRecord& record, const Marks& marks) {
    record.dynX = marks[0];
    record.dynY = marks[1];
    record.dynWidth = marks[2];
    record.dynHeight = marks[3];
    record.art = marks.art;
}

// A gadget kept in no variable (TextGadget(#PB_Any, ...) with no "=" before
// it): nothing can name it in code, so it gets no statement and no marks.
inline bool HasName(const GadgetRecord& record) {
    return !record.name.isEmpty();
}

// The gadget whose area a record's rectangle counts from: the splitter that
// places it, else its parent; -1 for the window.
inline std::int32_t HolderOf(const GadgetRecord& record) {
    return record.splitter >= 0 ? record.splitter : record.parent;
}

} // namespace dw
