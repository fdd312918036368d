#include "project/project_file.h"

#include "platform/file_paths.h"
#include "platform/file_replacement.h"
#include "project/key_value_file.h"
#include "project/project_format.h"

#include <array>

namespace dw {

namespace {

const QString kVersionGroup = QStringLiteral("Version");
const QString kPathGroup = QStringLiteral("Pfad");
constexpr QByteArrayView kVersionKey = "Version";
constexpr QByteArrayView kFormKey = "Form Datei";
// The keys of a gadget's four marks, in the order they are written.
constexpr std::array<QByteArrayView, 4> kMarkKeys = {"x", "y", "breite", "hoehe"};
// Beside a plain key of 0, the kinds that came after it: a reader that knows
// only the plain keys takes such a value as fixed.
constexpr std::array<QByteArrayView, 4> kArtKeys = {"x art", "y art", "breite art", "hoehe art"};
const QString kCentredArt = QStringLiteral("mitte");
const QString kProportionalArt = QStringLiteral("anteilig");

// The art a value is written with, or none.
QString ArtText(const Marks& marks, std::size_t v) {
    switch (marks.kind(v)) {
    case MarkKind::Centred: return kCentredArt;
    case MarkKind::Proportional: return kProportionalArt;
    case MarkKind::Fixed:
    case MarkKind::Edge: break;
    }
    return QString();
}

void SetArts(KeyValueGroup& group, const GadgetRecord& record) {
    // Names that fold together share a group whose keys end with the last
    // record's marks: an art of an earlier one must not outlive its plain key.
    const bool mayHoldArt = group.entries.size() > kMarkKeys.size();
    const Marks marks = MarksOf(record);
    for (std::size_t v = 0; v < kArtKeys.size(); ++v) {
        const QString art = ArtText(marks, v);
        if (!art.isEmpty())
            SetText(group, kArtKeys[v], art);
        else if (mayHoldArt)
            RemoveKey(group, kArtKeys[v]);
    }
}

// The kind an art key gives value v, or Fixed when it gives none; an art this
// version does not know is noted and leaves the plain key to decide.
MarkKind ArtOf(const KeyValueGroup& group, std::size_t v, QStringList& unknown) {
    const QString art = TextValue(group, kArtKeys[v], QString());
    if (art.isEmpty())
        return MarkKind::Fixed;
    const QString folded = AsciiFolded(art);
    const MarkKind kind = folded == kCentredArt        ? MarkKind::Centred
                          : folded == kProportionalArt ? MarkKind::Proportional
                                                       : MarkKind::Fixed;
    if (kind == MarkKind::Fixed || !KindFits(kind, v)) {
        const QString said = QString::fromLatin1(kArtKeys[v]) + QStringLiteral(" = ") + art;
        if (!unknown.contains(said))
            unknown << said;
        return MarkKind::Fixed;
    }
    return kind;
}

std::vector<KeyValueGroup> ProjectGroups(const RecordList& records, const ToolState& state) {
    KeyValueGroups project;
    // Room for every group at once: a large project is then not moved in
    // memory group by group as it grows (the save of 100k gadgets took half
    // again as long without it).
    project.reserve(static_cast<std::size_t>(records.size()) + 2);
    SetText(project.group(kVersionGroup), kVersionKey, kProjectFormatVersion.toString());
    SetText(project.group(kPathGroup), kFormKey, state.formPath);
    for (const GadgetRecord& record : records) {
        if (!HasName(record))
            continue;
        KeyValueGroup& group = project.group(record.name);
        SetInteger(group, kMarkKeys[0], record.dynX);
        SetInteger(group, kMarkKeys[1], record.dynY);
        SetInteger(group, kMarkKeys[2], record.dynWidth);
        SetInteger(group, kMarkKeys[3], record.dynHeight);
        SetArts(group, record);
    }
    return project.take();
}

ProjectLoad Refused(ProjectLoad load) {
    load.outcome = ProjectLoad::Outcome::Refused;
    return load;
}

} // namespace

QByteArray ProjectBytes(const RecordList& records, const ToolState& state) {
    return SerializeKeyValueText(ProjectGroups(records, state));
}

platform::WriteProblem SaveProjectFile(Tool& tool, const QString& path) {
    tool.state.projectPath = path;
    const platform::WriteProblem problem = WriteKeyValueFile(path, ProjectGroups(tool.records, tool.state));
    if (problem == platform::WriteProblem::None)
        tool.state.shownProjectPath = path;
    return problem;
}

ProjectLoad LoadProjectFile(Tool& tool, const QString& path, const QString& formOverride) {
    tool.state.projectPath = path;
    ProjectLoad load;
    std::vector<KeyValueGroup> groups;
    // An empty file, or text without a single group, holds nothing a project
    // would: loading it without a word would look like success.
    if (!ReadKeyValueFile(path, groups) || groups.size() < 2)
        return Refused(load);
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const KeyValueGroup& group = groups[g];
        const QString name = GroupName(group);
        if (name == kVersionGroup && TextValue(group, kVersionKey, QString()) != kProjectFormatVersion)
            return Refused(load);
        if (name == kPathGroup) {
            // A relative path counts from the project's folder, so a project moved
            // together with its form still finds it; one given here counts as given.
            const QString form = formOverride.isEmpty() ? platform::PathBeside(path, TextValue(group, kFormKey, QString()))
                                                        : formOverride;
            load.form = ImportFormFile(tool, form);
            load.formImported = true;
            if (tool.records.isEmpty()) {
                tool.state.shownFormPath.clear();
                tool.state.shownProjectPath.clear();
                load.outcome = ProjectLoad::Outcome::FormFailed;
                load.leftOverMarks.clear();
                return load;
            }
        }
        // A group without a name would mark the gadgets kept in no variable.
        if (name.isEmpty())
            continue;
        Marks marks{};
        for (std::size_t k = 0; k < kMarkKeys.size(); ++k) {
            marks[k] = IntegerValue(group, kMarkKeys[k], 0);
            marks.art[k] = ArtOf(group, k, load.unknownArts);
        }
        bool found = false;
        tool.records.forEachNamed(name, [&](GadgetRecord& record) {
            SetMarks(record, marks);
            found = true;
        });
        const bool anyMark = marks != Marks{};
        if (!found && anyMark && name != kVersionGroup && name != kPathGroup)
            load.leftOverMarks << name;
    }
    tool.state.shownProjectPath = path;
    return load;
}

} // namespace dw
