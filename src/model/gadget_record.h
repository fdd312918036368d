#pragma once
#include "model/marks.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace dw {

// One gadget of the form file, and the marks it carries.
struct GadgetRecord {
    QString name;
    QString type;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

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
    // Which of x, y, width and height follow the area, and how. A reader
    // leaves them unmarked; the marks come from the user or a project, by name.
    Marks marks = {};
};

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
