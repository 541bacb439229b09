#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fw/CommandTarget.h"
#include "fw/FrameWindow.h"
#include "platform/DosNamespace.h"
#include "platform/ProgramPaths.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsStore.h"

class InstanceLock;

namespace fw {

class Document;
class FormView;
class HelpViewer;
class QtTranslation;

// Whether the program is in the middle of work that pumps messages, such as a conversion run.
enum class Busy { No, Yes };

// What the process shows of the program before its application object exists: its name, the
// name of its desktop entry, and what it says when there is no screen to open the window on.
struct ProcessIdentity {
    std::string name;
    std::string desktopEntry;
    std::string noScreenText;
};

struct Rgb {
    int red, green, blue;
};

// Creates the document, the frame and the form of a single-document program.
struct DocTemplate {
    FrameResources frame;
    std::string documentName;  // the title of a new document
    std::function<std::unique_ptr<Document>()> createDocument;
    std::function<std::unique_ptr<FrameWindow>()> createFrame;
    std::function<std::unique_ptr<FormView>()> createView;
};

// The framework's application: one per process. Holds the title, the program's paths, the
// settings store, the DOS view of the drives, the recent-file list and the single document with
// its frame and form. Also handles the commands that belong to the framework: Exit, the help
// index and the recent files.
class Application : public Mapped<Application, CommandTarget> {
public:
    static constexpr int kIdAppExit = 57665;
    static constexpr int kIdHelpIndex = 57666;

    Application(ProgramPaths paths, std::string title);
    ~Application() override;

    static Application* Instance();

    // Creates the Qt application for a process, then the program's application object, and
    // runs it (Main); returns the exit status.
    static int RunProcess(int argc, char** argv, const ProcessIdentity& identity,
                          const std::function<std::unique_ptr<Application>()>& create);

    // Start-up: false ends the program at once.
    virtual bool InitInstance() = 0;
    // Runs the message loop until the main window closes, then ends the instance.
    int Run();
    // InitInstance then Run; returns the exit status.
    int Main();
    // The end of the program: writes the recent-file list back if it was loaded; returns the
    // exit status.
    int ExitInstance();

    const std::string& Title() const { return title_; }
    const ProgramPaths& Paths() const { return paths_; }
    SettingsStore& Settings() { return settings_; }
    RecentFileList& RecentFiles() { return recentFiles_; }
    const RecentFileList& RecentFiles() const { return recentFiles_; }
    // The drives of the settings' Drives section (C: is the host root unless it says
    // otherwise), read once at start-up.
    const DosNamespace& Dos() const { return dos_; }

    FrameWindow* MainWindow() const { return frame_.get(); }
    Document* ActiveDocument() const { return document_.get(); }
    FormView* ActiveView() const { return view_.get(); }
    HelpViewer& Help() { return *help_; }

    // Opens a recent document in place of the current one.
    bool OpenDocumentFile(const std::string& hostPath);

    // While busy (a conversion run that pumps messages) closing the main window is put off
    // until the run ends: SetBusy(Busy::No) then closes it.
    void SetBusy(Busy busy);
    bool IsBusy() const { return busy_ == Busy::Yes; }
    // The main window asks before it closes, and tells when it has.
    bool MayCloseMainWindow();
    void OnMainWindowClosed();

protected:
    // Whether another copy of the program runs; this copy holds the lock from now on.
    bool HasPreviousInstance(const std::string& programName);
    void SetDialogColours(Rgb background, Rgb text);
    void LoadStdProfileSettings();
    void AddDocTemplate(DocTemplate docTemplate);
    // Creates document, frame and form, sends the initial update and shows the window.
    bool OnFileNew();

private:
    friend Mapped;
    static const NotifyMap<Application> kNotifications;

    void OnAppExit();
    void OnHelpIndex();
    template <int Index>
    void OnRecentFile() {
        OnOpenRecentFile(Index);
    }
    void OnOpenRecentFile(int index);

    std::unique_ptr<QtTranslation> qtTexts_;
    ProgramPaths paths_;
    std::string title_;
    SettingsStore settings_;
    DosNamespace dos_;
    RecentFileList recentFiles_;
    bool recentFilesLoaded_ = false;
    std::unique_ptr<InstanceLock> instanceLock_;
    std::unique_ptr<HelpViewer> help_;
    DocTemplate template_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<FrameWindow> frame_;
    std::unique_ptr<FormView> view_;
    bool running_ = false;
    Busy busy_ = Busy::No;
    bool closePending_ = false;
};

}  // namespace fw
