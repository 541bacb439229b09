/*
 * Starts an application whose frame window refuses to load and checks what the failed start leaves
 * behind. BrokenApp registers one document template and lets OnFileNew build from its factories;
 * the refusal comes back as false from InitInstance, with one message for the user and neither a
 * main window nor an active document.
 */
#include "fw/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fw/Document.h"
#include "fw/FormView.h"
#include "fw/FrameWindow.h"
#include "fw/TestHooks.h"
#include "res/Resources.h"
#include "support/TempDir.h"
#include "ui/ProgramTexts.h"

namespace {

// A frame that cannot be built, as when the platform refuses the window.
class BrokenFrame : public fw::FrameWindow {
public:
    bool LoadFrame(const fw::FrameResources&) override { return false; }
};

class PlainView : public fw::FormView {
public:
    PlainView() : FormView(res::FormTemplate()) {}
};

// An application whose start-up creates its document with a frame that fails.
class BrokenApp : public fw::Application {
public:
    explicit BrokenApp(ProgramPaths paths) : Application(std::move(paths), "Morvane for Windows") {
        // Set in the constructor, so the texts are in place before InitInstance can raise a
        // message.
        fw::SetTexts(ProgramTexts());
    }

    bool InitInstance() override {
        LoadStdProfileSettings();
        AddDocTemplate({
            {"Morvane for Windows", res::MainMenu(), res::MainAccelerators(), res::kIconPath},
            "Morvan",
            [] { return std::make_unique<fw::Document>(); },
            [] { return std::make_unique<BrokenFrame>(); },
            [] { return std::make_unique<PlainView>(); },
        });
        // Needs the template added above; its result becomes the result of the whole start.
        return OnFileNew();
    }
};

TEST(Application, AFrameThatCannotBeCreatedIsReportedAndEndsTheStart) {
    TempDir temp;
    ProgramPaths paths;
    // Both paths lie in the temporary folder, which keeps the start away from the user's own
    // settings.
    paths.programFile = temp / "morvane";
    paths.windowsDir = temp.Path();
    // Created before the application so that messages raised during the start are collected in
    // hooks->messages.
    fw::test::ScopedHooks hooks;
    BrokenApp app(paths);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.MainWindow(), nullptr);
    EXPECT_EQ(app.ActiveDocument(), nullptr);
    ASSERT_EQ(hooks->messages.size(), 1u);
    EXPECT_EQ(hooks->messages[0].text, "空のドキュメント生成に失敗しました。");
    EXPECT_EQ(hooks->messages[0].icon, MessageIcon::Exclamation);
    // The failed start does not unregister the application object.
    EXPECT_EQ(fw::Application::Instance(), &app);
}

}  // namespace
