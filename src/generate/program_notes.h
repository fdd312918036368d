#pragma once
// What keeps the written statements from doing in the program what the marks
// say, as the form shows it: a window that cannot change its size, gadgets
// that share one variable, and the designer's own resize procedure moving
// gadgets otherwise. Found afresh from a form and its marks; the window, the
// include and the command line each say it in their own place.
#include "model/form.h"

#include <QString>
#include <vector>

namespace dw {

// A variable that several gadgets are made into.
struct SharedVariable {
    QString name;         // as the last gadget's line writes it
    qsizetype gadgets = 0;
    bool marked = false;  // whether its marks move anything
};

struct ProgramNotes {
    QString window;  // the window's variable
    WindowSizing sizing = WindowSizing::Unknown;
    std::vector<SharedVariable> shared;  // in the order of their last gadgets
    // The designer's ResizeGadgets...() and how many of the gadgets it moves
    // it moves otherwise than the marks; it runs after the include, so it wins.
    QString designerProcedure;
    qsizetype designerDiffers = 0;
};

ProgramNotes NotesOn(const Form& form);

} // namespace dw
