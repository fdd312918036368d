#include "generate/program_notes.h"

#include "generate/resize_geometry.h"

namespace dw {

namespace {

// Whether the designer's line moves the gadget as its statement would: each
// value follows the edge exactly where the lock says it does.
bool MovesAsLocked(const std::array<MarkKind, 4>& written, const Marks& lock) {
    for (std::size_t v = 0; v < written.size(); ++v) {
        if ((written[v] != MarkKind::Fixed) != (lock[v] == 1) ||
            (written[v] != MarkKind::Fixed && written[v] != MarkKind::Edge))
            return false;
    }
    return true;
}

} // namespace

ProgramNotes NotesOn(const Form& form) {
    const RecordList& records = form.records;
    ProgramNotes notes;
    notes.window = form.window.windowVar;
    // A window no statement can name gets none: its size has nothing to keep from working.
    notes.sizing = notes.window.isEmpty() ? WindowSizing::Unknown : form.window.sizing;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Each shared name once, at its last gadget, which is the one the program holds.
        if (VariableTakenLater(records, i))
            continue;
        if (const qsizetype others = OthersSharing(records, i); others > 0)
            notes.shared.push_back({records[i].name, others + 1, records[i].marks.anyFollows()});
    }
    if (form.designerLocks.present) {
        for (const DesignerLock& lock : form.designerLocks.locks) {
            const qsizetype row = records.lastRowNamed(lock.name);
            if (row >= 0 && !MovesAsLocked(WrittenKindsOf(records, row), lock.marks))
                ++notes.designerDiffers;
        }
        if (notes.designerDiffers > 0)
            notes.designerProcedure = form.designerLocks.procedure;
    }
    return notes;
}

} // namespace dw
