#pragma once
// What one line of a form file (after its header) contributes: the window's
// designed size, the window variable, a gadget record, or the opening and
// closing of a container's gadget list.
#include "model/record_list.h"
#include "model/tool_state.h"

#include <QByteArrayView>
#include <vector>

namespace dw {

// The gadget lists open while one form is read: the list indexes of the
// containers, panels and scroll areas whose list is open, innermost last.
struct OpenGadgetLists {
    std::vector<std::int32_t> containers;
};

// line is the line's raw UTF-8 bytes without its line end; only the pieces a
// record or the window keeps are decoded.
void ProcessFormLine(QByteArrayView line, ToolState& state, RecordList& records, OpenGadgetLists& open);

} // namespace dw
