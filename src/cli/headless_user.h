#pragma once
// The user seam without a window: the paths come from the command line, every
// message box becomes a line on standard error, and questions are answered
// yes (the command line already said what to do).
#include "user/user_seam.h"

#include <cstdio>

namespace dw {

class HeadlessUser : public UserSeam {
public:
    explicit HeadlessUser(std::FILE* errors) : errors_(errors) {}

    QString openPath;  // what an open dialog would have chosen
    QString savePath;  // what a save dialog would have chosen

    QString chooseFileToOpen(const FileDialogRequest&) override { return openPath; }
    QString chooseFileToSave(const FileDialogRequest&) override { return savePath; }
    void showMessage(const QString& title, const QString& text) override;
    bool askYesNo(const QString&, const QString&) override { return true; }
    void clearGadgetRows() override {}
    void appendGadgetRows(std::span<const GadgetRecord>) override {}
    void setFormFileLabel(const QString&) override {}
    void setProjectFileLabel(const QString&) override {}

    // A line "dehnwerk: text" on standard error.
    void tell(const QString& text);

    int messagesShown() const { return messages_; }

private:
    std::FILE* errors_;
    int messages_ = 0;
};

} // namespace dw
