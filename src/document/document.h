#pragma once
// The loaded work: the form with its gadgets, the marks by gadget name, and
// the form's and the project's paths. Only the document changes them, each
// time through one of its operations, which announces the change once; the
// window, the list, the boxes, the preview and the assistant show it and keep
// no copy. The readers hand it new values; it takes them only when the
// reading succeeded, so a failed one leaves everything as it was.
//
// Marks belong to names, not rows: a gadget that leaves the form and comes
// back, on a later read or through a step of the history, finds its marks
// again. Every change of marks is one step of the history.
#include "assistant/suggested_marks.h"
#include "document/form_watch.h"
#include "import/form_import.h"
#include "import/form_read.h"
#include "model/mark_book.h"
#include "platform/file_replacement.h"
#include "project/project_load.h"

#include <QObject>
#include <QUndoStack>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dw {

// What a change touched, for those who show the document.
enum class ToolChange {
    Records,  // other records (an import, a load, the form read again): the list, both path lines and the preview
    Marks,    // the marks of the records: the boxes, the list and the preview
    Paths,    // a path line (a project saved)
    Output,   // what the statements are written as (a project loaded brings it with its Records)
};

// One name's marks before and after a step.
struct MarkChange {
    QString name;
    Marks before{};
    Marks after{};
};

// How reading the followed form again went.
struct FormReadAgain {
    enum class Outcome {
        Read,
        Failed,     // read says why
        Cut,        // ends inside a procedure: cut short, or still being written
        NoGadgets,  // a header, perhaps more, but no gadget yet: a save under way
    };
    Outcome outcome = Outcome::Read;
    FormRead read = FormRead::Read;
    QString path;
    qsizetype came = 0;  // gadgets the file has now that it had not
    qsizetype went = 0;  // gadgets it had that it has no more
};

class Document : public QObject {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    const Form& form() const { return form_; }
    const RecordList& records() const { return form_.records; }
    // The loaded form's file; empty until a form is taken.
    const QString& formPath() const { return formPath_; }
    // The project last loaded or saved for this form; empty when none.
    const QString& projectPath() const { return projectPath_; }
    bool formLoaded() const { return !formPath_.isEmpty(); }
    // Whether quitting now would lose work: marks or the output choice changed
    // since the project was last saved or loaded, or a form imported was never
    // saved as a project.
    bool unsaved() const;
    // What "Resize Befehle speichern" writes; a project keeps it, a loaded one brings it.
    CommandsOutput output() const { return output_; }
    // Where the statements were last written, and whether they are written
    // there again after every read of the form on disk; a project keeps both.
    const KeptOutput& keptOutput() const { return kept_; }
    // What can be undone and redone, and their texts; its signals tell when that changes.
    const QUndoStack& history() const { return history_; }
    // Counts the changes of the records and their marks: what was worked out
    // from them at one count may not fit them at another.
    std::uint64_t revision() const { return revision_; }

    // Reads the form at path. When it is read, it replaces the loaded one,
    // unmarked, with an empty history, and is followed on disk.
    FormRead importForm(const QString& path);
    // Loads the project at path and the form it names. The project's marks
    // are one step: undoing it leaves the form without them. The history
    // before stays when the form is the one loaded already.
    ProjectLoad loadProject(const QString& path);
    // Writes the project; once written, its path is the document's. What the
    // project loaded held and this version does not use is written again, and
    // its form path as it was written (a relative one counted from path's folder).
    platform::WriteProblem saveProject(const QString& path);
    // The form path a save to projectPath writes.
    QString formPathToWrite(const QString& projectPath) const;
    // Reads the loaded form's file again, keeping every mark by name and the
    // history; a file that is gone, no form, cut short or without a gadget
    // changes nothing.
    FormReadAgain readFormAgain();
    // The same in two halves, for a form so large that its reading runs aside:
    // the reading is ImportFormFile(formPath()), and this takes what it read.
    // A read of a file that is no longer the loaded form's is not taken: nothing.
    std::optional<FormReadAgain> takeFormReadAgain(const QString& path, FormImport imported);
    // Takes a form read elsewhere, as loaded from path, with the marks its
    // records carry and an empty history.
    void adopt(Form form, const QString& path);

    // Gives every gadget of the name these marks, as one step called what.
    // Nothing happens for the gadgets kept in no variable, for a name the form
    // has not, or when the marks are those already.
    void setMarks(const QString& name, const Marks& marks, const QString& what);
    // The same for several names at once, all in one step.
    void setMarks(const std::vector<std::pair<QString, Marks>>& named, const QString& what);
    // Marks every gadget without a mark as the assistant suggests, as one step.
    // Gives how many names took a mark.
    qsizetype suggestMarks(const QString& what);
    // The same with the rows and marks SuggestionsToTake found on a copy of
    // the form at revision `at`: nothing is taken, and nothing given, when the
    // records or their marks changed since.
    std::optional<qsizetype> takeSuggestions(std::uint64_t at, const SuggestedRows& found, const QString& what);
    void undo();
    void redo();
    // Chooses what the statements are written as: no mark changes, so no step.
    void setOutput(CommandsOutput output);
    // The statements of the form at formPath were written to path: the file
    // kept current from now on, unless another form was taken meanwhile.
    void outputWritten(const QString& formPath, const QString& path);
    void setKeepOutputCurrent(bool keep);

signals:
    void changed(dw::ToolChange change);
    // The loaded form's file changed on disk and has settled: whoever shows
    // the document reads it again when nothing else is under way.
    void formChangedOnDisk();

private:
    friend class MarksStep;
    // Puts each name's marks of a step back, before or after it.
    void putMarks(const std::vector<MarkChange>& changes, bool after);
    void push(std::vector<MarkChange> changes, const QString& what, bool alreadyDone);
    void take(Form form, const QString& path);
    void follow();
    void announce(ToolChange change);
    // What is loaded now is what the project on disk holds.
    void markSaved();

    Form form_;
    MarkBook marks_;
    QString formPath_;
    QString projectPath_;
    CommandsOutput output_ = CommandsOutput::Lines;
    KeptOutput kept_;
    bool outputRelative_ = false;  // the project wrote kept_'s file relative to its folder
    CommandsOutput savedOutput_ = CommandsOutput::Lines;  // as the project on disk has it
    bool savedKeepCurrent_ = false;                       // likewise
    bool neverSaved_ = false;  // a form imported without a project since
    // Of the project loaded: its groups, and its form path as written where
    // the form was found there; both go with another form.
    std::vector<KeyValueGroup> projectGroups_;
    QString writtenFormPath_;
    QUndoStack history_;
    FormWatch watch_;
    std::uint64_t revision_ = 0;
};

} // namespace dw
