/*
 * Runs the window's file operations against the document and the user seam. ImportForm and
 * LoadProject ask for a path first and then let MayDropWork decide about unsaved marks. Only then
 * do they hand over to the chosen-file helpers, which OpenNamedFile reaches directly by the path's
 * extension. Each outcome ends in either a status text or a message box built from the document's
 * result. Saving commands is split in two: AskCommandsSave copies out of the document everything
 * the writer needs, WriteCommands works only on that copy, and ShowWriteProblem reports how the
 * writing went.
 */
#include "ui/file_operations.h"

#include "assistant/size_handler_file.h"
#include "generate/program_notes.h"
#include "generate/resize_commands_file.h"
#include "text/text_ops.h"
#include "user/file_requester.h"
#include "user/outcome_messages.h"
#include "user/suggested_file_name.h"
#include "user/texts.h"

#include <QFileInfo>

namespace dw {

namespace {

// Every box in this file goes through here, so a Message is always shown as its title and text.
void Show(UserSeam& user, const Message& message) {
    user.showMessage(message.title, message.text);
}

// What the status line says of a form just taken: its window when no
// statement can name it, else the form itself, so that no word about the form
// before stays, and the first thing that keeps its statements from working in
// the program (the notice below the list holds them all).
QString TakenFormStatus(const Document& document) {
    // A form whose window has no variable gets only this text, with the form's full path; the
    // imported count and the notes are then left out.
    if (document.form().window.windowVar.isEmpty())
        return texts::NoWindowName(document.formPath());
    // The status names just the file, not its folder, and the number of records read, e.g. a form
    // at /work/main.pbf with 12 gadgets gives the imported text for "main.pbf" and 12.
    QString status = texts::FormImported(QFileInfo(document.formPath()).fileName(), document.records().size());
    // Only notes about the window count here, and only the first is appended after " · ", so the
    // status stays one line however many notes there are.
    const std::vector<NoteText> notes = ProgramNoteTexts(NotesOn(document.form()), NoteScope::Window);
    if (!notes.empty())
        status += QStringLiteral(" · ") + notes.front().text;
    return status;
}

void ImportChosenForm(Document& document, UserSeam& user, const QString& path) {
    // Any result other than FormRead::Read becomes a message box and leaves the status line as it
    // was; only a read form replaces the status.
    const FormRead read = document.importForm(path);
    if (read != FormRead::Read)
        Show(user, FormMessage(read));
    else
        user.showStatus(TakenFormStatus(document));
}

void LoadChosenProject(Document& document, UserSeam& user, const QString& path) {
    const ProjectLoad load = document.loadProject(path);
    // After a load, the form's status is added when the project gave no notes, or when the window
    // has no variable, which must always be told. E.g. one note and a named window show just that
    // note.
    QStringList notes = ProjectNotes(load);
    if (load.outcome == ProjectLoad::Outcome::Loaded && (notes.isEmpty() || document.form().window.windowVar.isEmpty()))
        notes << TakenFormStatus(document);
    if (!notes.isEmpty())
        user.showStatus(notes.join(QStringLiteral(" · ")));
    // At most one box follows the status: refusal first, then a form that could not be read, then
    // marks left over that found no gadget.
    if (load.outcome == ProjectLoad::Outcome::Refused)
        Show(user, RefusedProjectMessage(load));
    // A form that opened but holds no gadget leaves the empty list to say so.
    else if (load.outcome == ProjectLoad::Outcome::FormFailed && load.form != FormRead::Read)
        Show(user, FormMessage(load.form));
    else if (!load.leftOverMarks.isEmpty())
        Show(user, LeftOverMarksMessage(load.leftOverMarks));
}

// Saves to the project's own path without a dialog; asks where only when there is none yet.
bool SaveProjectInPlace(Document& document, UserSeam& user) {
    // With no project path yet, this falls back to the dialog; a cancelled dialog returns false,
    // so MayDropWork keeps the work.
    const QString path = document.projectPath();
    if (path.isEmpty())
        return SaveProject(document, user);
    // The outcome is reported either way, and only WriteProblem::None counts as saved.
    const platform::WriteProblem problem = document.saveProject(path);
    ShowWriteProblem(user, path, problem);
    return problem == platform::WriteProblem::None;
}

} // namespace

void ImportForm(Document& document, UserSeam& user) {
    // The && means MayDropWork runs only once a path was chosen, so cancelling the dialog never
    // asks about unsaved marks.
    const QString path = AskOpenFile(user, texts::kOpenFormTitle, QString(), texts::kFormPatterns, 0);
    if (!path.isEmpty() && MayDropWork(document, user))
        ImportChosenForm(document, user, path);
}

void LoadProject(Document& document, UserSeam& user) {
    // Same order as ImportForm: the dialog first, then the question about unsaved marks, then the
    // load.
    const QString path = AskOpenFile(user, texts::kOpenProjectTitle, QString(), texts::kOpenProjectPatterns, 0);
    if (!path.isEmpty() && MayDropWork(document, user))
        LoadChosenProject(document, user, path);
}

void OpenNamedFile(Document& document, UserSeam& user, const QString& path) {
    // The extension test ignores case, so "A.DWKP" is loaded as a project too; every other ending
    // goes to the form import.
    if (path.endsWith(QStringLiteral(".dwkp"), Qt::CaseInsensitive))
        LoadChosenProject(document, user, path);
    else
        ImportChosenForm(document, user, path);
}

bool SaveProject(Document& document, UserSeam& user) {
    // A first save proposes the form's path with its ending turned to .dwkp; once the project has
    // a path, that path itself is proposed.
    const QString suggested = document.projectPath().isEmpty() ? SuggestedFileName(document.formPath(), u".dwkp")
                                                               : document.projectPath();
    const QString path =
        AskSaveFile(user, texts::kSaveProjectTitle, suggested, texts::kSaveProjectPatterns, 0, document.formPath());
    if (path.isEmpty())
        return false;
    // The chosen path is written whether or not it equals the current project path.
    const platform::WriteProblem problem = document.saveProject(path);
    ShowWriteProblem(user, path, problem);
    return problem == platform::WriteProblem::None;
}

std::optional<CommandsSave> AskCommandsSave(const Document& document, UserSeam& user) {
    // Told before the dialog: no file chosen is of use without the window's name.
    if (document.form().window.windowVar.isEmpty()) {
        Show(user, {texts::Tr(texts::kErrorTitle), texts::NoWindowName(document.formPath())});
        return std::nullopt;
    }
    // Handler output proposes "<form>_resize.pbi" and its own file patterns; plain lines propose
    // "<form>.txt".
    const bool handler = document.output() == CommandsOutput::Handler;
    const QString suggested = SuggestedFileName(document.formPath(), handler ? u"_resize.pbi" : u".txt");
    const QString path =
        AskSaveFile(user, texts::kSaveCommandsTitle, suggested,
                    handler ? texts::kSaveHandlerPatterns : texts::kSaveCommandsPatterns, 0, document.formPath(),
                    document.projectPath());
    if (path.isEmpty())
        return std::nullopt;
    // Form is held by value in CommandsSave, so the writer works on this copy while the document
    // goes on changing.
    return CommandsSave{document.form(), document.formPath(), document.projectPath(), document.output(), path};
}

platform::WriteProblem WriteCommands(const CommandsSave& save) {
    // The handler file also needs both paths; the plain command lines need only the form and the
    // target.
    return save.output == CommandsOutput::Handler
               ? WriteSizeHandlerFile(save.form, save.formPath, save.projectPath, save.path)
               : WriteResizeCommandsFile(save.form, save.path);
}

void ShowWriteProblem(UserSeam& user, const QString& path, platform::WriteProblem problem) {
    // Success names only the written file in the status line; any problem opens a box with the
    // full path.
    if (problem == platform::WriteProblem::None)
        user.showStatus(texts::Written(QFileInfo(path).fileName()));
    else
        Show(user, WriteFailedMessage(path, problem));
}

bool MayDropWork(Document& document, UserSeam& user) {
    // Nothing unsaved means nothing to ask, so the work may go at once.
    if (!document.unsaved())
        return true;
    switch (user.askUnsaved(texts::Tr(texts::kQuestionTitle), texts::Tr(texts::kUnsavedMarks))) {
    // Save writes to the project's own path when there is one; a failed or cancelled save keeps
    // the work by returning false.
    case UnsavedAnswer::Save: return SaveProjectInPlace(document, user);
    case UnsavedAnswer::Discard: return true;
    // Cancel, like any answer not handled above, leaves the work where it is.
    case UnsavedAnswer::Cancel: break;
    }
    return false;
}

} // namespace dw
