#pragma once
// What a form file holds: its gadgets in file order, the window they stand
// in, the designer's own locks, and whether the file was whole. A reader
// makes a new one for every file it reads; the document keeps the one loaded.
#include "model/designer_locks.h"
#include "model/record_list.h"

#include <QString>

namespace dw {

// The form's window as its lines name it: the statements name the window by
// its variable and count from its designed size.
struct FormWindow {
    QString windowVar;
    // As written in the form ("980"): the statements read them as numbers.
    QString windowWidthText;
    QString windowHeightText;
    // The procedure that opens the window ("OpenWindow_0"), where the form has one.
    QString openProcedure;
};

struct Form {
    RecordList records;
    FormWindow window;
    DesignerLocks designerLocks;
    // False when the file ended inside a procedure: cut short, or still being written.
    bool whole = true;
};

} // namespace dw
