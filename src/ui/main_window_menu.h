#pragma once
// The menus of the main window as one table: which operation each item
// starts, where it stands, its text and its keys. An item's number (its row)
// is how the window and its tests name it.
#include "ui/operation.h"
#include "user/texts.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QStringView>
#include <initializer_list>

namespace dw {

enum class MenuOfItem { Project, Help };

struct MenuItemSpec {
    Operation operation;
    MenuOfItem menu;
    QStringView text;
    bool separatorBefore = false;
    QStringView toolTip = {};
    // The platform's key for it, or keys of the tool's own choosing.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    std::initializer_list<QKeyCombination> keys = {};
    // Taken wherever the tool has a window: the preview changes marks too, so
    // its steps are taken back from there as well.
    bool everywhere = false;
};

// In each menu the items stand in the order of the table.
inline constexpr MenuItemSpec kMenuItems[] = {
    {Operation::LoadProject, MenuOfItem::Project, texts::kMenuLoadProject, false, {}, QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_O}},
    {Operation::SaveProject, MenuOfItem::Project, texts::kMenuSaveProject, false, {}, QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::Key_S}},
    {Operation::ImportForm, MenuOfItem::Project, texts::kMenuImportForm, true, {}, QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::Key_O}},
    {Operation::SaveCommands, MenuOfItem::Project, texts::kMenuSaveCommands, true, {}, QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
    {Operation::About, MenuOfItem::Help, texts::kMenuAbout},
    {Operation::Manual, MenuOfItem::Help, texts::kMenuManual, false, {}, QKeySequence::HelpContents},
    // The layout assistant's item and the history's two close the project menu.
    {Operation::SuggestMarks, MenuOfItem::Project, texts::kMenuSuggestMarks, true, texts::kTipSuggestMarks},
    {Operation::Undo, MenuOfItem::Project, texts::kMenuUndo, false, {}, QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::Key_Z}, true},
    {Operation::Redo, MenuOfItem::Project, texts::kMenuRedo, false, {}, QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, true},
};

} // namespace dw
