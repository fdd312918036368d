#include "cli/run_headless.h"

#include "model/gadget_row.h"
#include "cli/headless_user.h"
#include "user/texts.h"
#include "model/tool.h"
#include "generate/resize_command.h"
#include "generate/resize_commands_file.h"
#include "import/form_import.h"
#include "assistant/smallest_size.h"
#include "assistant/suggested_marks.h"
#include "project/project_file.h"
#include "text/platform_file.h"

#include <QFileInfo>

namespace dw {

namespace {

// Whether everything printed reached standard output (a full disk, a closed pipe).
int Delivered(std::FILE* out, HeadlessUser& user) {
    if (std::fflush(out) != 0 || std::ferror(out)) {
        user.tell(texts::Tr(texts::kOutputNotWritten));
        return kOutputFailed;
    }
    return kDone;
}

// The statements on standard output, the same bytes the file would get.
int WriteToStream(const Tool& tool, std::FILE* out, HeadlessUser& user) {
    for (qsizetype i = 0; i < tool.records.size(); ++i)
        std::fputs((ResizeCommandLine(tool.records, i, tool.state) + QStringLiteral("\r\n")).toUtf8().constData(), out);
    return Delivered(out, user);
}

// Loads the project as "Projekt laden" does; kDone, or the exit code of a
// project or form that cannot be used, with its message told.
int LoadForCommand(Tool& tool, const CommandLine& line, ProjectLoad& load, HeadlessUser& user) {
    load = LoadProjectFrom(tool, line.openPath, line.formPath);
    if (load.outcome == ProjectLoad::Outcome::Refused)
        return kInputRefused;
    if (load.outcome == ProjectLoad::Outcome::FormFailed) {
        // A form that opened but holds no gadget stops the load without a box of its own.
        if (user.messagesShown() == 0)
            user.tell(texts::NoGadgets(tool.state.formPath));
        return kInputRefused;
    }
    // Without a form there is nothing to work on: whatever the file is, it is no project for this.
    if (!load.formImported) {
        user.tell(texts::Tr(texts::kNotAProject));
        return kInputRefused;
    }
    return kDone;
}

bool ToStandardOutput(const CommandLine& line) {
    return line.outputPath.isEmpty() || line.outputPath == u"-";
}

// Written over its own project or form, a command would leave the next run
// nothing to read: kDone, or kWrongUsage with its message told.
int RefuseOutputOverInput(const CommandLine& line, const QString& project, const QString& form, HeadlessUser& user) {
    if (ToStandardOutput(line))
        return kDone;
    if (platform::SameFile(line.outputPath, project)) {
        user.tell(texts::OutputIsProject(line.outputPath));
        return kWrongUsage;
    }
    if (platform::SameFile(line.outputPath, form)) {
        user.tell(texts::OutputIsForm(line.outputPath));
        return kWrongUsage;
    }
    return kDone;
}

int Generate(const CommandLine& line, std::FILE* out, HeadlessUser& user) {
    Tool tool(user);
    ProjectLoad load;
    if (const int refused = LoadForCommand(tool, line, load, user); refused != kDone)
        return refused;
    if (const int clash = RefuseOutputOverInput(line, line.openPath, tool.state.formPath, user); clash != kDone)
        return clash;
    for (const QString& name : load.leftOverMarks)
        user.tell(texts::LeftOverMark(name));
    if (line.strict && !load.leftOverMarks.isEmpty())
        return kLeftOverMarks;
    if (ToStandardOutput(line))
        return WriteToStream(tool, out, user);
    // The window's own save, its dialog answered with the path given.
    user.savePath = line.outputPath;
    const int before = user.messagesShown();
    SaveResizeCommands(tool);
    return user.messagesShown() == before ? kDone : kOutputFailed;
}

int List(const CommandLine& line, std::FILE* out, HeadlessUser& user) {
    Tool tool(user);
    tool.state.formPath = line.openPath;
    ImportFormFile(tool, true);
    if (user.messagesShown() > 0)
        return kInputRefused;
    for (const GadgetRecord& record : tool.records) {
        QStringList columns;
        for (int column = 0; column < 6; ++column)
            columns << GadgetRowText(record, column);
        columns << (record.parent < 0 ? QString() : tool.records[record.parent].name);
        std::fputs((columns.join(u'\t') + u'\n').toUtf8().constData(), out);
    }
    return Delivered(out, user);
}

// The form read as the window's import reads it; false (with its message) when it is refused or empty.
bool ImportForCommand(Tool& tool, const QString& path, HeadlessUser& user) {
    tool.state.formPath = path;
    ImportFormFile(tool, true);
    if (user.messagesShown() > 0)
        return false;
    if (tool.records.isEmpty()) {
        user.tell(texts::NoGadgets(path));
        return false;
    }
    return true;
}

int Suggest(const CommandLine& line, std::FILE* out, HeadlessUser& user) {
    Tool tool(user);
    if (!ImportForCommand(tool, line.openPath, user))
        return kInputRefused;
    if (const int clash = RefuseOutputOverInput(line, QString(), line.openPath, user); clash != kDone)
        return clash;
    // The project names its form as a dialog would: wherever the project goes, it finds it.
    tool.state.formPath = QFileInfo(line.openPath).absoluteFilePath();
    ApplySuggestedMarks(tool.records, tool.state);
    if (ToStandardOutput(line)) {
        const QByteArray bytes = ProjectBytes(tool.records, tool.state);
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
        return Delivered(out, user);
    }
    if (!line.force && QFileInfo::exists(line.outputPath)) {
        user.tell(texts::ProjectExists(line.outputPath));
        return kOutputFailed;
    }
    user.savePath = line.outputPath;
    const int before = user.messagesShown();
    SaveProject(tool);
    return user.messagesShown() == before ? kDone : kOutputFailed;
}

int Bounds(const CommandLine& line, std::FILE* out, HeadlessUser& user) {
    Tool tool(user);
    ProjectLoad load;
    if (const int refused = LoadForCommand(tool, line, load, user); refused != kDone)
        return refused;
    const QString statement = WindowBoundsStatement(tool.state, SmallestWorkingSize(tool.records, tool.state));
    std::fputs((statement + u'\n').toUtf8().constData(), out);
    return Delivered(out, user);
}

} // namespace

int RunHeadlessCommand(const CommandLine& line, std::FILE* out, std::FILE* errors) {
    HeadlessUser user(errors);
    switch (line.action) {
    case CommandLine::Action::Generate:
        return Generate(line, out, user);
    case CommandLine::Action::List:
        return List(line, out, user);
    case CommandLine::Action::Suggest:
        return Suggest(line, out, user);
    case CommandLine::Action::Bounds:
        return Bounds(line, out, user);
    default:
        return kWrongUsage;
    }
}

} // namespace dw
