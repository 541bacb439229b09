#include "ui/CMorvaneApp.h"

#include <memory>

#include "platform/TerminalNotice.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "ui/CAboutDlg.h"
#include "ui/CDecideDlg.h"
#include "ui/CDecisionReportDlg.h"
#include "ui/CMainFrame.h"
#include "ui/CMorvaneDoc.h"
#include "ui/CMorvaneView.h"

const fw::NotifyMap<CMorvaneApp> CMorvaneApp::kNotifications = {
    {res::kIdAppAbout, fw::Notify::Command, &CMorvaneApp::OnAppAbout},
    {res::kIdDecideCommand, fw::Notify::Command, &CMorvaneApp::OnDecide},
    {res::kIdDecisionReportCommand, fw::Notify::Command, &CMorvaneApp::OnDecisionReport},
};

CMorvaneApp::CMorvaneApp(ProgramPaths paths) : Mapped(std::move(paths), strings::kAppTitle) {}

int CMorvaneApp::RunProcess(int argc, char** argv, const ProgramPaths& paths) {
    return fw::Application::RunProcess(argc, argv,
                                       [&paths] { return std::make_unique<CMorvaneApp>(paths); });
}

bool CMorvaneApp::InitInstance() {
    // A second copy ends at once, without a window or a word; only a terminal it was started
    // from hears why.
    if (HasPreviousInstance()) {
        TellTerminal("morvane: another copy is already running; this one ends\n");
        return false;
    }
    SetDialogColours();
    LoadStdProfileSettings();
    AddDocTemplate({
        {strings::kAppTitle, res::MainMenu(), res::MainAccelerators(), res::kIconPath},
        strings::kDocumentName,
        [] { return std::make_unique<CMorvaneDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CMorvaneView>(); },
    });
    // The command line is ignored.
    return OnFileNew();
}

void CMorvaneApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CMorvaneApp::OnDecide() {
    CDecideDlg dlg;
    dlg.DoModal();
}

void CMorvaneApp::OnDecisionReport() {
    CDecisionReportDlg::ShowLast();
}
