#pragma once

#include <optional>
#include <string>

namespace fw {

// The platform's save dialog, titled "名前を付けて保存", with the single type "すべてのﾌｧｲﾙ (*.*)";
// it asks before overwriting an existing file. `proposal` is the name or path first shown.
// Returns the chosen host path, or nothing for Cancel.
std::optional<std::string> AskSaveFileName(const std::string& proposal);

}  // namespace fw
