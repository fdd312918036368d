#pragma once
// What one line of a form file (after its header) contributes: the window's
// designed size, the window variable, a gadget record, the opening and
// closing of a container's gadget list, or one of the designer's own locks.
#include "model/form.h"

#include <QByteArrayView>
#include <vector>

namespace dw {

// What the lines read so far leave for the lines to come.
struct FormReading {
    // The list indexes of the containers, panels and scroll areas whose
    // gadget list is open, innermost last.
    std::vector<std::int32_t> containers;
    // A window procedure line gave the size ("Procedure Open...(x = ...").
    bool sizeFromProcedure = false;
    // The first line that calls OpenWindow( has been met.
    bool openWindowMet = false;
    // Inside the designer's procedure ResizeGadgets...().
    bool inLocks = false;
    // Inside any procedure: a file that ends there was cut short.
    bool inProcedure = false;
};

// line is the line's raw UTF-8 bytes without its line end; only the pieces a
// record or the window keeps are decoded.
void ProcessFormLine(QByteArrayView line, Form& form, FormReading& reading);

} // namespace dw
