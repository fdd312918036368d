#pragma once
// What the user can start in the main window, and what an operation changed
// for those who show the tool.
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
    Save,         // the "Speichern" button: the ticked saves, in order
    Quit,
    MarkXY,
    MarkSize,
    MarkNone,
    Preview,
    ApplyChecks,  // a behaviour box was clicked
    ShowMarks,    // a row was chosen in the list
};
inline constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::ShowMarks) + 1;

// The menu items by their numbers 0 to 7.
inline constexpr std::array kMenuItems = {
    Operation::LoadProject, Operation::SaveProject, Operation::ImportForm,   Operation::SaveCommands,
    Operation::About,       Operation::Manual,      Operation::SuggestMarks, Operation::Undo,
};

enum class ToolChange {
    Records,  // other records (an import, a load): the list, both path lines and the preview
    Marks,    // the marks of the records: the preview
    Paths,    // a path line (a project saved)
};

} // namespace dw
