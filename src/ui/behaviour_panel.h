#pragma once
// The four behaviour boxes and the row they belong to: showing a record's
// marks in the boxes and writing the boxes back into every record of the
// name, each time as one step of the document's history.
#include "document/document.h"

#include <QString>

namespace dw {

enum class Box { XPos, YPos, Width, Height };

class PanelControls {
public:
    virtual ~PanelControls() = default;
    virtual int selectedRow() const = 0;                // -1 when none
    virtual QString rowName(int row) const = 0;         // text of the first column
    virtual bool isTicked(Box box) const = 0;
    virtual void setTicked(Box box, bool ticked) = 0;  // raises no event
    // The kind the choice beside the box shows, and showing one there.
    virtual MarkKind shownKind(Box box) const = 0;
    virtual void showKind(Box box, MarkKind kind) = 0;  // raises no event
};

void ShowRecordInChecks(const RecordList& records, PanelControls& panel);
void ApplyChecksToRecord(Document& document, PanelControls& panel);
// The same after a kind was chosen beside a box, which ticks the box for "am Rand" only.
void ApplyKindToRecord(Document& document, PanelControls& panel);
void SetXYDynamic(Document& document, PanelControls& panel);
void SetSizeDynamic(Document& document, PanelControls& panel);
void ClearAllMarks(Document& document, PanelControls& panel);

} // namespace dw
