#pragma once
// Which controls can be used, from a few facts read after every operation,
// selection change and box click.

namespace dw {

// Why the selected gadget's marks cannot move it, if they cannot.
enum class FixedGadget { No, NoName, InNamelessContainer };

struct ControlInputs {
    bool formLoaded = false;
    int selectedRow = -1;
    bool saveProjectTicked = false;
    bool saveCommandsTicked = false;
    bool haveRecords = false;  // the record list is not empty
    bool canUndo = false;      // the history has a step to take back
    bool canRedo = false;      // and one to do again
    FixedGadget selectedFixed = FixedGadget::No;
    bool suggesting = false;  // a suggestion is being found aside
};

struct ControlStates {
    bool gadgetList = true;
    bool checkSaveProject = true;
    bool checkSaveCommands = true;
    bool menuSaveProject = true;   // item 1
    bool menuSaveCommands = true;  // item 3
    bool behaviourBoxes = true;    // CheckXPos .. CheckHeight
    bool behaviourButtons = true;  // ButtonXY, ButtonSize, ButtonNone
    bool buttonSave = true;
    bool buttonPreview = true;
    bool menuSuggestMarks = true;
    bool menuUndo = true;
    bool menuRedo = true;
    FixedGadget behaviourFixed = FixedGadget::No;  // why the boxes are closed, for their tool tip
    bool operator==(const ControlStates&) const = default;
};

// The rule in its three steps, later steps overriding earlier ones. Preview
// can be opened whenever there is a gadget to show.
ControlStates ComputeControlStates(const ControlInputs& in);

} // namespace dw
