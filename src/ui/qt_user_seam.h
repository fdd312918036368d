#pragma once
// The real dialogs and message boxes, modal and owned by the main window.
#include "user/user_seam.h"

#include <QStringList>

class QWidget;

namespace dw {

// Qt name filters from a "Label|pattern|Label|pattern" list.
QStringList NameFiltersFromPatterns(const QString& patterns);

class QtUserSeam : public UserSeam {
public:
    // The window the dialogs and boxes belong to; none until it is there.
    void setOwner(QWidget* owner) { owner_ = owner; }

    QString chooseFileToOpen(const FileDialogRequest& request) override;
    QString chooseFileToSave(const FileDialogRequest& request) override;
    void showMessage(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    UnsavedAnswer askUnsaved(const QString& title, const QString& text) override;
    void showStatus(const QString& text) override;

private:
    QString runFileDialog(const FileDialogRequest& request, bool forSaving);

    QWidget* owner_ = nullptr;
};

} // namespace dw
