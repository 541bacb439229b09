/*
 * Checks the main window as it stands after the start: caption, fixed size, the form inside it,
 * absent bars and colours. The expected form size is worked out from dialog units and the template
 * font, so it follows the font metrics of the machine.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "fw/DialogFont.h"
#include "fw/DialogUnits.h"
#include "fw/FrameWindow.h"
#include "fw/TestHooks.h"
#include "res/Resources.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, OpensWithItsCaptionAndNothingElseToSay) {
    QMainWindow& window = *Frame().Widget();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Morvane for Windows");
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(App().MainWindow(), &Frame());
    Screenshot("main_window");
}

TEST_F(MainWindow, CannotBeResizedOrMaximizedButCanBeMinimized) {
    QMainWindow& window = *Frame().Widget();
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    // Equal limits pin the size: resize() is bounded by them, so asking for 50 pixels more changes
    // nothing.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const QSize before = window.size();
    window.resize(before + QSize(50, 50));
    EXPECT_EQ(window.size(), before);
}

TEST_F(MainWindow, ClientAreaHoldsTheFormExactly) {
    QMainWindow& window = *Frame().Widget();
    const fw::DialogUnits units(fw::TemplateFont("system", 10));
    const QSize form(units.ToPixelsX(281), units.ToPixelsY(213));
    ASSERT_NE(window.centralWidget(), nullptr);
    EXPECT_EQ(window.centralWidget(), View().Widget());
    EXPECT_EQ(window.centralWidget()->size(), form);
    // Both corners are in the window's coordinates, so equality leaves no margin at the right or
    // at the bottom.
    EXPECT_EQ(window.centralWidget()->geometry().bottomRight(), window.rect().bottomRight());
    EXPECT_EQ(window.size(), form + QSize(0, window.menuBar()->height()));
}

TEST_F(MainWindow, HasNoStatusBarAndNoToolbar) {
    QMainWindow& window = *Frame().Widget();
    // findChild looks without side effects, while QMainWindow::statusBar() would create the very
    // bar that must be absent.
    EXPECT_EQ(window.findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(window.findChild<QToolBar*>(), nullptr);
}

TEST_F(MainWindow, FormKeepsTheStandardColours) {
    EXPECT_EQ(View().Widget()->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
}

}  // namespace
