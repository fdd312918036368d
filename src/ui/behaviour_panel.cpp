#include "ui/behaviour_panel.h"

#include "user/texts.h"

namespace dw {

namespace {

constexpr Box kBoxes[] = {Box::XPos, Box::YPos, Box::Width, Box::Height};

// A hand-edited number other than 0 and 1 shows as what it means, a fixed
// value; the next click then writes what the boxes show.
void ShowMarks(PanelControls& panel, const Marks& marks) {
    for (std::size_t v = 0; v < 4; ++v) {
        panel.setTicked(kBoxes[v], marks.kind(v) == MarkKind::Edge);
        panel.showKind(kBoxes[v], marks.kind(v));
    }
}

// A ticked box follows the edge; an unticked one keeps the kind its choice
// shows, unless that is the edge the box has just given up.
Marks PanelMarks(const PanelControls& panel) {
    Marks marks;
    for (std::size_t v = 0; v < 4; ++v) {
        const MarkKind shown = panel.shownKind(kBoxes[v]);
        // The kinds a box cannot say: a project writes them beside its plain key.
        const bool kept = !EntryOf(shown).projectArt.isEmpty();
        marks.setKind(v, panel.isTicked(kBoxes[v]) ? MarkKind::Edge
                         : kept && KindFits(shown, v) ? shown
                                                      : MarkKind::Fixed);
    }
    return marks;
}

void Tick(PanelControls& panel, Box box) {
    if (!panel.isTicked(box))
        panel.setTicked(box, true);
}

// Writes the boxes into every record of the selected row's name, as one step called by step.
void ApplyChecks(Document& document, PanelControls& panel, QString (*step)(const QString&)) {
    const int row = panel.selectedRow();
    // The gadgets kept in no variable share the empty name, and take no marks.
    if (row < 0 || panel.rowName(row).isEmpty())
        return;
    const Marks marks = PanelMarks(panel);
    const QString name = panel.rowName(row);
    document.setMarks(name, marks, step(name));
}

} // namespace

void ShowRecordInChecks(const RecordList& records, PanelControls& panel) {
    // Nothing chosen, or a gadget kept in no variable: no box claims marks.
    // Gadgets of one name share one set of marks.
    const int row = panel.selectedRow();
    Marks shown;
    if (row >= 0)
        records.forEachNamed(panel.rowName(row), [&](const GadgetRecord& record) { shown = record.marks; });
    ShowMarks(panel, shown);
}

void ApplyChecksToRecord(Document& document, PanelControls& panel) {
    ApplyChecks(document, panel, texts::StepBoxes);
}

void ApplyKindToRecord(Document& document, PanelControls& panel) {
    ApplyChecks(document, panel, texts::StepKind);
}

void SetXYDynamic(Document& document, PanelControls& panel) {
    Tick(panel, Box::XPos);
    Tick(panel, Box::YPos);
    ApplyChecks(document, panel, texts::StepXY);
}

void SetSizeDynamic(Document& document, PanelControls& panel) {
    Tick(panel, Box::Height);
    Tick(panel, Box::Width);
    ApplyChecks(document, panel, texts::StepSize);
}

void ClearAllMarks(Document& document, PanelControls& panel) {
    panel.setTicked(Box::XPos, false);
    panel.setTicked(Box::YPos, false);
    panel.setTicked(Box::Height, false);
    panel.setTicked(Box::Width, false);
    for (Box box : kBoxes)
        panel.showKind(box, MarkKind::Fixed);
    ApplyChecks(document, panel, texts::StepNone);
}

} // namespace dw
