#pragma once
// The model the operations work on: the records and the tool state. The window
// keeps one for the whole process; each command of the command line its own.
#include "model/record_list.h"
#include "model/tool_state.h"

namespace dw {

struct Tool {
    RecordList records;
    ToolState state;
};

} // namespace dw
