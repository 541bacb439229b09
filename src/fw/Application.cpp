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
#include "fw/HelpViewer.h"
#include "fw/MessageBox.h"
#include "fw/QtTranslation.h"
#include "platform/DriveMap.h"
#include "platform/InstanceLock.h"
#include "res/Strings.h"

namespace fw {
namespace {

// A display server, or a platform plugin chosen by hand (offscreen, for instance).
bool HasScreen() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

Application*& Current() {
    static Application* app = nullptr;
    return app;
}

}  // namespace

Application::Application(ProgramPaths paths, std::string title)
    : paths_(std::move(paths)),
      title_(std::move(title)),
      settings_(paths_.SettingsFile()),
      dos_(DriveMap::FromEntries(settings_.ReadSection("Drives"))),
      help_(std::make_unique<HelpViewer>()) {
    if (Current() != nullptr)
        throw std::logic_error("a second application object");
    Current() = this;
    if (qApp != nullptr) {
        QApplication::setFont(SystemFont());
        qtTexts_ = std::make_unique<QtTranslation>();
    }
}

Application::~Application() {
    view_.reset();
    frame_.reset();
    document_.reset();
    Current() = nullptr;
}

Application* Application::Instance() {
    return Current();
}

int Application::RunProcess(int argc, char** argv,
                            const std::function<std::unique_ptr<Application>()>& create) {
    // Qt aborts with a long plugin report when there is no screen; say what to do instead.
    if (!HasScreen()) {
        std::fputs(
            "morvane: no display to open the window on (DISPLAY is not set).\n"
            "Use 'morvane --convert' to convert files without a window.\n",
            stderr);
        return 1;
    }
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morvane"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.morvane.Morvane"));
    // The program ends when its main window closes, not when some other window does.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<Application> app = create();
    return app->Main();
}

int Application::Main() {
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
    if (recentFilesLoaded_)
        recentFiles_.Save(settings_);
    return 0;
}

bool Application::HasPreviousInstance() {
    instanceLock_ = std::make_unique<InstanceLock>(InstanceLock::DefaultPath("morvane"));
    return !instanceLock_->Acquired();
}

void Application::SetDialogColours() {
    fw::SetDialogColours(QColor(192, 192, 192), QColor(0, 0, 0));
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
    if (document_ != nullptr && frame_ != nullptr && frame_->LoadFrame(template_.frame)) {
        view_ = template_.createView();
        if (view_ != nullptr) {
            view_->Attach(*frame_, *document_);
            document_->SetTitle(template_.documentName);
            if (document_->OnNewDocument()) {
                view_->OnInitialUpdate();
                frame_->Show();
                return true;
            }
        }
    }
    view_.reset();
    frame_.reset();
    document_.reset();
    MessageBox(nullptr, strings::kNoEmptyDocument, MessageIcon::Exclamation);
    return false;
}

bool Application::OnNotify(int id, Notify event) {
    if (event != Notify::Command)
        return false;
    if (id == kIdAppExit) {
        OnAppExit();
        return true;
    }
    if (id == kIdHelpIndex) {
        OnHelpIndex();
        return true;
    }
    if (id >= kIdFileMru1 && id < kIdFileMru1 + RecentFileList::kSize) {
        OnOpenRecentFile(id - kIdFileMru1);
        return true;
    }
    return false;
}

bool Application::HasHandler(int id, Notify event) const {
    return event == Notify::Command &&
           (id == kIdAppExit || id == kIdHelpIndex ||
            (id >= kIdFileMru1 && id < kIdFileMru1 + RecentFileList::kSize));
}

void Application::OnAppExit() {
    if (frame_ != nullptr)
        frame_->Close();
}

void Application::OnHelpIndex() {
    QWidget* owner = frame_ != nullptr ? frame_->Widget() : nullptr;
    if (!help_->ShowIndex(paths_.HelpFile(), owner))
        MessageBox(nullptr, strings::kHelpFailed, MessageIcon::Exclamation);
}

void Application::OnOpenRecentFile(int index) {
    // A copy: opening reorders the list.
    const std::string path = recentFiles_.Entry(index);
    if (!path.empty())
        OpenDocumentFile(path);
}

bool Application::OpenDocumentFile(const std::string& hostPath) {
    if (document_ == nullptr || !document_->OnOpenDocument(hostPath))
        return false;
    document_->SetPathName(hostPath);
    if (view_ != nullptr)
        view_->OnInitialUpdate();
    return true;
}

void Application::SetBusy(bool busy) {
    busy_ = busy;
    if (!busy_ && closePending_) {
        closePending_ = false;
        if (frame_ != nullptr)
            frame_->Close();
    }
}

bool Application::MayCloseMainWindow() {
    if (busy_) {
        closePending_ = true;
        return false;
    }
    return true;
}

void Application::OnMainWindowClosed() {
    if (running_)
        QCoreApplication::quit();
}

}  // namespace fw
