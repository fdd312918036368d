/*
 * Tests that DispatchEvent starts, on a RecordingCommands double, exactly the operations each
 * event calls for, listed by name in its ran field. They also test that EventRouter runs the
 * enabling rule (UpdateControlStates) on a timer tick. Events that arrive while an operation is
 * running are held back until it ends. While the router swallows events, only a close request
 * reaches the callback; after stopForGood nothing runs.
 */
#include "core/dispatch.h"
#include "core/event_router.h"

#include "support/recording_commands.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

using test::RecordingCommands;

// A menu event has no control event, so it carries None, and its source comes from MenuItemSource.
Event Menu(int item) {
    return {EventKind::MenuItem, MenuItemSource(item), ControlEvent::None};
}
// Buttons default to a left click; checks and the gadget list pass their own event type.
Event Control(Source source, ControlEvent type = ControlEvent::LeftClick) {
    return {EventKind::Control, source, type};
}

TEST(Dispatch, EveryRouteStartsItsOneOperation) {
    struct Case {
        Event event;
        QStringList ran;
    };
    // An empty list means the event starts nothing. Examples are a right or double click on the
    // gadget list, a tick, the info window closing, and Save with neither box ticked.
    const Case cases[] = {
        {{EventKind::CloseRequest, Source::MainWindow}, {"ConfirmQuit"}},
        {{EventKind::SizeChanged, Source::MainWindow}, {"ResizeMainWindow"}},
        {Menu(0), {"LoadProject"}},
        {Menu(1), {"SaveProject"}},
        {Menu(2), {"ImportFormFile"}},
        {Menu(3), {"SaveResizeCommands"}},
        {Menu(4), {"ShowInfoWindow"}},
        {Menu(5), {"OpenHelpFile"}},
        {Menu(6), {"SuggestMarks"}},
        {Menu(7), {"UndoMarks"}},
        {Control(Source::ButtonImportForm), {"ImportFormFile"}},
        {Control(Source::ButtonLoadProject), {"LoadProject"}},
        {Control(Source::ButtonQuit), {"ConfirmQuit"}},
        {Control(Source::ButtonXY), {"SetXYDynamic"}},
        {Control(Source::ButtonSize), {"SetSizeDynamic"}},
        {Control(Source::ButtonNone), {"ClearAllMarks"}},
        {Control(Source::CheckXPos, ControlEvent::Change), {"ApplyChecksToRecord"}},
        {Control(Source::CheckYPos, ControlEvent::Change), {"ApplyChecksToRecord"}},
        {Control(Source::CheckWidth, ControlEvent::Change), {"ApplyChecksToRecord"}},
        {Control(Source::CheckHeight, ControlEvent::Change), {"ApplyChecksToRecord"}},
        {Control(Source::GadgetList, ControlEvent::LeftClick), {"ShowRecordInChecks"}},
        {Control(Source::GadgetList, ControlEvent::RightClick), {}},
        {Control(Source::GadgetList, ControlEvent::DoubleClick), {}},
        {Control(Source::GadgetList, ControlEvent::Change), {}},
        {Control(Source::GadgetList, ControlEvent::SelectionChanged), {"ShowRecordInChecks"}},
        {Control(Source::ButtonPreview), {"ShowPreview"}},
        {Control(Source::CheckSaveProject, ControlEvent::Change), {}},
        {Control(Source::CheckSaveCommands, ControlEvent::Change), {}},
        {{EventKind::TimerTick}, {}},
        {{EventKind::CloseRequest, Source::InfoWindow}, {}},
        {Control(Source::ButtonSave), {}},  // neither box ticked
    };
    // Each case gets a fresh recorder so runs from one case cannot leak into the next; a failure
    // prints kind and source as integers.
    for (const Case& c : cases) {
        RecordingCommands commands;
        DispatchEvent(c.event, commands);
        EXPECT_EQ(commands.ran, c.ran) << int(c.event.kind) << " " << int(c.event.source);
    }
}

TEST(Dispatch, SaveRunsTwoStepsAndReadsTheSecondBoxOnlyAfterTheFirst) {
    RecordingCommands commands;
    commands.projectBox = true;
    commands.commandsBox = true;
    DispatchEvent(Control(Source::ButtonSave), commands);
    EXPECT_EQ(commands.ran, (QStringList{"SaveProject", "SaveResizeCommands"}));

    // Only the project box is ticked at first; ticking the commands box during SaveProject must
    // still bring SaveResizeCommands, so dispatch reads that box only after the first step.
    RecordingCommands late;
    late.projectBox = true;
    late.duringSaveProject = [&] { late.commandsBox = true; };
    DispatchEvent(Control(Source::ButtonSave), late);
    EXPECT_EQ(late.ran, (QStringList{"SaveProject", "SaveResizeCommands"}));

    // With the project box unticked, SaveProject is skipped and only the commands are saved.
    RecordingCommands onlyCommands;
    onlyCommands.commandsBox = true;
    DispatchEvent(Control(Source::ButtonSave), onlyCommands);
    EXPECT_EQ(onlyCommands.ran, QStringList{"SaveResizeCommands"});
}

TEST(EventRouter, TicksRunTheEnablingRuleFirstAndEventsWaitForTheRunningOperation) {
    RecordingCommands commands;
    EventRouter router(commands);
    router.deliver({EventKind::TimerTick});
    EXPECT_EQ(commands.ran, QStringList{"UpdateControlStates"});

    // An operation whose dialog lets more events arrive: they follow it, in order,
    // and the pile of ticks behind it shrinks to one.
    commands.ran.clear();
    commands.projectBox = true;
    // The hook clears itself so that it fires only for this one SaveProject.
    commands.duringSaveProject = [&] {
        router.deliver({EventKind::TimerTick});
        router.deliver({EventKind::TimerTick});
        router.deliver(Control(Source::ButtonXY));
        router.deliver({EventKind::TimerTick});
        commands.duringSaveProject = nullptr;
    };
    router.deliver(Menu(1));
    // The two ticks before ButtonXY yield one UpdateControlStates, then SetXYDynamic runs, then
    // the tick that came after it.
    EXPECT_EQ(commands.ran, (QStringList{"SaveProject", "UpdateControlStates", "SetXYDynamic", "UpdateControlStates"}));
}

TEST(EventRouter, WhileSwallowingOnlyACloseRequestCountsAndIsUsedUp) {
    RecordingCommands commands;
    EventRouter router(commands);
    int closes = 0;
    router.swallowEvents([&] { ++closes; });
    router.deliver({EventKind::TimerTick});
    router.deliver(Control(Source::ButtonImportForm));
    router.deliver({EventKind::SizeChanged, Source::MainWindow});
    router.deliver({EventKind::CloseRequest, Source::MainWindow});
    // The tick, button and resize were dropped without running anything; only the close request
    // reached the callback.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(commands.ran.isEmpty());
    router.stopSwallowing();
    router.deliver({EventKind::CloseRequest, Source::MainWindow});
    // The earlier close was used up, not queued, so only this one reaches ConfirmQuit.
    EXPECT_EQ(commands.ran, QStringList{"ConfirmQuit"});

    router.stopForGood();
    router.deliver(Control(Source::ButtonQuit));
    // After stopForGood the Quit button runs nothing, so ran keeps its single entry.
    EXPECT_EQ(commands.ran.size(), 1);
}

} // namespace
} // namespace dw
