#pragma once
// The window's file operations: each asks for what it needs, runs the
// operation on the tool and tells the user how it went. The dialogs and boxes
// are the seam's, so the tests answer them from a script.
#include "model/tool.h"
#include "user/user_seam.h"

#include <QString>
#include <functional>

namespace dw {

// Shows what an operation changed in the tool. It runs once the tool has
// changed and before any message, so that a box stands over the new state.
using ShowChange = std::function<void()>;

// "Form Datei importiern". Nothing changes when the dialog is cancelled.
void ImportForm(Tool& tool, UserSeam& user, const ShowChange& show);

// "Projekt laden".
void LoadProject(Tool& tool, UserSeam& user, const ShowChange& show);

// A path named on the command line, taken as its menu item would after the
// dialog: a project (.dwkp) is loaded, anything else imported as a form.
void OpenNamedFile(Tool& tool, UserSeam& user, const QString& path, const ShowChange& show);

// "Projekt speichern".
void SaveProject(Tool& tool, UserSeam& user, const ShowChange& show);

// "Resize Befehle speichern".
void SaveResizeCommands(const Tool& tool, UserSeam& user);

// Whether the tool may end: asks first when data is loaded.
bool MayQuit(const Tool& tool, UserSeam& user);

} // namespace dw
