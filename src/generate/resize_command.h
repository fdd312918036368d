#pragma once
#include "generate/statement_text.h"
#include "model/gadget_record.h"
#include "model/record_list.h"
#include "model/form.h"
#include "platform/vector_state.h"

#include <QString>
#include <utility>

namespace dw {

// The ResizeGadget statement for one record: a marked value becomes an
// expression that keeps the gadget's designed distance to the right or bottom
// edge of the area it follows, an unmarked one #PB_Ignore.

// A gadget of the window itself: its marks follow the window.
QString ResizeCommandLine(const GadgetRecord& record, const FormWindow& window);

// Record i of the list: its marks follow the window, or the gadget whose list
// holds it (GadgetWidth and GadgetHeight of that parent). A gadget that a
// splitter places is left to the splitter, one in a container kept in no
// variable where it is. A gadget kept in no variable gets no statement: see
// HasName.
QString ResizeCommandLine(const RecordList& records, qsizetype i, const FormWindow& window);
// The same statement appended to line.
void AppendResizeCommandLine(StatementText& line, const RecordList& records, qsizetype i, const FormWindow& window);

// Every statement of the list, in list order: one per record that has a name.
template <typename Take>
void ForEachResizeCommandLine(const RecordList& records, const FormWindow& window, Take take) {
    // The lines are built by many short appends, each slowed down fivefold
    // where string hashing left the vector registers in use.
    platform::ClearVectorState();
    // One text for every line, emptied for the next: a line then needs no
    // memory of its own.
    StatementText built;
    QString line;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!HasName(records[i]))
            continue;
        built.clear();
        AppendResizeCommandLine(built, records, i, window);
        line.resize(0);
        line += built.view();
        take(std::as_const(line));
    }
}

} // namespace dw
