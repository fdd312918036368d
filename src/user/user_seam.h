#pragma once
// What the window asks the user and tells them: file dialogs, yes-or-no
// questions, message boxes and the status line. The window answers it with real dialogs, the
// tests from a script.
#include <QString>

namespace dw {

struct FileDialogRequest {
    QString title;
    QString folder;    // empty: the dialog picks its own folder
    QString fileName;  // preset of the name field, empty when none
    QString patterns;  // "Label|*.ext|Label|*.*"
    int patternIndex = 0;
};

// The answer to the question before unsaved marks would be lost.
enum class UnsavedAnswer { Save, Discard, Cancel };

class UserSeam {
public:
    virtual ~UserSeam() = default;

    // The chosen path, or the empty text when the dialog was cancelled or failed.
    virtual QString chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual QString chooseFileToSave(const FileDialogRequest& request) = 0;

    virtual void showMessage(const QString& title, const QString& text) = 0;
    // True only for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // "Speichern", "Verwerfen" or "Abbrechen"; closing the box cancels.
    virtual UnsavedAnswer askUnsaved(const QString& title, const QString& text) = 0;
    // Says something in passing, without a box to close.
    virtual void showStatus(const QString& text) = 0;
};

} // namespace dw
