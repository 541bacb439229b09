#pragma once

#include "fw/Application.h"
#include "fw/CommandTarget.h"
#include "platform/ProgramPaths.h"

// The application: one copy at a time, one document in a fixed-size main window that shows the
// selection form.
class CMorvaneApp : public fw::Mapped<CMorvaneApp, fw::Application> {
public:
    explicit CMorvaneApp(ProgramPaths paths);

    // The window face of the program: creates the Qt application, starts and runs the program.
    static int RunProcess(int argc, char** argv, const ProgramPaths& paths);

    bool InitInstance() override;

private:
    friend Mapped;
    static const fw::NotifyMap<CMorvaneApp> kNotifications;

    void OnAppAbout();
    void OnDecide();
    void OnDecisionReport();
    void OnLearnedWords();
};
