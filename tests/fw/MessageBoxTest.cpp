/*
 * Checks message boxes, beeps and the hooks that record them. While a ScopedHooks object is alive,
 * MessageBox and Beep leave their traces in it and return without waiting for a user, and the
 * tests read those records afterwards. Hooks can nest, with the innermost one receiving the calls.
 */
#include "fw/MessageBox.h"

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "fw/Application.h"
#include "fw/TestHooks.h"
#include "support/TempDir.h"

namespace {

// An application that gives its title and nothing else.
class TitledApp : public fw::Application {
public:
    explicit TitledApp(ProgramPaths paths) : Application(std::move(paths), "Morvane for Windows") {}
    bool InitInstance() override { return false; }
};

TEST(MessageBox, IsRecordedWithTheApplicationTitleAndReturnsAtOnce) {
    TempDir temp;
    ProgramPaths paths;
    paths.programFile = temp / "morvane";
    paths.windowsDir = temp.Path();
    // The application is never passed to MessageBox. Its existence is enough to supply the default
    // caption, so it must be constructed before the first message.
    const TitledApp app(paths);
    fw::test::ScopedHooks hooks;
    fw::MessageBox(nullptr, "Error!!");
    fw::MessageBox(nullptr, "ヘルプの起動に失敗しました。", MessageIcon::Exclamation);
    fw::MessageBox(nullptr, "stop", MessageIcon::Stop, "Other caption");
    // The lines below index the vector, so a wrong count has to end the test here.
    ASSERT_EQ(hooks->messages.size(), 3u);
    EXPECT_EQ(hooks->messages[0].text, "Error!!");
    EXPECT_EQ(hooks->messages[0].caption, "Morvane for Windows");
    EXPECT_EQ(hooks->messages[0].icon, MessageIcon::None);
    // A message without an owner is recorded with template 0.
    EXPECT_EQ(hooks->messages[0].ownerTemplate, 0);
    EXPECT_EQ(hooks->messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(hooks->messages[2].caption, "Other caption");
    EXPECT_EQ(hooks->messages[2].icon, MessageIcon::Stop);
}

TEST(MessageBox, ADialogsMessageNamesItsOwner) {
    fw::test::ScopedHooks hooks;
    TestDialog dialog;
    hooks->onModal = [&](fw::Dialog& open) {
        fw::MessageBox(&open, "追加するものが入力されていませんけど・・・");
        // The message is raised while the dialog is open, so the record can carry its template id.
        // PressOk then ends the dialog.
        open.PressOk();
    };
    dialog.DoModal();
    ASSERT_EQ(hooks->messages.size(), 1u);
    EXPECT_EQ(hooks->messages[0].ownerTemplate, TestDialog::kTemplateId);
}

TEST(Beep, IsCounted) {
    fw::test::ScopedHooks hooks;
    fw::Beep();
    fw::Beep();
    EXPECT_EQ(hooks->beeps, 2);
}

TEST(TestHooks, NestedHooksRecordApartAndTheOuterOnesComeBack) {
    // Outside any ScopedHooks there is no current record, which also shows that earlier tests left
    // none behind.
    EXPECT_EQ(fw::test::Current(), nullptr);
    fw::test::ScopedHooks outer;
    {
        fw::test::ScopedHooks inner;
        EXPECT_EQ(fw::test::Current(), &*inner);
        fw::Beep();
        EXPECT_EQ(inner->beeps, 1);
    }
    EXPECT_EQ(fw::test::Current(), &*outer);
    EXPECT_EQ(outer->beeps, 0);
}

}  // namespace
