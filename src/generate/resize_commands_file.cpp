#include "generate/resize_commands_file.h"

#include "user/file_requester.h"
#include "user/texts.h"
#include "generate/resize_command.h"
#include "text/text_file.h"
#include "text/text_ops.h"

namespace dw {

void SaveResizeCommands(Tool& tool) {
    const QString suggested = RemoveText(tool.state.formPath, u".pbf") + QStringLiteral(".txt");
    const QString path = AskSaveFile(tool.user, texts::kSaveCommandsTitle, suggested, texts::kSaveCommandsPatterns, 0,
                                     tool.state.formPath, tool.state.projectPath);
    if (path.isEmpty())
        return;
    WriteResizeCommandsTo(tool, path);
}

bool WriteResizeCommandsTo(Tool& tool, const QString& path) {
    TextWriter commands;
    if (!commands.create(path)) {
        ReportWriteFailure(tool.user, path, commands.problem());
        return false;
    }
    for (qsizetype i = 0; i < tool.records.size(); ++i)
        commands.writeLine(ResizeCommandLine(tool.records, i, tool.state));
    if (!commands.close()) {
        ReportWriteFailure(tool.user, path, commands.problem());
        return false;
    }
    return true;
}

} // namespace dw
