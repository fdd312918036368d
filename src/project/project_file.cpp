#include "project/project_file.h"

#include "platform/file_replacement.h"
#include "project/key_value_file.h"
#include "project/project_format.h"
#include "text/text_ops.h"

#include <QSet>
#include <array>
#include <optional>

namespace dw {

namespace {

const QString kVersionGroup = QStringLiteral("Version");
const QString kPathGroup = QStringLiteral("Pfad");
constexpr QByteArrayView kVersionKey = "Version";
constexpr QByteArrayView kFormKey = "Form Datei";
// Beside the form, what the statements are written as; absent means the plain
// lines, so that a project of lines stays as every release wrote it.
constexpr QByteArrayView kOutputKey = "Ausgabe";
const QString kHandlerOutput = QStringLiteral("Prozedur");
constexpr QByteArrayView kOutputFileKey = "Ausgabe Datei";
constexpr QByteArrayView kKeepOutputKey = "Ausgabe aktuell halten";
// The keys of a gadget's four marks, in the order they are written.
constexpr std::array<QByteArrayView, 4> kMarkKeys = {"x", "y", "breite", "hoehe"};
// Beside a plain key of 0, the kinds that came after it: a reader that knows
// only the plain keys takes such a value as fixed.
constexpr std::array<QByteArrayView, 4> kArtKeys = {"x art", "y art", "breite art", "hoehe art"};
// The art a value is written with, or none.
QString ArtText(const Marks& marks, std::size_t v) {
    return EntryOf(marks.kind(v)).projectArt.toString();
}

// The kind an art key names for value v, or none when this version does not know it.
std::optional<MarkKind> KnownArt(const QString& art, std::size_t v) {
    const QString folded = AsciiFolded(art);
    for (const MarkKindEntry& entry : kMarkKinds) {
        if (!entry.projectArt.isEmpty() && folded == entry.projectArt && KindFits(entry.kind, v))
            return entry.kind;
    }
    return std::nullopt;
}

// keepUnknown: an art this version does not know stays while its plain key
// does, so that a newer version finds its own kind again.
void SetArts(KeyValueGroup& group, const Marks& marks, std::array<bool, 4> keepUnknown) {
    // Names that fold together share a group whose keys end with the last
    // record's marks: an art of an earlier one must not outlive its plain key.
    const bool mayHoldArt = group.entries.size() > kMarkKeys.size();
    for (std::size_t v = 0; v < kArtKeys.size(); ++v) {
        const QString art = ArtText(marks, v);
        if (!art.isEmpty())
            SetText(group, kArtKeys[v], art);
        else if (mayHoldArt && !keepUnknown[v])
            RemoveKey(group, kArtKeys[v]);
    }
}

// The kind an art key gives value v, or Fixed when it gives none; an art this
// version does not know is noted and leaves the plain key to decide.
MarkKind ArtOf(const KeyValueGroup& group, std::size_t v, QStringList& unknown) {
    const QString art = TextValue(group, kArtKeys[v], QString());
    if (art.isEmpty())
        return MarkKind::Fixed;
    if (const std::optional<MarkKind> kind = KnownArt(art, v))
        return *kind;
    const QString said = QString::fromLatin1(kArtKeys[v]) + QStringLiteral(" = ") + art;
    if (!unknown.contains(said))
        unknown << said;
    return MarkKind::Fixed;
}

Marks MarksOfGroup(const KeyValueGroup& group, QStringList& unknownArts) {
    Marks marks;
    for (std::size_t v = 0; v < kMarkKeys.size(); ++v) {
        marks[v] = IntegerValue(group, kMarkKeys[v], 0);
        marks.laterKinds[v] = ArtOf(group, v, unknownArts);
    }
    return marks;
}

// Which values of a kept group hold an art this version does not know beside
// the very plain value now written.
std::array<bool, 4> UnknownArtsToKeep(const KeyValueGroup& group, const Marks& marks) {
    std::array<bool, 4> keep{};
    for (std::size_t v = 0; v < kArtKeys.size(); ++v) {
        const QString art = TextValue(group, kArtKeys[v], QString());
        keep[v] = !art.isEmpty() && !KnownArt(art, v) &&
                  TextValue(group, kMarkKeys[v], QString()) == QString::number(marks[v]);
    }
    return keep;
}

bool IsHandler(const QString& output) {
    return AsciiFolded(output) == AsciiFolded(kHandlerOutput);
}

std::vector<KeyValueGroup> ProjectGroups(const RecordList& records, const QString& formPath, CommandsOutput output,
                                         const std::vector<KeyValueGroup>& kept, const KeptOutput& written) {
    KeyValueGroups project;
    // Room for every group at once: a large project is then not moved in
    // memory group by group as it grows (the save of 100k gadgets took half
    // again as long without it).
    project.reserve(static_cast<std::size_t>(records.size()) + kept.size() + 2);
    // What was read first, where it stood: the keys this version sets take
    // their places, the others stay as they were.
    if (!kept.empty())
        project.group(QString()).entries = kept.front().entries;
    for (std::size_t g = 1; g < kept.size(); ++g)
        project.keep(kept[g]);
    SetText(project.group(kVersionGroup), kVersionKey, kProjectFormatVersion.toString());
    KeyValueGroup& path = project.group(kPathGroup);
    SetText(path, kFormKey, formPath);
    if (output == CommandsOutput::Handler)
        SetText(path, kOutputKey, kHandlerOutput);
    else if (IsHandler(TextValue(path, kOutputKey, QString())))
        RemoveKey(path, kOutputKey);
    if (!written.file.isEmpty())
        SetText(path, kOutputFileKey, written.file);
    if (written.current)
        SetInteger(path, kKeepOutputKey, 1);
    else
        RemoveKey(path, kKeepOutputKey);
    QSet<QString> named;
    for (const GadgetRecord& record : records) {
        if (!HasName(record))
            continue;
        KeyValueGroup& group = project.group(record.name);
        const std::array<bool, 4> keepUnknown =
            kept.empty() ? std::array<bool, 4>{} : UnknownArtsToKeep(group, record.marks);
        for (std::size_t v = 0; v < kMarkKeys.size(); ++v)
            SetInteger(group, kMarkKeys[v], record.marks[v]);
        SetArts(group, record.marks, keepUnknown);
        if (!kept.empty())
            named.insert(AsciiFolded(record.name));
    }
    std::vector<KeyValueGroup> groups = project.take();
    // A kept group of a gadget the form no longer has loses its marks, which
    // were told as left over when it was loaded, and keeps every other key.
    for (std::size_t g = 1; g < groups.size() && !kept.empty(); ++g) {
        const QString name = GroupName(groups[g]);
        if (named.contains(AsciiFolded(name)) || name == kVersionGroup || name == kPathGroup)
            continue;
        for (std::size_t v = 0; v < kMarkKeys.size(); ++v) {
            RemoveKey(groups[g], kMarkKeys[v]);
            RemoveKey(groups[g], kArtKeys[v]);
        }
    }
    return groups;
}

} // namespace

QByteArray ProjectBytes(const RecordList& records, const QString& formPath, CommandsOutput output,
                        const std::vector<KeyValueGroup>& kept, const KeptOutput& written) {
    return SerializeKeyValueText(ProjectGroups(records, formPath, output, kept, written));
}

platform::WriteProblem SaveProjectFile(const RecordList& records, const QString& formPath, const QString& path,
                                       CommandsOutput output, const std::vector<KeyValueGroup>& kept,
                                       const KeptOutput& written) {
    return WriteKeyValueFile(path, ProjectGroups(records, formPath, output, kept, written));
}

ProjectRead ReadProjectFile(const QString& path) {
    ProjectRead result;
    std::vector<KeyValueGroup> groups;
    // An empty file, or text without a single group, holds nothing a project
    // would: loading it without a word would look like success.
    const platform::WholeRead read = ReadKeyValueFile(path, kLargestProjectBytes, groups);
    result.tooLarge = read == platform::WholeRead::TooLarge;
    if (read != platform::WholeRead::Read || groups.size() < 2)
        return result;
    Project& project = result.project;
    groups = MergedGroups(std::move(groups), project.doubledGroups);
    project.marks.reserve(groups.size());
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const KeyValueGroup& group = groups[g];
        const QString name = GroupName(group);
        if (name == kVersionGroup) {
            project.version = TextValue(group, kVersionKey, QString());
            if (project.version != kProjectFormatVersion)
                return result;
        }
        if (name == kPathGroup) {
            project.namesForm = true;
            project.formPath = TextValue(group, kFormKey, QString());
            const QString output = TextValue(group, kOutputKey, QString());
            if (IsHandler(output))
                project.output = CommandsOutput::Handler;
            else if (!output.isEmpty())
                project.unknownOutput = output;
            project.written = {TextValue(group, kOutputFileKey, QString()), IntegerValue(group, kKeepOutputKey, 0) == 1};
        }
        // A group without a name would mark the gadgets kept in no variable.
        // "Version" and "Pfad" are gadget names too, and their marks share the group.
        if (!name.isEmpty())
            project.marks.set(name, MarksOfGroup(group, project.unknownArts));
    }
    project.groups = std::move(groups);
    result.read = true;
    return result;
}

} // namespace dw
