#pragma once
#include "model/gadget_record.h"
#include "model/record_list.h"
#include "model/tool_state.h"

#include <QString>

namespace dw {

// The ResizeGadget statement for one record: a marked value becomes an
// expression that keeps the gadget's designed distance to the right or bottom
// edge of the area it follows, an unmarked one #PB_Ignore.

// A gadget of the window itself: its marks follow the window.
QString ResizeCommandLine(const GadgetRecord& record, const ToolState& state);

// Record i of the list: its marks follow the window, or the gadget whose list
// holds it (GadgetWidth and GadgetHeight of that parent). A gadget that a
// splitter places is left to the splitter.
QString ResizeCommandLine(const RecordList& records, qsizetype i, const ToolState& state);

} // namespace dw
