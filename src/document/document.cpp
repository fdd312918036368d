#include "document/document.h"

#include "assistant/suggested_marks.h"
#include "import/form_import.h"
#include "model/gadget_key.h"
#include "platform/file_paths.h"
#include "project/project_file.h"
#include "text/text_ops.h"
#include "user/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUndoCommand>

namespace dw {

// One step of the history: the marks of some names, before and after.
class MarksStep : public QUndoCommand {
public:
    MarksStep(Document& document, std::vector<MarkChange> changes, const QString& what, bool alreadyDone)
        : QUndoCommand(what), document_(document), changes_(std::move(changes)), skipFirstRedo_(alreadyDone) {}

    void undo() override { document_.putMarks(changes_, false); }
    void redo() override {
        // The stack runs a step as it takes it; a step whose marks are in already must not announce them twice.
        if (skipFirstRedo_)
            skipFirstRedo_ = false;
        else
            document_.putMarks(changes_, true);
    }

private:
    Document& document_;
    const std::vector<MarkChange> changes_;
    bool skipFirstRedo_;
};

namespace {

// Every name whose marks differ between the two books, with both.
std::vector<MarkChange> Differences(const MarkBook& before, const MarkBook& after) {
    std::vector<MarkChange> changes;
    after.forEach([&](const QString& name, const QString& folded, const Marks& now) {
        if (const Marks was = before.ofFolded(folded); was != now)
            changes.push_back({name, was, now});
    });
    before.forEach([&](const QString& name, const QString& folded, const Marks& was) {
        if (!after.holdsFolded(folded) && was != Marks{})
            changes.push_back({name, was, Marks{}});
    });
    return changes;
}

// The marks the records of a form carry, by name.
MarkBook MarksOn(const RecordList& records) {
    MarkBook book;
    for (const GadgetRecord& record : records) {
        if (HasName(record))
            book.set(record.name, record.marks);
    }
    return book;
}

// A form read again whose file lacks the window's lines for a moment keeps
// those it had; another form's window is never this one's.
void KeepWindowValuesItLacks(FormWindow& window, const FormWindow& before) {
    for (auto field : {&FormWindow::windowVar, &FormWindow::windowWidthText, &FormWindow::windowHeightText}) {
        if ((window.*field).isEmpty())
            window.*field = before.*field;
    }
}

} // namespace

Document::Document() {
    connect(&watch_, &FormWatch::settled, this, &Document::formChangedOnDisk);
}

Document::~Document() = default;

FormRead Document::importForm(const QString& path) {
    FormImport imported = ImportFormFile(path);
    if (imported.read == FormRead::Read)
        adopt(std::move(imported.form), path);
    return imported.read;
}

void Document::adopt(Form form, const QString& path) {
    marks_ = MarksOn(form.records);
    projectPath_.clear();
    kept_ = {};
    outputRelative_ = false;
    projectGroups_.clear();
    writtenFormPath_.clear();
    history_.clear();
    neverSaved_ = true;
    take(std::move(form), path);
    announce(ToolChange::Records);
}

void Document::take(Form form, const QString& path) {
    if (formLoaded() && platform::SameFile(path, formPath_))
        KeepWindowValuesItLacks(form.window, form_.window);
    form_ = std::move(form);
    formPath_ = path;
    follow();
}

ProjectLoad Document::loadProject(const QString& path) {
    ProjectLoad load = LoadProjectFile(path, QString(), &form_);
    if (load.outcome != ProjectLoad::Outcome::Loaded)
        return load;

    // A project without a form line put its marks onto the form loaded now.
    const bool sameForm = load.formPath.isEmpty() || (formLoaded() && platform::SameFile(load.formPath, formPath_));
    // The step goes from the marks shown now (none, for another form) to the project's.
    std::vector<MarkChange> changes = Differences(sameForm ? marks_ : MarkBook(), load.marks);
    marks_ = load.marks;
    projectPath_ = path;
    output_ = load.output;
    kept_ = load.written;
    // Written relative, it counts from the project's folder and stays relative when saved again.
    outputRelative_ = !kept_.file.isEmpty() && QDir::isRelativePath(kept_.file);
    if (outputRelative_)
        kept_.file = platform::PathBeside(path, kept_.file);
    projectGroups_ = std::move(load.groups);
    // A form found beside the project, or given instead, is written where it is now.
    writtenFormPath_ = load.formMoved ? QString() : load.formPathWritten;
    if (!sameForm)
        history_.clear();
    take(std::move(load.marked), load.formPath.isEmpty() ? formPath_ : load.formPath);
    push(std::move(changes), texts::Tr(texts::kStepProjectMarks), true);
    markSaved();
    announce(ToolChange::Records);
    return load;
}

QString Document::formPathToWrite(const QString& projectPath) const {
    if (writtenFormPath_.isEmpty() || !QDir::isRelativePath(writtenFormPath_))
        return formPath_;
    // Written to travel with the project, it stays relative to wherever the project goes.
    const QString folder = QFileInfo(projectPath).absolutePath();
    if (folder == QFileInfo(projectPath_).absolutePath())
        return writtenFormPath_;
    return QDir(folder).relativeFilePath(QFileInfo(formPath_).absoluteFilePath());
}

platform::WriteProblem Document::saveProject(const QString& path) {
    const QString formText = formPathToWrite(path);
    KeptOutput written = kept_;
    if (outputRelative_)
        written.file = QDir(QFileInfo(path).absolutePath()).relativeFilePath(kept_.file);
    const platform::WriteProblem problem = SaveProjectFile(form_.records, formText, path, output_, projectGroups_, written);
    if (problem == platform::WriteProblem::None) {
        if (!writtenFormPath_.isEmpty())
            writtenFormPath_ = formText;
        projectPath_ = path;
        markSaved();
        announce(ToolChange::Paths);
    }
    return problem;
}

FormReadAgain Document::readFormAgain() {
    return *takeFormReadAgain(formPath_, ImportFormFile(formPath_));
}

std::optional<FormReadAgain> Document::takeFormReadAgain(const QString& path, FormImport imported) {
    // Another form was taken while this one was read: its gadgets are not the loaded form's.
    if (path != formPath_)
        return std::nullopt;
    FormReadAgain result;
    result.path = formPath_;
    result.read = imported.read;
    if (imported.read != FormRead::Read) {
        result.outcome =
            imported.read == FormRead::Unfinished ? FormReadAgain::Outcome::Cut : FormReadAgain::Outcome::Failed;
        return result;
    }
    // An editor or a slow save may leave the header alone in the file for a
    // moment: taken as the form, it would take every gadget with it.
    if (imported.form.records.isEmpty()) {
        result.outcome = FormReadAgain::Outcome::NoGadgets;
        return result;
    }
    PlacedMarks placed = PlaceMarks(std::move(imported.form), marks_);
    const RecordList& now = placed.form.records;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (RowOf(form_.records, KeyOf(now, i)) < 0)
            ++result.came;
    }
    result.went = form_.records.size() - (now.size() - result.came);
    KeepWindowValuesItLacks(placed.form.window, form_.window);
    form_ = std::move(placed.form);
    announce(ToolChange::Records);
    return result;
}

void Document::setMarks(const QString& name, const Marks& marks, const QString& what) {
    setMarks({{name, marks}}, what);
}

void Document::setMarks(const std::vector<std::pair<QString, Marks>>& named, const QString& what) {
    std::vector<MarkChange> changes;
    QSet<QString> seen;
    for (const auto& [name, marks] : named) {
        bool inForm = false;
        form_.records.forEachRowNamed(name, [&](qsizetype) { inForm = true; });
        // Names that differ only in case share their marks: the first one counts.
        const QString folded = AsciiFolded(name);
        if (name.isEmpty() || !inForm || seen.contains(folded))
            continue;
        seen.insert(folded);
        if (marks_.of(name) != marks)
            changes.push_back({name, marks_.of(name), marks});
    }
    push(std::move(changes), what, false);
}

qsizetype Document::suggestMarks(const QString& what) {
    return *takeSuggestions(revision_, SuggestionsToTake(form_), what);
}

std::optional<qsizetype> Document::takeSuggestions(std::uint64_t at, const SuggestedRows& found, const QString& what) {
    // Rows found on other records name other gadgets; marks found beside other marks may overwrite the user's.
    if (at != revision_)
        return std::nullopt;
    std::vector<MarkChange> changes;
    QSet<QString> named;
    for (const auto& [row, marks] : found) {
        const QString& name = form_.records[row].name;
        // Gadgets of one name have one suggestion: it is taken once.
        const QString folded = AsciiFolded(name);
        if (!named.contains(folded)) {
            named.insert(folded);
            changes.push_back({name, marks_.ofFolded(folded), marks});
        }
    }
    const auto taken = static_cast<qsizetype>(changes.size());
    push(std::move(changes), what, false);
    return taken;
}

void Document::setOutput(CommandsOutput output) {
    if (output == output_)
        return;
    output_ = output;
    announce(ToolChange::Output);
}

void Document::outputWritten(const QString& formPath, const QString& path) {
    if (formPath != formPath_ || path == kept_.file)
        return;
    kept_.file = path;
    outputRelative_ = false;
    announce(ToolChange::Output);
}

void Document::setKeepOutputCurrent(bool keep) {
    if (keep == kept_.current)
        return;
    kept_.current = keep;
    announce(ToolChange::Output);
}

void Document::undo() {
    history_.undo();
}

void Document::redo() {
    history_.redo();
}

void Document::push(std::vector<MarkChange> changes, const QString& what, bool alreadyDone) {
    if (!changes.empty())
        history_.push(new MarksStep(*this, std::move(changes), what, alreadyDone));
}

void Document::putMarks(const std::vector<MarkChange>& changes, bool after) {
    for (const MarkChange& change : changes) {
        const Marks& marks = after ? change.after : change.before;
        marks_.set(change.name, marks);
        form_.records.forEachNamed(change.name, [&](GadgetRecord& record) { record.marks = marks; });
    }
    if (!changes.empty())
        announce(ToolChange::Marks);
}

bool Document::unsaved() const {
    // Where the statements last went is no work of the user's: only the choice to keep them current counts.
    return formLoaded() &&
           (neverSaved_ || !history_.isClean() || output_ != savedOutput_ || kept_.current != savedKeepCurrent_);
}

void Document::markSaved() {
    neverSaved_ = false;
    savedOutput_ = output_;
    savedKeepCurrent_ = kept_.current;
    history_.setClean();
}

void Document::announce(ToolChange change) {
    if (change == ToolChange::Records || change == ToolChange::Marks)
        ++revision_;
    emit changed(change);
}

void Document::follow() {
    if (formLoaded())
        watch_.follow(formPath_);
    else
        watch_.stop();
}

} // namespace dw
