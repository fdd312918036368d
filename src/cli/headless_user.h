#pragma once
// The user seam without a window: the paths come from the command line, every
// message box becomes a line on standard error, and questions are answered
// yes (the command line already said what to do).
#include "user/user_seam.h"

#include <QByteArrayView>
#include <cstdio>

namespace dw {

// "dehnwerk: ", the text and a line end: control characters in the text (a
// line end in a path or a name, a terminal's escape) are shown escaped, so
// that every message is one line and shows what it says.
QString MessageLine(const QString& text);

// Bytes of a file name as text: what is UTF-8 as its characters, every other
// byte as \xHH.
QString ShownBytes(QByteArrayView bytes);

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
