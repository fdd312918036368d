#include "support/tool_fixture.h"

#include "model/gadget_row.h"
#include "ui/file_operations.h"
#include "user/outcome_messages.h"

namespace dw::test {

void ToolUnderTest::importForm(const QString& path) {
    user.openAnswers.push_back(path);
    if (tool.state.dataLoaded)
        user.yesNoAnswers.push_back(true);
    importByDialog();
}

ToolUnderTest::ToolUnderTest() {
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
    SaveResizeCommands(tool, user);
}

QStringList ToolUnderTest::rowTexts(qsizetype row) const {
    QStringList texts;
    for (int column = 0; column < 6; ++column)
        texts << GadgetRowText(tool.records[row], column);
    return texts;
}

QString ToolUnderTest::formLine() const {
    return FormLineText(tool.state.shownFormPath);
}

QString ToolUnderTest::projectLine() const {
    return ProjectLineText(tool.state.shownProjectPath);
}

} // namespace dw::test
