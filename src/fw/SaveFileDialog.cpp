#include "fw/SaveFileDialog.h"

#include <QFileDialog>
#include <utility>

#include "fw/FrameworkTexts.h"
#include "fw/QtText.h"
#include "fw/TestHooks.h"
#include "fw/WindowOwner.h"

namespace fw {

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* owner, const std::string& proposal) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQt(Texts().saveAsTitle), ToQt(proposal));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt takes a type's patterns from its last parentheses and shows the text before them
    // when details are hidden: the type reads "すべてのﾌｧｲﾙ (*.*)" but lists by "*", as "*.*"
    // alone would hide the names without a dot. A native dialog would show its own texts.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(ToQt(Texts().allFilesFilter) + QStringLiteral(" (*)"));
    return dialog;
}

std::optional<std::string> AskSaveFileName(const std::string& proposal) {
    if (test::Hooks* hooks = test::Current()) {
        hooks->saveDialogProposals.push_back(proposal);
        return std::exchange(hooks->saveFileName, std::nullopt);
    }
    const std::unique_ptr<QFileDialog> dialog = MakeSaveFileDialog(DefaultOwner(), proposal);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog->selectedFiles().constFirst());
}

}  // namespace fw
