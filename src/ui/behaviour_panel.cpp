#include "ui/behaviour_panel.h"

#include "user/texts.h"

namespace dw {

namespace {

void ShowFlag(PanelControls& panel, Box box, std::int32_t flag) {
    // Only 0 and 1 are marks; anything else (a hand-edited project) leaves the box as it is.
    if (flag == 1)
        panel.setTicked(box, true);
    else if (flag == 0)
        panel.setTicked(box, false);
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
    const Marks marks = {panel.isTicked(Box::XPos) ? 1 : 0, panel.isTicked(Box::YPos) ? 1 : 0,
                         panel.isTicked(Box::Width) ? 1 : 0, panel.isTicked(Box::Height) ? 1 : 0};
    const QString name = panel.rowName(row);
    document.setMarks(name, marks, step(name));
}

} // namespace

void ShowRecordInChecks(const RecordList& records, PanelControls& panel) {
    const int row = panel.selectedRow();
    if (row < 0)
        return;
    records.forEachNamed(panel.rowName(row), [&](const GadgetRecord& record) {
        ShowFlag(panel, Box::XPos, record.dynX);
        ShowFlag(panel, Box::YPos, record.dynY);
        ShowFlag(panel, Box::Width, record.dynWidth);
        ShowFlag(panel, Box::Height, record.dynHeight);
    });
}

void ApplyChecksToRecord(Document& document, PanelControls& panel) {
    ApplyChecks(document, panel, texts::StepBoxes);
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
    ApplyChecks(document, panel, texts::StepNone);
}

} // namespace dw
