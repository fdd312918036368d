#pragma once
// What one line of a form file (after its header) contributes: the window's
// designed size, the window variable, or a gadget record.
#include "model/record_list.h"
#include "model/tool_state.h"

#include <QByteArrayView>

namespace dw {

// line is the line's raw UTF-8 bytes without its line end; only the pieces a
// record or the window keeps are decoded.
void ProcessFormLine(QByteArrayView line, ToolState& state, RecordList& records);

} // namespace dw
