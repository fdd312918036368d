#pragma once
#include "model/tool.h"

namespace dw {

// Asks for a target and writes one ResizeGadget line per record, in list order.
void SaveResizeCommands(Tool& tool);

// SaveResizeCommands after the dialog: writes to path, replacing what it holds
// only once every line is written. A failure reaches the user as a message.
bool WriteResizeCommandsTo(Tool& tool, const QString& path);

} // namespace dw
