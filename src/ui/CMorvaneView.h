#pragma once

#include <memory>
#include <optional>
#include <string>

#include "conversion/ExceptionWordSet.h"
#include "fw/CommandTarget.h"
#include "fw/FormView.h"
#include "fw/ListBox.h"
#include "run/BatchRun.h"
#include "run/RunHost.h"

class DosNamespace;
class PinnedDecisions;
class SettingsStore;

namespace fw {
class Application;
}

// The selection form: a drive, a folder and a pattern to pick the files, and Start to convert
// them. It is the host of the run and of the output naming: they borrow its folder, pattern,
// status line and word set, and talk to the user through it.
class CMorvaneView : public fw::Mapped<CMorvaneView, fw::FormView>, public RunHost {
public:
    CMorvaneView();

    fw::Static* m_status = nullptr;
    fw::ListBox* m_fileList = nullptr;
    fw::Edit* m_fileNameEdit = nullptr;
    fw::ListBox* m_driveList = nullptr;
    fw::ListBox* m_folderList = nullptr;
    fw::Edit* m_folderEdit = nullptr;
    // The current folder; ends in one backslash whenever the form sets it.
    std::string m_strFolder;
    std::string m_strPattern = "*.*";
    // Filled by the run at Start, emptied at its end.
    ExceptionWordSet m_exceptionWords;

    void OnInitialUpdate() override;

    // Whether a run is in progress: Start was pressed and has not returned yet.
    bool IsRunning() const { return running_; }
    // The run of Start, pinning reviewed decisions when given; nothing, with a beep, while a
    // run is in progress.
    std::optional<RunSummary> Convert(std::shared_ptr<const PinnedDecisions> decisions);

    // RunHost and NamingHost.
    void TakeControls() override;
    void ShowControls() override;
    std::string Folder() const override { return m_strFolder; }
    std::string Pattern() const override { return m_strPattern; }
    void SetStatus(const std::string& text) override;
    ExceptionWordSet& Words() override { return m_exceptionWords; }
    void ShowMessage(const std::string& text, MessageIcon icon) override;
    void Beep() override;
    void PumpOneMessage() override;
    // The status line shows each file; what went wrong is told once the run is over.
    void ReportFile(const FileReport&) override {}
    std::string ReasonWords(const std::error_code& code) const override;
    std::string PathWords(const std::string& hostPath) const override;
    ExistingOutputAnswer AskExistingOutput(const std::string& takenPath,
                                           std::optional<NumberedBecause> notReplaced) override;
    void NoteNumbered(const std::string&, NumberedBecause) override {}

protected:
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    friend Mapped;
    static const fw::NotifyMap<CMorvaneView> kNotifications;

    void OnDblclkFolderList();
    void OnDblclkDriveList();
    void OnChangeFileName();
    void OnDblclkFileList();
    void OnStart();
    void OnOptions();

    void RefillFolderList();
    void RefillFileList();

    SettingsStore& Settings() const;
    const DosNamespace& Dos() const;

    // Marks the form and the application busy for the life of one run, also when it throws.
    class RunScope {
    public:
        RunScope(CMorvaneView& view, fw::Application& app);
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        CMorvaneView& view_;
        fw::Application& app_;
    };

    bool running_ = false;
};
