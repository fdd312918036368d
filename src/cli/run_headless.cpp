#include "cli/run_headless.h"

#include "assistant/smallest_size.h"
#include "assistant/suggested_marks.h"
#include "cli/message_line.h"
#include "generate/resize_command.h"
#include "generate/resize_commands_file.h"
#include "import/form_import.h"
#include "model/gadget_row.h"
#include "model/tool.h"
#include "platform/file_paths.h"
#include "platform/file_replacement.h"
#include "project/project_file.h"
#include "user/outcome_messages.h"
#include "user/texts.h"

#include <QFileInfo>

namespace dw {

namespace {

// Where the messages go: one line each.
class Errors {
public:
    explicit Errors(std::FILE* to) : to_(to) {}
    void tell(const QString& text) {
        Print(to_, MessageLine(text));
        std::fflush(to_);
    }

private:
    std::FILE* to_;
};

// Whether everything printed reached standard output (a full disk, a closed pipe).
int Delivered(std::FILE* out, Errors& errors) {
    if (std::fflush(out) != 0 || std::ferror(out)) {
        errors.tell(texts::Tr(texts::kOutputNotWritten));
        return kOutputFailed;
    }
    return kDone;
}

// The statements on standard output, the same bytes the file would get.
int WriteToStream(const Tool& tool, std::FILE* out, Errors& errors) {
    ForEachResizeCommandLine(tool.records, tool.state,
                             [&](const QString& line) { Print(out, line + QStringLiteral("\r\n")); });
    return Delivered(out, errors);
}

// A file written as the window writes it after its dialog; kDone, or kOutputFailed with the message told.
int Written(platform::WriteProblem problem, const QString& path, Errors& errors) {
    if (problem == platform::WriteProblem::None)
        return kDone;
    errors.tell(WriteFailedMessage(path, problem).text);
    return kOutputFailed;
}

// Loads the project as "Projekt laden" does; kDone, or the exit code of a
// project or form that cannot be used, with its message told.
int LoadForCommand(Tool& tool, const CommandLine& line, ProjectLoad& load, Errors& errors) {
    load = LoadProjectFile(tool, line.openPath, line.formPath);
    if (load.outcome == ProjectLoad::Outcome::Refused) {
        errors.tell(NotAProjectMessage().text);
        return kInputRefused;
    }
    if (load.outcome == ProjectLoad::Outcome::FormFailed) {
        errors.tell(load.form == FormRead::Read ? texts::NoGadgets(tool.state.formPath) : FormMessage(load.form).text);
        return kInputRefused;
    }
    // Without a form there is nothing to work on: whatever the file is, it is no project for this.
    if (!load.formImported) {
        errors.tell(NotAProjectMessage().text);
        return kInputRefused;
    }
    return kDone;
}

// The form read as the window's import reads it; false (with its message) when it is refused.
bool ImportForCommand(Tool& tool, const QString& path, Errors& errors) {
    const FormRead read = ImportFormFile(tool, path);
    if (read != FormRead::Read)
        errors.tell(FormMessage(read).text);
    return read == FormRead::Read;
}

bool ToStandardOutput(const CommandLine& line) {
    return line.outputPath.isEmpty() || line.outputPath == u"-";
}

// Written over its own project or form, a command would leave the next run
// nothing to read: kDone, or kWrongUsage with its message told.
int RefuseOutputOverInput(const CommandLine& line, const QString& project, const QString& form, Errors& errors) {
    if (ToStandardOutput(line))
        return kDone;
    if (platform::SameFile(line.outputPath, project)) {
        errors.tell(texts::OutputIsProject(line.outputPath));
        return kWrongUsage;
    }
    if (platform::SameFile(line.outputPath, form)) {
        errors.tell(texts::OutputIsForm(line.outputPath));
        return kWrongUsage;
    }
    return kDone;
}

int Generate(const CommandLine& line, std::FILE* out, Errors& errors) {
    Tool tool;
    ProjectLoad load;
    if (const int refused = LoadForCommand(tool, line, load, errors); refused != kDone)
        return refused;
    if (const int clash = RefuseOutputOverInput(line, line.openPath, tool.state.formPath, errors); clash != kDone)
        return clash;
    for (const QString& name : load.leftOverMarks)
        errors.tell(texts::LeftOverMark(name));
    if (line.strict && !load.leftOverMarks.isEmpty())
        return kLeftOverMarks;
    if (ToStandardOutput(line))
        return WriteToStream(tool, out, errors);
    return Written(WriteResizeCommandsFile(tool, line.outputPath), line.outputPath, errors);
}

int List(const CommandLine& line, std::FILE* out, Errors& errors) {
    Tool tool;
    if (!ImportForCommand(tool, line.openPath, errors))
        return kInputRefused;
    for (const GadgetRecord& record : tool.records) {
        QStringList columns;
        for (int column = 0; column < 6; ++column)
            columns << GadgetRowText(record, column);
        columns << (record.parent < 0 ? QString() : tool.records[record.parent].name);
        Print(out, columns.join(u'\t') + u'\n');
    }
    return Delivered(out, errors);
}

int Suggest(const CommandLine& line, std::FILE* out, Errors& errors) {
    Tool tool;
    if (!ImportForCommand(tool, line.openPath, errors))
        return kInputRefused;
    if (tool.records.isEmpty()) {
        errors.tell(texts::NoGadgets(line.openPath));
        return kInputRefused;
    }
    if (const int clash = RefuseOutputOverInput(line, QString(), line.openPath, errors); clash != kDone)
        return clash;
    // The project names its form as a dialog would: wherever the project goes, it finds it.
    tool.state.formPath = QFileInfo(line.openPath).absoluteFilePath();
    ApplySuggestedMarks(tool.records, tool.state);
    if (ToStandardOutput(line)) {
        const QByteArray bytes = ProjectBytes(tool.records, tool.state);
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
        return Delivered(out, errors);
    }
    if (!line.force && QFileInfo::exists(line.outputPath)) {
        errors.tell(texts::ProjectExists(line.outputPath));
        return kOutputFailed;
    }
    return Written(SaveProjectFile(tool, line.outputPath), line.outputPath, errors);
}

int Bounds(const CommandLine& line, std::FILE* out, Errors& errors) {
    Tool tool;
    ProjectLoad load;
    if (const int refused = LoadForCommand(tool, line, load, errors); refused != kDone)
        return refused;
    const QString statement = WindowBoundsStatement(tool.state, SmallestWorkingSize(tool.records, tool.state));
    Print(out, statement + u'\n');
    return Delivered(out, errors);
}

} // namespace

int RunHeadlessCommand(const CommandLine& line, std::FILE* out, std::FILE* errorStream) {
    Errors errors(errorStream);
    switch (line.action) {
    case CommandLine::Action::Generate:
        return Generate(line, out, errors);
    case CommandLine::Action::List:
        return List(line, out, errors);
    case CommandLine::Action::Suggest:
        return Suggest(line, out, errors);
    case CommandLine::Action::Bounds:
        return Bounds(line, out, errors);
    default:
        return kWrongUsage;
    }
}

} // namespace dw
