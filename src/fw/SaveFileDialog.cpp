#include "fw/SaveFileDialog.h"

#include <QFileDialog>
#include <utility>

#include "fw/FrameworkTexts.h"
#include "fw/QtText.h"
#include "fw/TestHooks.h"
#include "fw/WindowOwner.h"

namespace fw {

std::optional<std::string> AskSaveFileName(const std::string& proposal) {
    if (test::Hooks* hooks = test::Current()) {
        hooks->saveDialogProposals.push_back(proposal);
        return std::exchange(hooks->saveFileName, std::nullopt);
    }
    const QString chosen = QFileDialog::getSaveFileName(
        DefaultOwner(), ToQt(Texts().saveAsTitle), ToQt(proposal), ToQt(Texts().allFilesFilter));
    if (chosen.isEmpty())
        return std::nullopt;
    return FromQt(chosen);
}

}  // namespace fw
