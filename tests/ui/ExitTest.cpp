/*
 * Checks that the exit command closes the main window at once when the application is idle, and
 * that a close asked for while it is busy is put off until it stops being busy.
 */
#include <gtest/gtest.h>

#include <QMainWindow>

#include "fw/FrameWindow.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

constexpr int kExit = 57665;

using Exit = WindowTest;

TEST_F(Exit, ClosesTheMainWindowWithoutAsking) {
    ASSERT_TRUE(Choose(kExit));
    EXPECT_FALSE(Frame().Widget()->isVisible());
    EXPECT_TRUE(Hooks().messages.empty());
}

TEST_F(Exit, WaitsForTheEndOfARun) {
    App().SetBusy(fw::Busy::Yes);
    ASSERT_TRUE(Choose(kExit));
    EXPECT_TRUE(Frame().Widget()->isVisible());
    // A second request while one is already waiting must not get through either.
    Frame().Widget()->close();
    EXPECT_TRUE(Frame().Widget()->isVisible());
    Screenshot("main_window_busy");
    App().SetBusy(fw::Busy::No);
    EXPECT_FALSE(Frame().Widget()->isVisible());
}

TEST_F(Exit, EndOfARunWithoutACloseKeepsTheWindow) {
    App().SetBusy(fw::Busy::Yes);
    App().SetBusy(fw::Busy::No);
    EXPECT_TRUE(Frame().Widget()->isVisible());
}

}  // namespace
