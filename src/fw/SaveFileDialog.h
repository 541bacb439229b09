#pragma once

#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace fw {

// The platform's save dialog, titled "名前を付けて保存", with the single type "すべてのﾌｧｲﾙ (*.*)";
// it asks before overwriting an existing file. `proposal` is the name or path first shown.
// Returns the chosen host path, or nothing for Cancel.
std::optional<std::string> AskSaveFileName(const std::string& proposal);

// The dialog AskSaveFileName shows, built but not shown, so that tests can look at it. It is
// always Qt's own dialog: its type lists every file, names without a dot included.
std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* owner, const std::string& proposal);

}  // namespace fw
