#pragma once
// The loaded form: its records with their marks, and the form's and the
// project's paths. Only the document changes them, each time through one of
// its operations, which announces the change once; the window, the list, the
// boxes, the preview and the assistant show it and keep no copy. A reader
// fills a model of its own, which the document takes only when the reading
// succeeded, so a failed one leaves everything as it was.
//
// Every change of marks is one step of the history. A step names gadgets, not
// rows, so it still holds once the form has been read again; a gadget that is
// gone by then is left out.
#include "document/form_watch.h"
#include "import/form_read.h"
#include "model/gadget_key.h"
#include "model/tool.h"
#include "platform/file_replacement.h"
#include "project/project_file.h"

#include <QObject>
#include <QUndoStack>
#include <vector>

namespace dw {

// What a change touched, for those who show the document.
enum class ToolChange {
    Records,  // other records (an import, a load, the form read again): the list, both path lines and the preview
    Marks,    // the marks of the records: the boxes, the list and the preview
    Paths,    // a path line (a project saved)
};

// One gadget's marks before and after a step.
struct MarkChange {
    GadgetKey gadget;
    Marks before{};
    Marks after{};
};

class Document : public QObject {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    const Tool& tool() const { return tool_; }
    const RecordList& records() const { return tool_.records; }
    const ToolState& state() const { return tool_.state; }
    // What can be undone and redone, and their texts; its signals tell when that changes.
    const QUndoStack& history() const { return history_; }

    // Reads the form at path. When it is read, it replaces the loaded one with
    // an empty history and is followed on disk.
    FormRead importForm(const QString& path);
    // Loads the project at path and the form it names. The project's marks
    // are one step: undoing it leaves the form without them. The history
    // before stays when the form is the one loaded already.
    ProjectLoad loadProject(const QString& path);
    // Writes the project; its path becomes the document's whatever happens.
    platform::WriteProblem saveProject(const QString& path);
    // Reads the loaded form's file again, keeping every mark by gadget and the
    // history; a file that is gone, no form or cut short changes nothing.
    FormReread readFormAgain();
    // Takes a whole model at once, as a reader leaves it: a form built
    // elsewhere, with an empty history.
    void adopt(Tool read);

    // Gives every record of the name these marks, as one step called what.
    // Nothing happens for the gadgets kept in no variable, or when the marks
    // are those already.
    void setMarks(const QString& name, const Marks& marks, const QString& what);
    // Marks every gadget without a mark as the assistant suggests, as one step.
    // Gives how many gadgets took a mark.
    qsizetype suggestMarks(const QString& what);
    void undo();
    void redo();

signals:
    void changed(dw::ToolChange change);
    // The loaded form's file changed on disk and has settled: whoever shows
    // the document reads it again when nothing else is under way.
    void formChangedOnDisk();

private:
    friend class MarksStep;
    // Puts each gadget's marks of a step back, before or after it.
    void putMarks(const std::vector<MarkChange>& changes, bool after);
    void push(std::vector<MarkChange> changes, const QString& what, bool alreadyDone);
    void follow();

    Tool tool_;
    QUndoStack history_;
    FormWatch watch_;
};

} // namespace dw
