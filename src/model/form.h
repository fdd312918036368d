#pragma once
// What a form file holds: its gadgets in file order, the window they stand
// in and the designer's own locks. A reader
// makes a new one for every file it reads; the document keeps the one loaded.
#include "model/designer_locks.h"
#include "model/record_list.h"

#include <QString>

namespace dw {

// Whether the program's window can change its size, as its OpenWindow flags
// say: without a sizing border no statement ever runs.
enum class WindowSizing {
    Unknown,       // no OpenWindow, or flags given by a variable or an expression: nothing to say
    Resizable,     // #PB_Window_SizeGadget
    MaximiseOnly,  // #PB_Window_MaximizeGadget alone: a new size only by maximising
    Fixed,         // neither: the size never changes
};

// The form's window as its lines name it: the statements name the window by
// its variable and count from its designed size.
struct FormWindow {
    QString windowVar;
    // As written in the form ("980"): the statements read them as numbers.
    QString windowWidthText;
    QString windowHeightText;
    // The procedure that opens the window ("OpenWindow_0"), where the form has one.
    QString openProcedure;
    WindowSizing sizing = WindowSizing::Unknown;
};

struct Form {
    RecordList records;
    FormWindow window;
    DesignerLocks designerLocks;
};

} // namespace dw
