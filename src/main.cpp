// Dehnwerk: reads a Form Designer form, lets the user mark which geometry
// values follow the window size, and writes the ResizeGadget statements.
#include "cli/message_line.h"
#include "cli/run_headless.h"
#include "cli/command_line.h"
#include "platform/process_end.h"
#include "ui/run_tool.h"
#include "user/language.h"
#include "user/texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

int main(int argc, char** argv) {
    QStringList arguments;
    QByteArray notUtf8;
    for (int i = 1; i < argc && notUtf8.isNull(); ++i) {
        const QByteArray bytes(argv[i]);
        arguments << QFile::decodeName(bytes);
        // Bytes that do not come back from their text would name another file.
        if (QFile::encodeName(arguments.back()) != bytes)
            notUtf8 = bytes;
    }
    dw::CommandLine line = dw::ParseCommandLine(arguments);
    if (notUtf8.isNull() && line.action == dw::CommandLine::Action::Window) {
        dw::RunHooks hooks;
        hooks.openPath = line.openPath;
        return dw::RunTool(argc, argv, hooks);
    }
    // No window, no display: a terminal, ssh or a build script may run it.
    QCoreApplication qt(argc, argv);
    dw::InstallTranslation();
    if (!notUtf8.isNull()) {
        dw::Print(stderr, dw::MessageLine(dw::texts::NotUtf8(dw::ShownBytes(notUtf8))));
        return 1;
    }
    // Again, now that its messages speak the chosen language.
    line = dw::ParseCommandLine(arguments);
    switch (line.action) {
    case dw::CommandLine::Action::Version:
        dw::Print(stdout, dw::VersionText() + u'\n');
        return 0;
    case dw::CommandLine::Action::Help:
        dw::Print(stdout, dw::HelpText());
        return 0;
    case dw::CommandLine::Action::Usage:
        dw::Print(stderr, dw::MessageLine(line.error + dw::texts::Tr(dw::texts::kUsageHint)));
        return 1;
    case dw::CommandLine::Action::Generate:
    case dw::CommandLine::Action::List:
    case dw::CommandLine::Action::Suggest:
    case dw::CommandLine::Action::Bounds: {
        // No crash report without a window: a fault ends the process as it
        // would, only without leaving a temporary file behind.
        dw::platform::HandleEndRequests();
        dw::platform::HandleFaults(nullptr);
        return dw::RunHeadlessCommand(line, stdout, stderr);
    }
    case dw::CommandLine::Action::Window:
        break;
    }
    return 1;
}
