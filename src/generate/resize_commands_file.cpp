/*
 * Writes the form's resize statements to path, one per line, through a text writer that reports
 * its problem when creating or closing fails.
 */
#include "generate/resize_commands_file.h"

#include "generate/resize_command.h"
#include "text/text_file.h"

namespace dw {

platform::WriteProblem WriteResizeCommandsFile(const Form& form, const QString& path) {
    TextWriter commands;
    if (commands.create(path)) {
        ForEachResizeCommandLine(form.records, form.window, [&](const QString& line) { commands.writeLine(line); });
        if (commands.close())
            return platform::WriteProblem::None;
    }
    // Reached when create or close fails.
    return platform::FailureOf(commands.problem());
}

} // namespace dw
