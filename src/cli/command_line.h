#pragma once
// What the tool was asked to do by its arguments. Parsing is separate from
// acting, so the rules are a table test and the window never starts for a
// question the terminal can answer.
#include "model/commands_output.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace dw {

struct CommandLine {
    enum class Action {
        Window,    // start the window; openPath, when set, is imported or loaded
        Version,
        Help,
        Generate,  // regenerate the statements of a project, headless
        List,      // print the gadgets of a form, headless
        Suggest,   // write a project of a form with the suggested marks, headless
        Bounds,    // print the WindowBounds statement of a project, headless
        Usage,     // the arguments make no sense: error names what is wrong
    };
    Action action = Action::Window;
    QString openPath;     // Window: a form or project; Generate, Bounds: the project; List, Suggest: the form
    QString outputPath;   // Generate, Suggest: empty or "-" means standard output
    QString formPath;     // Generate, Bounds: replaces the form path stored in the project
    bool strict = false;  // Generate: orphaned marks make it fail
    bool force = false;   // Suggest: an existing project file may be replaced
    // Generate: --handler or --lines; without either the project decides.
    std::optional<CommandsOutput> output;
    QString error;
};

// arguments without the program name.
CommandLine ParseCommandLine(const QStringList& arguments);

QString VersionText();
QString HelpText();
QString UsageText();

} // namespace dw
