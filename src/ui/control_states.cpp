#include "ui/control_states.h"

namespace dw {

ControlStates ComputeControlStates(const ControlInputs& in) {
    ControlStates s;
    // Step 1: loaded data opens the list and the saving; without it, everything closes.
    s.gadgetList = s.checkSaveProject = s.checkSaveCommands = in.formLoaded;
    s.menuSaveProject = s.menuSaveCommands = in.formLoaded;
    s.buttonPreview = in.haveRecords;  // the preview draws the records, so it needs some
    s.menuSuggestMarks = in.haveRecords && !in.suggesting;  // one at a time: the one under way fits what is loaded
    s.menuUndo = in.canUndo;
    s.menuRedo = in.canRedo;
    // Step 2: the behaviour panel works on the selected row only, and only
    // where marks can move its gadget.
    s.behaviourFixed = in.selectedRow >= 0 ? in.selectedFixed : FixedGadget::No;
    s.behaviourBoxes = s.behaviourButtons = in.selectedRow >= 0 && s.behaviourFixed == FixedGadget::No;
    // Step 3: saving needs something to save.
    s.buttonSave = in.saveProjectTicked || in.saveCommandsTicked;
    return s;
}

} // namespace dw
