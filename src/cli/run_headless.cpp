#include "cli/run_headless.h"

#include "assistant/size_handler_file.h"
#include "assistant/smallest_size.h"
#include "assistant/suggested_marks.h"
#include "cli/message_line.h"
#include "cli/progress_line.h"
#include "generate/program_notes.h"
#include "generate/resize_command.h"
#include "generate/resize_commands_file.h"
#include "import/form_import.h"
#include "model/gadget_row.h"
#include "platform/file_paths.h"
#include "platform/file_replacement.h"
#include "project/project_file.h"
#include "project/project_load.h"
#include "text/line_end.h"
#include "user/outcome_messages.h"
#include "user/suggested_file_name.h"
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
    // What work gives, a progress line of the command beside it on a
    // terminal once it takes over a second; wiped before any message comes.
    template <typename Work>
    auto computed(const char* command, Work work) const {
        const ProgressLine progress(to_, QString::fromLatin1(command) + u' ' + texts::Tr(texts::kComputing));
        return work();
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
int WriteToStream(const Form& form, std::FILE* out, Errors& errors) {
    ForEachResizeCommandLine(form.records, form.window,
                             [&](QString line) { Print(out, EndLine(line)); });
    return Delivered(out, errors);
}

// A file written as the window writes it after its dialog; kDone, or kOutputFailed with the message told.
int Written(platform::WriteProblem problem, const QString& path, Errors& errors) {
    if (problem == platform::WriteProblem::None)
        return kDone;
    errors.tell(WriteFailedMessage(path, problem).text);
    return kOutputFailed;
}

// Loads the project as "Projekt laden" does and tells what the window tells;
// kDone, or the exit code of a project or form that cannot be used.
int LoadForCommand(const CommandLine& line, ProjectLoad& load, Errors& errors) {
    load = LoadProjectFile(line.openPath, line.formPath);
    for (const QString& note : ProjectNotes(load))
        errors.tell(note);
    switch (load.outcome) {
    case ProjectLoad::Outcome::Loaded: return kDone;
    case ProjectLoad::Outcome::FormFailed:
        errors.tell(load.form == FormRead::Read ? texts::NoGadgets(load.formPath) : FormMessage(load.form).text);
        return kInputRefused;
    // Without a form there is nothing to work on: whatever the file is, it is no project for this.
    case ProjectLoad::Outcome::NoForm:
    case ProjectLoad::Outcome::Refused: break;
    }
    errors.tell(RefusedProjectMessage(load).text);
    return kInputRefused;
}

// Statements and a WindowBounds need the window's name: kDone, or kInputRefused with why told.
int RefuseNamelessWindow(const ProjectLoad& load, Errors& errors) {
    if (!load.marked.window.windowVar.isEmpty())
        return kDone;
    errors.tell(texts::NoWindowName(load.formPath));
    return kInputRefused;
}

// Marks whose gadget is gone, one warning each, as the window names them after a load.
void TellLeftOverMarks(const ProjectLoad& load, Errors& errors) {
    for (const QString& name : load.leftOverMarks)
        errors.tell(texts::LeftOverMark(name));
}

// The form read as the window's import reads it; false (with its message) when it is refused.
bool ImportForCommand(Form& form, const QString& path, Errors& errors) {
    FormImport imported = ImportFormFile(path);
    if (imported.read != FormRead::Read) {
        errors.tell(FormMessage(imported.read).text);
        return false;
    }
    form = std::move(imported.form);
    return true;
}

// What keeps the output from working in the program, one note a line; the
// exit code stays that of the work.
void TellNotes(const Form& form, NoteScope scope, Errors& errors) {
    for (const NoteText& note : ProgramNoteTexts(NotesOn(form), scope))
        errors.tell(texts::Tr(texts::kNotePrefix) + note.text);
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
    ProjectLoad load;
    if (const int refused = LoadForCommand(line, load, errors); refused != kDone)
        return refused;
    if (const int nameless = RefuseNamelessWindow(load, errors); nameless != kDone)
        return nameless;
    if (const int clash = RefuseOutputOverInput(line, line.openPath, load.formPath, errors); clash != kDone)
        return clash;
    TellLeftOverMarks(load, errors);
    if (line.strict && !load.leftOverMarks.isEmpty())
        return kLeftOverMarks;
    TellNotes(load.marked, NoteScope::Everything, errors);
    if (line.output.value_or(load.output) == CommandsOutput::Handler) {
        if (!ToStandardOutput(line))
            return Written(errors.computed("generate",
                                           [&] {
                                               return WriteSizeHandlerFile(load.marked, load.formPath, line.openPath,
                                                                           line.outputPath);
                                           }),
                           line.outputPath, errors);
        // On standard output the include is named as the window would suggest it.
        const QString include = SuggestedFileName(load.formPath, u"_resize.pbi");
        const QStringList lines = errors.computed(
            "generate", [&] { return SizeHandlerFor(load.marked, load.formPath, line.openPath, include); });
        for (QString text : lines)
            Print(out, EndLine(text));
        return Delivered(out, errors);
    }
    if (ToStandardOutput(line))
        return WriteToStream(load.marked, out, errors);
    return Written(WriteResizeCommandsFile(load.marked, line.outputPath), line.outputPath, errors);
}

int List(const CommandLine& line, std::FILE* out, Errors& errors) {
    Form form;
    if (!ImportForCommand(form, line.openPath, errors))
        return kInputRefused;
    for (const GadgetRecord& record : form.records) {
        QStringList columns;
        for (int column = 0; column < 6; ++column)
            columns << GadgetRowText(record, column);
        columns << (record.parent < 0 ? QString() : form.records[record.parent].name);
        Print(out, columns.join(u'\t') + u'\n');
    }
    return Delivered(out, errors);
}

int Suggest(const CommandLine& line, std::FILE* out, Errors& errors) {
    Form form;
    if (!ImportForCommand(form, line.openPath, errors))
        return kInputRefused;
    if (form.records.isEmpty()) {
        errors.tell(texts::NoGadgets(line.openPath));
        return kInputRefused;
    }
    if (const int clash = RefuseOutputOverInput(line, QString(), line.openPath, errors); clash != kDone)
        return clash;
    TellNotes(form, NoteScope::Size, errors);
    // The project names its form as a dialog would: wherever the project goes, it finds it.
    const QString formPath = QFileInfo(line.openPath).absoluteFilePath();
    errors.computed("suggest", [&] { return ApplySuggestedMarks(form); });
    if (ToStandardOutput(line)) {
        const QByteArray bytes = ProjectBytes(form.records, formPath);
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
        return Delivered(out, errors);
    }
    // A link is there even when what it names is not yet: replacing its target is no less a replacement.
    const QFileInfo output(line.outputPath);
    if (!line.force && (output.exists() || output.isSymLink())) {
        errors.tell(texts::ProjectExists(line.outputPath));
        return kOutputFailed;
    }
    return Written(SaveProjectFile(form.records, formPath, line.outputPath), line.outputPath, errors);
}

int Bounds(const CommandLine& line, std::FILE* out, Errors& errors) {
    ProjectLoad load;
    if (const int refused = LoadForCommand(line, load, errors); refused != kDone)
        return refused;
    if (const int nameless = RefuseNamelessWindow(load, errors); nameless != kDone)
        return nameless;
    TellLeftOverMarks(load, errors);
    const Form& form = load.marked;
    TellNotes(form, NoteScope::Size, errors);
    const WorkingSize size = errors.computed("bounds", [&] { return SmallestWorkingSize(form.records, form.window); });
    const QString statement = WindowBoundsStatement(form.window, size);
    Print(out, statement + u'\n');
    return Delivered(out, errors);
}

// A form where a project is expected, as an IDE tool hands over the form it
// shows: the project of the same name beside it is read, with this form.
// kDone, or kInputRefused when there is none, told with how to make one.
int ProjectBesideForm(CommandLine& line, Errors& errors) {
    if (!line.openPath.endsWith(QStringLiteral(".pbf"), Qt::CaseInsensitive))
        return kDone;
    const QString project = SuggestedFileName(line.openPath, u".dwkp");
    if (!QFileInfo::exists(project)) {
        errors.tell(texts::NoProjectBesideForm(project, line.openPath));
        return kInputRefused;
    }
    if (line.formPath.isEmpty())
        line.formPath = line.openPath;
    line.openPath = project;
    return kDone;
}

} // namespace

int RunHeadlessCommand(const CommandLine& given, std::FILE* out, std::FILE* errorStream) {
    Errors errors(errorStream);
    CommandLine line = given;
    if (line.action == CommandLine::Action::Generate || line.action == CommandLine::Action::Bounds) {
        if (const int refused = ProjectBesideForm(line, errors); refused != kDone)
            return refused;
    }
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
