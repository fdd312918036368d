/*
 * Drives the document through the same file operations the window uses, with the scripted user
 * answering them. It builds the list rows and path lines with the window's own text functions.
 */
#include "support/tool_fixture.h"

#include "model/gadget_row.h"
#include "ui/file_operations.h"
#include "user/outcome_messages.h"

namespace dw::test {

void ToolUnderTest::importForm(const QString& path) {
    user.openAnswers.push_back(path);
    if (doc.unsaved())
        user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
    importByDialog();
}

ToolUnderTest::ToolUnderTest() {
    // Stores the log length at each change signal, so a test can check that a box was logged only
    // after the change was shown.
    QObject::connect(&doc, &Document::changed, [this] { shownAt << user.log.size(); });
}

void ToolUnderTest::importByDialog() {
    ImportForm(doc, user);
}

void ToolUnderTest::loadProject() {
    LoadProject(doc, user);
}

void ToolUnderTest::saveProject() {
    SaveProject(doc, user);
}

void ToolUnderTest::saveCommands() {
    // The window writes aside; here the write runs on the test's thread, with the same two halves.
    if (const std::optional<CommandsSave> save = AskCommandsSave(doc, user))
        ShowWriteProblem(user, save->path, WriteCommands(*save));
}

QStringList ToolUnderTest::rowTexts(qsizetype row) const {
    QStringList texts;
    // Builds six column texts per row; row must be a valid index into form.records.
    for (int column = 0; column < 6; ++column)
        texts << GadgetRowText(form.records[row], column);
    return texts;
}

QString ToolUnderTest::formLine() const {
    return FormLineText(doc.formPath());
}

QString ToolUnderTest::projectLine() const {
    return ProjectLineText(doc.projectPath());
}

} // namespace dw::test
