#include "document/document.h"

#include "assistant/suggested_marks.h"
#include "import/form_import.h"
#include "platform/file_paths.h"
#include "user/texts.h"

#include <QUndoCommand>

namespace dw {

// One step of the history: the marks of some gadgets, before and after.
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

// Each record of read takes the marks of the same gadget in before; gives how
// many of read's gadgets before did not have.
qsizetype CarryMarks(const RecordList& before, RecordList& read) {
    qsizetype came = 0;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const qsizetype was = RowOf(before, KeyOf(read, i));
        if (was >= 0)
            SetMarks(read[i], MarksOf(before[was]));
        else
            ++came;
    }
    return came;
}

} // namespace

Document::Document() {
    connect(&watch_, &FormWatch::settled, this, &Document::formChangedOnDisk);
}

Document::~Document() = default;

FormRead Document::importForm(const QString& path) {
    Tool read;
    read.state = tool_.state;
    const FormRead outcome = ImportFormFile(read, path);
    if (outcome == FormRead::Read)
        adopt(std::move(read));
    return outcome;
}

void Document::adopt(Tool read) {
    tool_ = std::move(read);
    history_.clear();
    follow();
    emit changed(ToolChange::Records);
}

ProjectLoad Document::loadProject(const QString& path) {
    // A project without a form line puts its marks onto the records loaded now.
    Tool read = tool_;
    ProjectLoad load = LoadProjectFile(read, path);
    const bool formRead = !load.formImported || load.form == FormRead::Read;
    if (load.outcome == ProjectLoad::Outcome::Refused || !formRead)
        return load;

    const bool sameForm = !load.formImported || (tool_.state.dataLoaded && !tool_.records.isEmpty() &&
                                                 platform::SameFile(read.state.formPath, tool_.state.formPath));
    // The step goes from the marks shown now (none, for another form) to the project's.
    std::vector<MarkChange> changes;
    for (qsizetype i = 0; i < read.records.size(); ++i) {
        MarkChange change{KeyOf(read.records, i), {}, MarksOf(read.records[i])};
        if (sameForm) {
            const qsizetype was = RowOf(tool_.records, change.gadget);
            if (was >= 0)
                change.before = MarksOf(tool_.records[was]);
        }
        if (change.before != change.after && HasName(read.records[i]))
            changes.push_back(std::move(change));
    }
    tool_ = std::move(read);
    if (!sameForm)
        history_.clear();
    follow();
    push(std::move(changes), texts::Tr(texts::kStepProjectMarks), true);
    emit changed(ToolChange::Records);
    return load;
}

platform::WriteProblem Document::saveProject(const QString& path) {
    const platform::WriteProblem problem = SaveProjectFile(tool_, path);
    emit changed(ToolChange::Paths);
    return problem;
}

FormReread Document::readFormAgain() {
    FormReread result;
    result.path = tool_.state.formPath;
    Tool read;
    read.state = tool_.state;
    switch (ImportFormFile(read, result.path)) {
    case FormRead::NotOpened:
        result.outcome = FormReread::Outcome::Missing;
        return result;
    case FormRead::NotAForm:
        result.outcome = FormReread::Outcome::NotAForm;
        return result;
    case FormRead::Read:
        break;
    }
    if (read.state.formCut) {
        result.outcome = FormReread::Outcome::Cut;
        return result;
    }
    result.came = CarryMarks(tool_.records, read.records);
    result.went = tool_.records.size() - (read.records.size() - result.came);
    // The same form, read again: the project it belongs to stays.
    read.state.projectPath = tool_.state.projectPath;
    read.state.shownProjectPath = tool_.state.shownProjectPath;
    tool_ = std::move(read);
    emit changed(ToolChange::Records);
    return result;
}

void Document::setMarks(const QString& name, const Marks& marks, const QString& what) {
    if (name.isEmpty())
        return;
    std::vector<MarkChange> changes;
    tool_.records.forEachRowNamed(name, [&](qsizetype row) {
        const Marks before = MarksOf(tool_.records[row]);
        if (before != marks)
            changes.push_back({KeyOf(tool_.records, row), before, marks});
    });
    push(std::move(changes), what, false);
}

qsizetype Document::suggestMarks(const QString& what) {
    std::vector<MarkChange> changes;
    for (const auto& [row, marks] : SuggestionsToTake(tool_.records, tool_.state))
        changes.push_back({KeyOf(tool_.records, row), MarksOf(tool_.records[row]), marks});
    const auto taken = static_cast<qsizetype>(changes.size());
    push(std::move(changes), what, false);
    return taken;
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
    bool any = false;
    for (const MarkChange& change : changes) {
        const qsizetype row = RowOf(tool_.records, change.gadget);
        if (row < 0)
            continue;
        SetMarks(tool_.records[row], after ? change.after : change.before);
        any = true;
    }
    if (any)
        emit changed(ToolChange::Marks);
}

void Document::follow() {
    if (tool_.state.dataLoaded && !tool_.state.formPath.isEmpty())
        watch_.follow(tool_.state.formPath);
    else
        watch_.stop();
}

} // namespace dw
