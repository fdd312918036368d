#pragma once
// The window's file operations: each asks for what it needs, runs the
// operation on the document and tells the user how it went. The document
// announces its changes before any message, so that a box stands over the new
// state. The dialogs and boxes are the seam's, so the tests answer them from
// a script.
#include "document/document.h"
#include "user/user_seam.h"

#include <QString>
#include <optional>

namespace dw {

// "Form Datei importiern". Nothing changes when the dialog is cancelled, nor
// when the form cannot be read.
void ImportForm(Document& document, UserSeam& user);

// "Projekt laden".
void LoadProject(Document& document, UserSeam& user);

// A path named on the command line, taken as its menu item would after the
// dialog: a project (.dwkp) is loaded, anything else imported as a form.
void OpenNamedFile(Document& document, UserSeam& user, const QString& path);

// "Projekt speichern": proposes the project's own path once there is one.
// True when the project was written.
bool SaveProject(Document& document, UserSeam& user);

// "Resize Befehle speichern", in two halves, so that the writing, which on a
// large form takes long (the size handler finds the smallest working size
// first), can run beside the window while the document moves on: what is to
// be written, taken from the document when the user chose where,
struct CommandsSave {
    Form form;
    QString formPath;
    QString projectPath;
    CommandsOutput output = CommandsOutput::Lines;
    QString path;  // where it goes
};
// asked for (nothing when the dialog is cancelled),
std::optional<CommandsSave> AskCommandsSave(const Document& document, UserSeam& user);
// and written, on any thread.
platform::WriteProblem WriteCommands(const CommandsSave& save);

// Tells the user that the file at path could not be written, and why; for
// WriteProblem::None the status line names the file written.
void ShowWriteProblem(UserSeam& user, const QString& path, platform::WriteProblem problem);

// Whether the loaded work may be dropped (the tool ends, another form or
// project comes): asks only when marks are not saved as a project, and
// "Speichern" saves them first; false when the user cancels or saving failed.
bool MayDropWork(Document& document, UserSeam& user);

} // namespace dw
