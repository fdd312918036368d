#include "generate/resize_commands_file.h"

#include "generate/resize_command.h"
#include "text/text_file.h"

namespace dw {

platform::WriteProblem WriteResizeCommandsFile(const Tool& tool, const QString& path) {
    TextWriter commands;
    if (commands.create(path)) {
        for (qsizetype i = 0; i < tool.records.size(); ++i)
            commands.writeLine(ResizeCommandLine(tool.records, i, tool.state));
        if (commands.close())
            return platform::WriteProblem::None;
    }
    return platform::FailureOf(commands.problem());
}

} // namespace dw
