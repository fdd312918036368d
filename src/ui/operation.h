#pragma once
// What the user can start in the main window.
#include <array>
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
};
inline constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::ShowMarks) + 1;

// The menu items by their numbers 0 to 8.
inline constexpr std::array kMenuItems = {
    Operation::LoadProject, Operation::SaveProject, Operation::ImportForm,   Operation::SaveCommands,
    Operation::About,       Operation::Manual,      Operation::SuggestMarks, Operation::Undo,
    Operation::Redo,
};

} // namespace dw
