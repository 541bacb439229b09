/*
 * Starts the windowed program and answers its application-wide menu commands. RunProcess hands the
 * framework a factory for the application object, whose constructor sets the framework's texts.
 * InitInstance then turns away a second copy, registers the one document template and opens an
 * empty document in it. The command handlers each open a dialog or pass on to a dialog's own
 * static entry.
 */
#include "ui/CMorvaneApp.h"

#include <memory>

#include "platform/TerminalNotice.h"
#include "platform/Translation.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "ui/CAboutDlg.h"
#include "ui/CDecideDlg.h"
#include "ui/CDecisionReportDlg.h"
#include "ui/CLearnedWordsDlg.h"
#include "ui/CMainFrame.h"
#include "ui/CMorvaneDoc.h"
#include "ui/CMorvaneView.h"
#include "ui/ProgramTexts.h"

// The options command is not here: CMorvaneView has it in its own map.
const fw::NotifyMap<CMorvaneApp> CMorvaneApp::kNotifications = {
    {res::kIdAppAbout, fw::Notify::Command, &CMorvaneApp::OnAppAbout},
    {res::kIdDecideCommand, fw::Notify::Command, &CMorvaneApp::OnDecide},
    {res::kIdDecisionReportCommand, fw::Notify::Command, &CMorvaneApp::OnDecisionReport},
    {res::kIdLearnedWordsCommand, fw::Notify::Command, &CMorvaneApp::OnLearnedWords},
};

namespace {

// Used both to identify the process and to look for a running copy, so the two stay in step.
constexpr const char* kProgramName = "morvane";

}  // namespace

CMorvaneApp::CMorvaneApp(ProgramPaths paths) : Mapped(std::move(paths), strings::kAppTitle) {
    fw::SetTexts(ProgramTexts());
}

int CMorvaneApp::RunProcess(int argc, char** argv, const ProgramPaths& paths) {
    const fw::ProcessIdentity identity{
        kProgramName, "io.github.morvane.Morvane",
        std::string("morvane: ") +
            translation::Tr("no display to open the window on (DISPLAY is not set).") + "\n" +
            translation::Tr("Use 'morvane --convert' to convert files without a window.") + "\n"};
    // The factory holds the paths by reference, so they must live until it has been called; the
    // application object gets its own copy.
    return fw::Application::RunProcess(argc, argv, identity,
                                       [&paths] { return std::make_unique<CMorvaneApp>(paths); });
}

bool CMorvaneApp::InitInstance() {
    // A second copy ends at once, without a window or a word; only a terminal it was started
    // from hears why.
    if (HasPreviousInstance(kProgramName)) {
        TellTerminal(std::string("morvane: ") +
                     translation::Tr("another copy is already running; this one ends") + "\n");
        return false;
    }
    SetDialogColours({192, 192, 192}, {0, 0, 0});
    LoadStdProfileSettings();
    // This has to come before OnFileNew, which needs a template to make the document, frame and
    // view from. The three factories are what tie those classes together.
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

void CMorvaneApp::OnLearnedWords() {
    CLearnedWordsDlg::ShowForForm();
}
