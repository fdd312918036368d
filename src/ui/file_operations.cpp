#include "ui/file_operations.h"

#include "generate/resize_commands_file.h"
#include "import/form_import.h"
#include "project/project_file.h"
#include "text/text_ops.h"
#include "user/file_requester.h"
#include "user/outcome_messages.h"
#include "user/texts.h"

namespace dw {

namespace {

void Show(UserSeam& user, const Message& message) {
    user.showMessage(message.title, message.text);
}

void ImportChosenForm(Tool& tool, UserSeam& user, const QString& path, const ShowChange& show) {
    const FormRead read = ImportFormFile(tool, path);
    show();
    if (read != FormRead::Read)
        Show(user, FormMessage(read));
}

void LoadChosenProject(Tool& tool, UserSeam& user, const QString& path, const ShowChange& show) {
    const ProjectLoad load = LoadProjectFile(tool, path);
    show();
    if (load.outcome == ProjectLoad::Outcome::Refused)
        Show(user, NotAProjectMessage());
    // A form that opened but holds no gadget leaves the empty list to say so.
    else if (load.outcome == ProjectLoad::Outcome::FormFailed && load.form != FormRead::Read)
        Show(user, FormMessage(load.form));
    else if (!load.leftOverMarks.isEmpty())
        Show(user, LeftOverMarksMessage(load.leftOverMarks));
}

} // namespace

void ImportForm(Tool& tool, UserSeam& user, const ShowChange& show) {
    const QString path =
        AskOpenFile(user, texts::kOpenFormTitle, QString(), texts::kFormPatterns, 0, tool.state.dataLoaded);
    if (!path.isEmpty())
        ImportChosenForm(tool, user, path, show);
}

void LoadProject(Tool& tool, UserSeam& user, const ShowChange& show) {
    const QString path =
        AskOpenFile(user, texts::kOpenProjectTitle, QString(), texts::kOpenProjectPatterns, 0, tool.state.dataLoaded);
    if (!path.isEmpty())
        LoadChosenProject(tool, user, path, show);
}

void OpenNamedFile(Tool& tool, UserSeam& user, const QString& path, const ShowChange& show) {
    if (path.endsWith(QStringLiteral(".dwkp"), Qt::CaseInsensitive))
        LoadChosenProject(tool, user, path, show);
    else
        ImportChosenForm(tool, user, path, show);
}

void SaveProject(Tool& tool, UserSeam& user, const ShowChange& show) {
    const QString suggested = RemoveText(tool.state.formPath, u".pbf") + QStringLiteral(".dwkp");
    const QString path =
        AskSaveFile(user, texts::kSaveProjectTitle, suggested, texts::kSaveProjectPatterns, 0, tool.state.formPath);
    if (path.isEmpty())
        return;
    const platform::WriteProblem problem = SaveProjectFile(tool, path);
    show();
    if (problem != platform::WriteProblem::None)
        Show(user, WriteFailedMessage(path, problem));
}

void SaveResizeCommands(const Tool& tool, UserSeam& user) {
    const QString suggested = RemoveText(tool.state.formPath, u".pbf") + QStringLiteral(".txt");
    const QString path = AskSaveFile(user, texts::kSaveCommandsTitle, suggested, texts::kSaveCommandsPatterns, 0,
                                     tool.state.formPath, tool.state.projectPath);
    if (path.isEmpty())
        return;
    if (const platform::WriteProblem problem = WriteResizeCommandsFile(tool, path); problem != platform::WriteProblem::None)
        Show(user, WriteFailedMessage(path, problem));
}

bool MayQuit(const Tool& tool, UserSeam& user) {
    return !tool.state.dataLoaded || user.askYesNo(texts::Tr(texts::kQuestionTitle), texts::Tr(texts::kQuitWithData));
}

} // namespace dw
