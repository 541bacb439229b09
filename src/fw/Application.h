#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fw/CommandTarget.h"
#include "platform/ProgramPaths.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsStore.h"

namespace fw {

class Document;
class FormView;
class FrameWindow;

// Creates the document, the frame and the form of a single-document program.
struct DocTemplate {
    std::function<std::unique_ptr<Document>()> createDocument;
    std::function<std::unique_ptr<FrameWindow>()> createFrame;
    std::function<std::unique_ptr<FormView>()> createView;
};

// The framework's application: one per process. Holds the title, the program's paths, the
// settings store, the recent-file list and the single document with its frame and form. Also
// handles the commands that belong to the framework: Exit, the help index and the recent files.
class Application : public CommandTarget {
public:
    static constexpr int kIdAppExit = 57665;
    static constexpr int kIdHelpIndex = 57666;
    static constexpr int kIdFileMru1 = 57616;

    Application(ProgramPaths paths, std::string title);
    ~Application() override;

    static Application* Instance();

    // Start-up: false ends the program at once.
    virtual bool InitInstance() = 0;
    // Runs the message loop until the main window closes, then saves the recent files.
    int Run();
    // InitInstance then Run; returns the exit status.
    int Main();

    const std::string& Title() const { return title_; }
    const ProgramPaths& Paths() const { return paths_; }
    SettingsStore& Settings() { return settings_; }
    RecentFileList& RecentFiles() { return recentFiles_; }

    FrameWindow* MainWindow() const { return frame_.get(); }
    Document* ActiveDocument() const { return document_.get(); }
    FormView* ActiveView() const { return view_.get(); }

    bool OnNotify(int id, Notify event) override;
    bool HasHandler(int id, Notify event) const override;

    // Opens a recent document in place of the current one.
    bool OpenDocumentFile(const std::string& hostPath);

protected:
    void SetDialogColours();
    void LoadStdProfileSettings();
    void AddDocTemplate(DocTemplate docTemplate);
    // Creates document, frame and form, sends the initial update and shows the window.
    bool OnFileNew();

private:
    ProgramPaths paths_;
    std::string title_;
    SettingsStore settings_;
    RecentFileList recentFiles_;
    DocTemplate template_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<FrameWindow> frame_;
    std::unique_ptr<FormView> view_;
};

}  // namespace fw
