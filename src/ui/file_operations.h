#pragma once
// The window's file operations: each asks for what it needs, runs the
// operation on the document and tells the user how it went. The document
// announces its changes before any message, so that a box stands over the new
// state. The dialogs and boxes are the seam's, so the tests answer them from
// a script.
#include "document/document.h"
#include "user/user_seam.h"

#include <QString>

namespace dw {

// "Form Datei importiern". Nothing changes when the dialog is cancelled, nor
// when the form cannot be read.
void ImportForm(Document& document, UserSeam& user);

// "Projekt laden".
void LoadProject(Document& document, UserSeam& user);

// A path named on the command line, taken as its menu item would after the
// dialog: a project (.dwkp) is loaded, anything else imported as a form.
void OpenNamedFile(Document& document, UserSeam& user, const QString& path);

// "Projekt speichern".
void SaveProject(Document& document, UserSeam& user);

// "Resize Befehle speichern".
void SaveResizeCommands(const Document& document, UserSeam& user);

// Whether the tool may end: asks first when data is loaded.
bool MayQuit(const Document& document, UserSeam& user);

} // namespace dw
