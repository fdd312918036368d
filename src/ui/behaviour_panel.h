#pragma once
// The four behaviour boxes and the rows they belong to: showing the selected
// gadgets' marks in the boxes and writing the boxes back into every record of
// each selected name, each time as one step of the document's history.
#include "document/document.h"

#include <QList>
#include <QString>
#include <optional>

namespace dw {

enum class Box { XPos, YPos, Width, Height };

class PanelControls {
public:
    virtual ~PanelControls() = default;
    virtual int selectedRow() const = 0;  // the first selected row, -1 when none
    // Every selected row, in list order.
    virtual QList<int> selectedRows() const {
        const int row = selectedRow();
        return row < 0 ? QList<int>{} : QList<int>{row};
    }
    virtual QString rowName(int row) const = 0;  // text of the first column
    virtual bool isTicked(Box box) const = 0;    // false while partly ticked
    virtual void setTicked(Box box, bool ticked) = 0;  // raises no event
    // Partly ticked: the selected gadgets disagree whether the value follows.
    virtual bool isPartlyTicked(Box) const { return false; }
    virtual void showPartlyTicked(Box) {}
    // The kind the choice beside the box shows; none while the gadgets disagree.
    virtual std::optional<MarkKind> shownKind(Box box) const = 0;
    virtual void showKind(Box box, std::optional<MarkKind> kind) = 0;  // raises no event
};

void ShowRecordInChecks(const RecordList& records, PanelControls& panel);
void ApplyChecksToRecord(Document& document, PanelControls& panel);
// The same after a kind was chosen beside a box, which ticks the box for every kind that follows.
void ApplyKindToRecord(Document& document, PanelControls& panel);
void SetXYDynamic(Document& document, PanelControls& panel);
void SetSizeDynamic(Document& document, PanelControls& panel);
void ClearAllMarks(Document& document, PanelControls& panel);

} // namespace dw
