/*
 * Stands in for the command layer so a test can check which operations ran and in what order. Each
 * command override appends its own name to ran. The two ticked queries return whatever projectBox
 * and commandsBox hold at the moment they are asked. saveProject alone also calls
 * duringSaveProject, so a test can flip those flags between the save and any query that follows
 * it.
 */
#pragma once
// Commands that only note which operation ran.
#include "core/commands.h"

#include <QStringList>
#include <functional>

namespace dw::test {

class RecordingCommands : public Commands {
public:
    QStringList ran;
    bool projectBox = false;
    bool commandsBox = false;
    std::function<void()> duringSaveProject;  // lets a test change the boxes mid-way

    void confirmQuit() override { ran << "ConfirmQuit"; }
    void resizeMainWindow() override { ran << "ResizeMainWindow"; }
    void loadProject() override { ran << "LoadProject"; }
    // The name is recorded before the hook runs, so anything the hook itself records lands after
    // SaveProject in ran; an empty hook is skipped.
    void saveProject() override {
        ran << "SaveProject";
        if (duringSaveProject)
            duringSaveProject();
    }
    void importFormFile() override { ran << "ImportFormFile"; }
    void saveResizeCommands() override { ran << "SaveResizeCommands"; }
    void showInfoWindow() override { ran << "ShowInfoWindow"; }
    void openHelpFile() override { ran << "OpenHelpFile"; }
    void setXYDynamic() override { ran << "SetXYDynamic"; }
    void setSizeDynamic() override { ran << "SetSizeDynamic"; }
    void clearAllMarks() override { ran << "ClearAllMarks"; }
    void applyChecksToRecord() override { ran << "ApplyChecksToRecord"; }
    void showRecordInChecks() override { ran << "ShowRecordInChecks"; }
    void updateControlStates() override { ran << "UpdateControlStates"; }
    void showPreview() override { ran << "ShowPreview"; }
    void suggestMarks() override { ran << "SuggestMarks"; }
    void undoMarks() override { ran << "UndoMarks"; }
    bool saveProjectTicked() override { return projectBox; }
    bool saveCommandsTicked() override { return commandsBox; }
};

} // namespace dw::test
