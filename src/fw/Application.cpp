/*
 * Carries the program from process start to exit and owns its one document, frame and form.
 * RunProcess checks for a screen, sets up Qt, builds the application object through `create` and
 * hands it to Main, which calls InitInstance, then Run. A derived class must register its
 * DocTemplate before OnFileNew, which builds the three objects that the commands and
 * OpenDocumentFile then work on. A close asked for during a busy run is remembered and carried out
 * when the run ends.
 */
#include "fw/Application.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "fw/DialogColours.h"
#include "fw/DialogFont.h"
#include "fw/Document.h"
#include "fw/FormView.h"
#include "fw/FrameworkTexts.h"
#include "fw/HelpViewer.h"
#include "fw/MessageBox.h"
#include "fw/PlatformChoice.h"
#include "fw/QtTranslation.h"
#include "fw/RecentFileMenu.h"
#include "platform/DriveMap.h"
#include "platform/InstanceLock.h"

namespace fw {
namespace {

// A display server, or a platform plugin chosen by hand (offscreen, for instance).
bool HasScreen() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as missing.
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

// Returns a reference, so that the constructor and destructor can set the pointer that Instance
// hands out.
Application*& Current() {
    static Application* app = nullptr;
    return app;
}

}  // namespace

// The rows below are written out by hand, one per index; a longer list would have commands without
// a handler.
static_assert(RecentFileList::kSize == 4, "one row per recent file");
const NotifyMap<Application> Application::kNotifications = {
    {kIdAppExit, Notify::Command, &Application::OnAppExit},
    {kIdHelpIndex, Notify::Command, &Application::OnHelpIndex},
    {RecentFileMenu::kFirstCommand, Notify::Command, &Application::OnRecentFile<0>},
    {RecentFileMenu::kFirstCommand + 1, Notify::Command, &Application::OnRecentFile<1>},
    {RecentFileMenu::kFirstCommand + 2, Notify::Command, &Application::OnRecentFile<2>},
    {RecentFileMenu::kFirstCommand + 3, Notify::Command, &Application::OnRecentFile<3>},
};

// Members are initialised in the order the header declares them: settings_ needs paths_, and dos_
// needs settings_.
Application::Application(ProgramPaths paths, std::string title)
    : paths_(std::move(paths)),
      title_(std::move(title)),
      settings_(paths_.SettingsFile()),
      dos_(DriveMap::FromEntries(settings_.ReadSection(keys::kDrives))),
      help_(std::make_unique<HelpViewer>()) {
    // A throw from here skips the destructor, so the pointer to the first object stays in place.
    if (Current() != nullptr)
        throw std::logic_error("a second application object");
    Current() = this;
    if (qApp != nullptr) {
        QApplication::setFont(SystemFont());
        qtTexts_ = std::make_unique<QtTranslation>();
    }
}

Application::~Application() {
    // The form goes before the frame and document it was attached to, and all three go while
    // Instance still returns this object.
    view_.reset();
    frame_.reset();
    document_.reset();
    Current() = nullptr;
}

Application* Application::Instance() {
    return Current();
}

int Application::RunProcess(int argc, char** argv, const ProcessIdentity& identity,
                            const std::function<std::unique_ptr<Application>()>& create) {
    // Qt aborts with a long plugin report when there is no screen; say what to do instead.
    if (!HasScreen()) {
        std::fputs(identity.noScreenText.c_str(), stderr);
        return 1;
    }
    const PlatformChoice platform =
        PlatformChoice::For(ScreenEnvironment::FromProcess(), identity.name);
    std::fputs(platform.notice.c_str(), stderr);
    if (platform.start == PlatformChoice::Start::No)
        return 1;
    // Qt reads this variable when the QApplication is constructed, so it has to be set before
    // that.
    if (!platform.platform.empty())
        ::setenv("QT_QPA_PLATFORM", platform.platform.c_str(), 1);
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(identity.name));
    QApplication::setDesktopFileName(QString::fromStdString(identity.desktopEntry));
    // The program ends when its main window closes, not when some other window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared after `qt`, so it is destroyed first, and its widgets go while the QApplication
    // still exists.
    const std::unique_ptr<Application> app = create();
    return app->Main();
}

int Application::Main() {
    // A refused start still passes through ExitInstance and gives exit status 0.
    if (!InitInstance())
        return ExitInstance();
    return Run();
}

int Application::Run() {
    running_ = true;
    const int status = QApplication::exec();
    running_ = false;
    ExitInstance();
    return status;
}

int Application::ExitInstance() {
    // A list that was never loaded does not reflect the settings, so it is not written over them.
    if (recentFilesLoaded_)
        recentFiles_.Save(settings_);
    return 0;
}

bool Application::HasPreviousInstance(const std::string& programName) {
    // Kept in a member, so that the lock object lives as long as the application.
    instanceLock_ =
        std::make_unique<InstanceLock>(InstanceLock::DefaultPath(programName, paths_.windowsDir));
    return !instanceLock_->Acquired();
}

void Application::SetDialogColours(Rgb background, Rgb text) {
    // Without the fw:: the name would find this member function instead of the free one.
    fw::SetDialogColours(QColor(background.red, background.green, background.blue),
                         QColor(text.red, text.green, text.blue));
}

void Application::LoadStdProfileSettings() {
    recentFiles_.Load(settings_);
    recentFilesLoaded_ = true;
}

void Application::AddDocTemplate(DocTemplate docTemplate) {
    template_ = std::move(docTemplate);
}

bool Application::OnFileNew() {
    document_ = template_.createDocument();
    frame_ = template_.createFrame();
    // Each step runs only if the one before succeeded; any failure drops to the clean-up below.
    if (document_ != nullptr && frame_ != nullptr && frame_->LoadFrame(template_.frame)) {
        view_ = template_.createView();
        if (view_ != nullptr) {
            view_->Attach(*frame_, *document_);
            document_->SetTitle(template_.documentName);
            if (document_->OnNewDocument()) {
                // The form is filled before the window appears.
                view_->OnInitialUpdate();
                frame_->Show();
                return true;
            }
        }
    }
    // Half-built objects are released before the message, which therefore has no owner window.
    view_.reset();
    frame_.reset();
    document_.reset();
    MessageBox(nullptr, Texts().noEmptyDocument, MessageIcon::Exclamation);
    return false;
}

void Application::OnAppExit() {
    if (frame_ != nullptr)
        frame_->Close();
}

void Application::OnHelpIndex() {
    QWidget* owner = frame_ != nullptr ? frame_->Widget() : nullptr;
    if (!help_->ShowIndex(paths_.HelpFile(), owner))
        MessageBox(nullptr, Texts().helpFailed, MessageIcon::Exclamation);
}

void Application::OnOpenRecentFile(int index) {
    // A copy: opening reorders the list.
    const std::string path = recentFiles_.Entry(index);
    if (!path.empty())
        OpenDocumentFile(path);
}

bool Application::OpenDocumentFile(const std::string& hostPath) {
    // On failure the path name and the form are left as they were.
    if (document_ == nullptr || !document_->OnOpenDocument(hostPath))
        return false;
    document_->SetPathName(hostPath);
    if (view_ != nullptr)
        view_->OnInitialUpdate();
    return true;
}

void Application::SetBusy(Busy busy) {
    busy_ = busy;
    // Both flags are cleared before Close, because the window asks MayCloseMainWindow again: busy_
    // is No by then, so it is allowed to close.
    if (busy_ == Busy::No && closePending_) {
        closePending_ = false;
        if (frame_ != nullptr)
            frame_->Close();
    }
}

bool Application::MayCloseMainWindow() {
    if (busy_ == Busy::Yes) {
        // Several requests during one run set the same flag and lead to one close.
        closePending_ = true;
        return false;
    }
    return true;
}

void Application::OnMainWindowClosed() {
    // Closing the last window does not end the loop by itself (see RunProcess), so this does, but
    // only while Run is in it.
    if (running_)
        QCoreApplication::quit();
}

}  // namespace fw
