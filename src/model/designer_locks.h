#pragma once
// The locks a user set in the designer itself: the designer writes them as a
// procedure ResizeGadgets<Window>() with one ResizeGadget line per locked
// gadget, and reads them back from which values mention a size.
#include "model/marks.h"

#include <QString>
#include <vector>

namespace dw {

struct DesignerLock {
    QString name;                       // the gadget as the line names it
    Marks marks;  // 1 where the value follows a size
};

struct DesignerLocks {
    bool present = false;  // the form carries the procedure, even with no line in it
    QString procedure;     // its name ("ResizeGadgetsWindow_0"), where present
    std::vector<DesignerLock> locks;
};

} // namespace dw
