// Dehnwerk: reads a Form Designer form, lets the user mark which geometry
// values follow the window size, and writes the ResizeGadget statements.
#include "cli/headless_user.h"
#include "cli/run_headless.h"
#include "core/command_line.h"
#include "text/platform_file.h"
#include "ui/run_tool.h"
#include "user/texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

void Print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        arguments << QFile::decodeName(bytes);
        // Bytes that do not come back from their text would name another file.
        if (QFile::encodeName(arguments.back()) != bytes) {
            Print(stderr, dw::MessageLine(dw::texts::NotUtf8(dw::ShownBytes(bytes))));
            return 1;
        }
    }
    const dw::CommandLine line = dw::ParseCommandLine(arguments);
    switch (line.action) {
    case dw::CommandLine::Action::Version:
        Print(stdout, dw::VersionText() + u'\n');
        return 0;
    case dw::CommandLine::Action::Help:
        Print(stdout, dw::HelpText());
        return 0;
    case dw::CommandLine::Action::Usage:
        Print(stderr, dw::MessageLine(line.error + dw::texts::kUsageHint.toString()));
        return 1;
    case dw::CommandLine::Action::Generate:
    case dw::CommandLine::Action::List:
    case dw::CommandLine::Action::Suggest:
    case dw::CommandLine::Action::Bounds: {
        // No crash report without a window: a fault ends the process as it
        // would, only without leaving a temporary file behind.
        dw::platform::DropUnfinishedReplacementsOnEndingSignals(true);
        // No window, no display: a terminal, ssh or a build script may run it.
        QCoreApplication qt(argc, argv);
        return dw::RunHeadlessCommand(line, stdout, stderr);
    }
    case dw::CommandLine::Action::Window:
        break;
    }
    dw::RunHooks hooks;
    hooks.openPath = line.openPath;
    return dw::RunTool(argc, argv, hooks);
}
