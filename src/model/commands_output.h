#pragma once
// What "Resize Befehle speichern" writes, kept in the project: the plain
// statements to paste, or the size handler include a program includes once.
namespace dw {

enum class CommandsOutput {
    Lines,
    Handler,
};

} // namespace dw
