#pragma once
// What the user can start in the main window.
#include <cstddef>

namespace dw {

enum class Operation {
    LoadProject,
    SaveProject,
    ImportForm,
    SaveCommands,
    About,
    Manual,
    SuggestMarks,
    Undo,
    Redo,
    Save,         // the "Speichern" button: the ticked saves, in order
    Quit,
    MarkXY,
    MarkSize,
    MarkNone,
    Preview,
    ApplyChecks,  // a behaviour box was clicked
    ChooseKind,   // the kind beside a behaviour box was chosen
    ShowMarks,    // a row was chosen in the list
    ChooseOutput, // lines or the size handler was chosen beside "Resize Befehle speichern"
    KeepOutput,   // "Ausgabe aktuell halten" was ticked or cleared
};
inline constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::KeepOutput) + 1;

} // namespace dw
