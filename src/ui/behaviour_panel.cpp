#include "ui/behaviour_panel.h"

#include "user/texts.h"

#include <utility>
#include <vector>

namespace dw {

namespace {

constexpr Box kBoxes[] = {Box::XPos, Box::YPos, Box::Width, Box::Height};

// The selected rows' names, each once; the gadgets kept in no variable share
// the empty name and take no marks.
QStringList SelectedNames(const PanelControls& panel) {
    QStringList names;
    for (const int row : panel.selectedRows()) {
        const QString name = panel.rowName(row);
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

// Gadgets of one name share one set of marks; a hand-edited project may give
// them several, and the last one counts.
Marks MarksOf(const RecordList& records, const QString& name) {
    Marks marks;
    records.forEachNamed(name, [&](const GadgetRecord& record) { marks = record.marks; });
    return marks;
}

// A box is ticked when its value follows the window, whatever the kind; a
// value of another number than 0 and 1, from a hand-edited project, is fixed.
void ShowMarks(PanelControls& panel, const std::vector<Marks>& shown) {
    for (std::size_t v = 0; v < 4; ++v) {
        const MarkKind first = shown.empty() ? MarkKind::Fixed : shown.front().kind(v);
        bool sameKind = true;
        bool sameFollowing = true;
        for (const Marks& marks : shown) {
            sameKind = sameKind && marks.kind(v) == first;
            sameFollowing = sameFollowing && (marks.kind(v) != MarkKind::Fixed) == (first != MarkKind::Fixed);
        }
        if (sameFollowing)
            panel.setTicked(kBoxes[v], first != MarkKind::Fixed);
        else
            panel.showPartlyTicked(kBoxes[v]);
        panel.showKind(kBoxes[v], sameKind ? std::optional(first) : std::nullopt);
    }
}

// What value v of a gadget becomes from its box and choice: an unticked box
// is fixed; a ticked one follows as its choice says, at the edge when the
// choice says fixed, and as the gadget had it when the choice shows nothing.
MarkKind Wanted(const PanelControls& panel, std::size_t v, MarkKind was) {
    if (!panel.isTicked(kBoxes[v]))
        return MarkKind::Fixed;
    const MarkKind kind = panel.shownKind(kBoxes[v]).value_or(was);
    return kind != MarkKind::Fixed && KindFits(kind, v) ? kind : MarkKind::Edge;
}

void Tick(PanelControls& panel, Box box) {
    if (!panel.isTicked(box))
        panel.setTicked(box, true);
}

// The names a step is called by: a few, then an ellipsis.
QString StepNames(const QStringList& names) {
    constexpr qsizetype kNamed = 3;
    return names.size() <= kNamed ? names.join(QStringLiteral(", "))
                                  : names.first(kNamed).join(QStringLiteral(", ")) + QStringLiteral(", …");
}

// Writes the boxes into every record of each selected name, as one step
// called by step. A partly ticked box leaves each gadget's value as it is.
void ApplyChecks(Document& document, PanelControls& panel, QString (*step)(const QString&)) {
    const QStringList names = SelectedNames(panel);
    if (names.isEmpty())
        return;
    std::vector<std::pair<QString, Marks>> named;
    for (const QString& name : names) {
        Marks marks = MarksOf(document.records(), name);
        for (std::size_t v = 0; v < 4; ++v) {
            if (!panel.isPartlyTicked(kBoxes[v]))
                marks.setKind(v, Wanted(panel, v, marks.kind(v)));
        }
        named.emplace_back(name, marks);
    }
    document.setMarks(named, step(StepNames(names)));
}

} // namespace

void ShowRecordInChecks(const RecordList& records, PanelControls& panel) {
    // Nothing chosen, or only gadgets kept in no variable: no box claims marks.
    std::vector<Marks> shown;
    for (const QString& name : SelectedNames(panel))
        shown.push_back(MarksOf(records, name));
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
    for (Box box : kBoxes) {
        panel.setTicked(box, false);
        panel.showKind(box, MarkKind::Fixed);
    }
    ApplyChecks(document, panel, texts::StepNone);
}

} // namespace dw
