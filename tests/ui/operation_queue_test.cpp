#include "ui/operation_queue.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace dw {
namespace {

// Operations asked for from inside a running one (as a click reaches the tool
// from a dialog's loop) wait for it and follow in the order they came.
TEST(OperationQueue, WhatComesWhileOneRunsFollowsInOrder) {
    OperationQueue queue;
    QStringList ran;
    queue.run([&] {
        ran << "first begins";
        queue.run([&] {
            ran << "second";
            queue.run([&] { ran << "fourth"; });
        });
        queue.run([&] { ran << "third"; });
        ran << "first ends";
    });
    EXPECT_EQ(ran, (QStringList{"first begins", "first ends", "second", "third", "fourth"}));
    queue.run([&] { ran << "later"; });
    EXPECT_EQ(ran.last(), "later");
}

// While the info window is open nothing the main window asks for runs, then
// or afterwards; once it is closed the tool answers again.
TEST(OperationQueue, WhileDroppingNothingIsKeptForLater) {
    OperationQueue queue;
    QStringList ran;
    queue.run([&] {
        queue.setDropping(true);
        queue.run([&] { ran << "dropped"; });
        queue.setDropping(false);
        ran << "info closed";
    });
    queue.setDropping(true);
    queue.run([&] { ran << "dropped too"; });
    queue.setDropping(false);
    queue.run([&] { ran << "answered"; });
    EXPECT_EQ(ran, (QStringList{"info closed", "answered"}));
}

// A result of work done aside was asked for before the info window opened:
// it waits for the window to close instead of being dropped, and follows in
// order with what else waits.
TEST(OperationQueue, ResultsAreKeptWhileDroppingAndFollowInOrder) {
    OperationQueue queue;
    QStringList ran;
    queue.run([&] {
        queue.runResult([&] { ran << "result before"; });
        queue.setDropping(true);
        queue.run([&] { ran << "dropped"; });
        queue.runResult([&] { ran << "result while open"; });
        ran << "info closed";
        queue.setDropping(false);
    });
    queue.setDropping(true);
    queue.runResult([&] { ran << "result while nothing runs"; });
    EXPECT_EQ(ran, (QStringList{"info closed", "result before", "result while open", "result while nothing runs"}));
}

TEST(OperationQueue, AfterTheEndNothingRuns) {
    OperationQueue queue;
    QStringList ran;
    queue.run([&] {
        queue.run([&] { ran << "waiting"; });
        queue.runResult([&] { ran << "result waiting"; });
        queue.stopForGood();
        ran << "ending";
    });
    queue.run([&] { ran << "after"; });
    queue.runResult([&] { ran << "result after"; });
    EXPECT_EQ(ran, QStringList{"ending"});
}

} // namespace
} // namespace dw
