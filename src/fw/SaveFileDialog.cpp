#include "fw/SaveFileDialog.h"

#include <QFileDialog>
#include <QMainWindow>
#include <utility>

#include "fw/Application.h"
#include "fw/FrameWindow.h"
#include "fw/QtText.h"
#include "fw/TestHooks.h"
#include "res/Strings.h"

namespace fw {

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* owner, const std::string& proposal) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQt(strings::kSaveAsTitle), ToQt(proposal));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt takes a type's patterns from its last parentheses and shows the text before them
    // when details are hidden: the type reads "すべてのﾌｧｲﾙ (*.*)" but lists by "*", as "*.*"
    // alone would hide the names without a dot. A native dialog would show its own texts.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(ToQt(strings::kAllFilesFilter) + QStringLiteral(" (*)"));
    return dialog;
}

std::optional<std::string> AskSaveFileName(const std::string& proposal) {
    if (test::Hooks* hooks = test::Current()) {
        hooks->saveDialogProposals.push_back(proposal);
        return std::exchange(hooks->saveFileName, std::nullopt);
    }
    const Application* app = Application::Instance();
    QWidget* owner =
        app != nullptr && app->MainWindow() != nullptr ? app->MainWindow()->Widget() : nullptr;
    const std::unique_ptr<QFileDialog> dialog = MakeSaveFileDialog(owner, proposal);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog->selectedFiles().constFirst());
}

}  // namespace fw
