#include "project/project_file.h"

#include "user/file_requester.h"
#include "user/texts.h"
#include "import/form_import.h"
#include "project/key_value_file.h"
#include "text/platform_file.h"
#include "text/text_ops.h"

#include <array>

namespace dw {

namespace {

const QString kVersionGroup = QStringLiteral("Version");
const QString kVersion = QStringLiteral("0.6");
const QString kPathGroup = QStringLiteral("Pfad");
constexpr QByteArrayView kVersionKey = "Version";
constexpr QByteArrayView kFormKey = "Form Datei";
// The keys of a gadget's four marks, in the order they are written.
constexpr std::array<QByteArrayView, 4> kMarkKeys = {"x", "y", "breite", "hoehe"};

ProjectLoad Refuse(UserSeam& user) {
    user.showMessage(texts::Tr(texts::kHeaderErrorTitle), texts::Tr(texts::kNotAProject));
    ProjectLoad refused;
    refused.outcome = ProjectLoad::Outcome::Refused;
    return refused;
}

void FillProject(KeyValueFile& project, const RecordList& records, const ToolState& state) {
    project.reserveGroups(static_cast<std::size_t>(records.size()) + 2);
    project.selectGroup(kVersionGroup);
    project.writeTextKey(kVersionKey, kVersion);
    project.selectGroup(kPathGroup);
    project.writeTextKey(kFormKey, state.formPath);
    for (const GadgetRecord& record : records) {
        project.selectGroup(record.name);
        project.writeIntegerKey(kMarkKeys[0], record.dynX);
        project.writeIntegerKey(kMarkKeys[1], record.dynY);
        project.writeIntegerKey(kMarkKeys[2], record.dynWidth);
        project.writeIntegerKey(kMarkKeys[3], record.dynHeight);
    }
}

} // namespace

QByteArray ProjectBytes(const RecordList& records, const ToolState& state) {
    KeyValueFile project;
    project.createInMemory();
    FillProject(project, records, state);
    return project.serialized();
}

void SaveProject(Tool& tool) {
    const QString suggested = RemoveText(tool.state.formPath, u".pbf") + QStringLiteral(".dwkp");
    const QString path =
        AskSaveFile(tool.user, texts::kSaveProjectTitle, suggested, texts::kSaveProjectPatterns, 0, tool.state.formPath);
    if (path.isEmpty())
        return;
    tool.state.projectPath = path;
    KeyValueFile project;
    if (!project.create(path)) {
        ReportWriteFailure(tool.user, path, project.problem());
        return;
    }
    tool.user.setProjectFileLabel(texts::Tr(texts::kProjectLabel) + path);
    FillProject(project, tool.records, tool.state);
    if (!project.close())
        ReportWriteFailure(tool.user, path, project.problem());
}

void LoadProject(Tool& tool) {
    const QString path =
        AskOpenFile(tool.user, texts::kOpenProjectTitle, QString(), texts::kOpenProjectPatterns, 0, tool.state.dataLoaded);
    if (path.isEmpty())
        return;
    OpenProject(tool, path);
}

void OpenProject(Tool& tool, const QString& path) {
    const QStringList names = LoadProjectFrom(tool, path).leftOverMarks;
    if (names.isEmpty())
        return;
    constexpr qsizetype kShown = 20;
    QString text = texts::Tr(texts::kLeftOverMarks);
    for (const QString& name : names.first(std::min(kShown, names.size())))
        text += u'\n' + name;
    if (names.size() > kShown)
        text += u'\n' + texts::MoreNames(names.size() - kShown);
    tool.user.showMessage(texts::Tr(texts::kNoticeTitle), text);
}

ProjectLoad LoadProjectFrom(Tool& tool, const QString& path, const QString& formOverride) {
    tool.state.projectPath = path;
    KeyValueFile project;
    if (!project.open(path))
        return Refuse(tool.user);
    // An empty file, or text without a single group, holds nothing a project
    // would: loading it without a word would look like success.
    project.rewindGroups();
    if (!project.nextGroup())
        return Refuse(tool.user);
    ProjectLoad load;
    project.rewindGroups();
    while (project.nextGroup()) {
        const QString group = project.currentGroupName();
        if (group == kVersionGroup && project.readTextKey(kVersionKey, QString()) != kVersion)
            return Refuse(tool.user);
        if (group == kPathGroup) {
            // A relative path counts from the project's folder, so a project moved
            // together with its form still finds it; one given here counts as given.
            tool.state.formPath = formOverride.isEmpty()
                                      ? platform::PathBeside(path, project.readTextKey(kFormKey, QString()))
                                      : formOverride;
            ImportFormFile(tool, true);
            load.formImported = true;
            if (tool.records.isEmpty()) {
                tool.user.setFormFileLabel(texts::Tr(texts::kFormLabel));
                tool.user.setProjectFileLabel(texts::Tr(texts::kProjectLabel));
                load.outcome = ProjectLoad::Outcome::FormFailed;
                load.leftOverMarks.clear();
                return load;
            }
        }
        std::array<std::int32_t, 4> marks{};
        for (std::size_t k = 0; k < marks.size(); ++k)
            marks[k] = project.readIntegerKey(kMarkKeys[k], 0);
        bool found = false;
        tool.records.forEachNamed(group, [&](GadgetRecord& record) {
            record.dynX = marks[0];
            record.dynY = marks[1];
            record.dynWidth = marks[2];
            record.dynHeight = marks[3];
            found = true;
        });
        const bool anyMark = marks != std::array<std::int32_t, 4>{};
        if (!found && anyMark && group != kVersionGroup && group != kPathGroup)
            load.leftOverMarks << group;
    }
    tool.user.setProjectFileLabel(texts::Tr(texts::kProjectLabel) + path);
    return load;
}


} // namespace dw
