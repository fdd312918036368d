#include "generate/resize_commands_file.h"

#include "generate/resize_command.h"
#include "text/text_file.h"

namespace dw {

platform::WriteProblem WriteResizeCommandsFile(const Tool& tool, const QString& path) {
    TextWriter commands;
    if (commands.create(path)) {
        ForEachResizeCommandLine(tool.records, tool.state, [&](const QString& line) { commands.writeLine(line); });
        if (commands.close())
            return platform::WriteProblem::None;
    }
    return platform::FailureOf(commands.problem());
}

} // namespace dw
