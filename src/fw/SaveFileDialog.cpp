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

std::optional<std::string> AskSaveFileName(const std::string& proposal) {
    if (test::Hooks* hooks = test::Current()) {
        hooks->saveDialogProposals.push_back(proposal);
        return std::exchange(hooks->saveFileName, std::nullopt);
    }
    const Application* app = Application::Instance();
    QWidget* owner =
        app != nullptr && app->MainWindow() != nullptr ? app->MainWindow()->Widget() : nullptr;
    const QString chosen = QFileDialog::getSaveFileName(
        owner, ToQt(strings::kSaveAsTitle), ToQt(proposal), ToQt(strings::kAllFilesFilter));
    if (chosen.isEmpty())
        return std::nullopt;
    return FromQt(chosen);
}

}  // namespace fw
