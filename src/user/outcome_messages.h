#pragma once
// What the user is told about how an operation went. The window shows each
// message in a box, the command line prints its text as a line.
#include "generate/program_notes.h"
#include "import/form_read.h"
#include "platform/file_replacement.h"
#include "project/project_load.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dw {

struct Message {
    QString title;
    QString text;
};

// A form that could not be read; for FormRead::Read the text is empty.
Message FormMessage(FormRead read);
// Why a form was not read, as a phrase ("die Datei fehlt"); empty for FormRead::Read.
QString FormReadReason(FormRead read);
Message NotAProjectMessage();
// A project refused: too large, or not one of this version.
Message RefusedProjectMessage(const ProjectLoad& load);
Message WriteFailedMessage(const QString& path, platform::WriteProblem problem);
// The gadgets a loaded project has marks for but the form no longer has, at
// most twenty of them by name.
Message LeftOverMarksMessage(const QStringList& names);

// The notes on how the statements will work in the program, each as one
// sentence, the window's size first. A soft one is no fault: the window can
// still change its size by maximising.
struct NoteText {
    QString text;
    bool soft = false;
};
// Which of the notes a place says: the window's size alone (the preview,
// bounds, suggest), and the designer's procedure (the main window), and the
// variables shared by marked gadgets (generate; the window shows every shared
// variable in its list instead).
enum class NoteScope { Size, Window, Everything };
std::vector<NoteText> ProgramNoteTexts(const ProgramNotes& notes, NoteScope scope);

// What a project load found worth a word beside its outcome, one text each:
// kinds and outputs this version does not know, groups merged, a form found
// beside the project.
QStringList ProjectNotes(const ProjectLoad& load);

// The sentence that says why a file could not be written, or the empty text.
QStringView WriteProblemText(platform::WriteProblem problem);

// The texts of the window's two path lines, for the form and the project they name.
QString FormLineText(const QString& path);
QString ProjectLineText(const QString& path);

} // namespace dw
