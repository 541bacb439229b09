/*
 * Opens the About box through its menu command and checks what it shows, where it stands and how
 * it can be closed. The checks run in the Hooks().onModal callback while the box is up, so the
 * callback has to close the box before Choose can return to the test body. Where a test must know
 * that the box really opened, a local variable set in the callback tells it.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <functional>

#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/FrameWindow.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "support/qt/UserInput.h"
#include "support/qt/WindowTest.h"

namespace {

using AboutBox = WindowTest;

TEST_F(AboutBox, OpensCentredOnTheScreenWithTheVersion) {
    bool seen = false;
    Hooks().onModal = [&](fw::Dialog& about) {
        seen = true;
        EXPECT_EQ(about.Layout().id, res::kIdAboutBox);
        QWidget& box = *about.Widget();
        EXPECT_EQ(box.windowTitle(), "MORVANE のバージョン情報");
        EXPECT_EQ(about.Item<fw::Static>(res::about::kVersion).GetText(),
                  "Morvane for Win16 ver.1.01");
        const QRect screen = box.screen()->geometry();
        const QRect outer = box.frameGeometry();
        // Half of what the box leaves free on the screen: a box 400 wide on a screen 1024 wide
        // must start at 312. The sums take the screen to begin at 0,0.
        EXPECT_EQ(outer.left(), (screen.width() - outer.width()) / 2);
        EXPECT_EQ(outer.top(), (screen.height() - outer.height()) / 2);
        EXPECT_TRUE(about.Item<fw::Button>(1).HasFocus());
        EXPECT_EQ(box.palette().color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_TRUE(box.isModal());
        Screenshot("about_box");
        about.PressOk();
    };
    ASSERT_TRUE(Choose(res::kIdAppAbout));
    EXPECT_TRUE(seen);
    EXPECT_EQ(Hooks().unansweredModals, 0);
}

TEST_F(AboutBox, ShowsTheSentenceAndTheIcon) {
    Hooks().onModal = [&](fw::Dialog& about) {
        bool sentence = false;
        bool icon = false;
        // The sentence and the icon may sit in different labels, so both flags gather over the
        // whole list; a label without a picture gives a null pixmap.
        for (const QLabel* label : about.Widget()->findChildren<QLabel*>()) {
            sentence |= label->text().startsWith(QString::fromUtf8("このプログラムは"));
            icon |= !label->pixmap().isNull();
        }
        EXPECT_TRUE(sentence);
        EXPECT_TRUE(icon);
        about.PressOk();
    };
    ASSERT_TRUE(Choose(res::kIdAppAbout));
}

struct Closing {
    const char* name;
    std::function<void(fw::Dialog&)> close;
};

TEST_F(AboutBox, EnterEscAndTheCloseBoxCloseItAndTheMainWindowIsUnchanged) {
    const Closing closings[] = {
        {"Enter", [](fw::Dialog& d) { user::Key(*d.Widget()->focusWidget(), Qt::Key_Return); }},
        {"Escape", [](fw::Dialog& d) { user::Key(*d.Widget()->focusWidget(), Qt::Key_Escape); }},
        {"CloseBox", [](fw::Dialog& d) { d.Widget()->close(); }},
        {"OkButton", [](fw::Dialog& d) { d.Item<fw::Button>(1).Click(); }},
    };
    const QRect before = Frame().Widget()->geometry();
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that it starts as null for each way of closing. It is
        // compared afterwards but not followed, as the box is closed by then.
        fw::Dialog* open = nullptr;
        Hooks().onModal = [&](fw::Dialog& about) {
            open = &about;
            c.close(about);
            EXPECT_FALSE(about.IsOpen());
        };
        ASSERT_TRUE(Choose(res::kIdAppAbout));
        EXPECT_NE(open, nullptr);
        EXPECT_EQ(fw::Dialog::TopModal(), nullptr);
        EXPECT_EQ(Hooks().unansweredModals, 0);
        EXPECT_TRUE(Frame().Widget()->isVisible());
        EXPECT_EQ(Frame().Widget()->geometry(), before);
        EXPECT_TRUE(Hooks().messages.empty());
    }
}

}  // namespace
