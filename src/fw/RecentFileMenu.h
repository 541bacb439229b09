#pragma once

#include <string>

#include "settings/RecentFileList.h"

class QMenu;

namespace fw {

// The recent-file part of the File pull-down, rebuilt each time the pull-down opens: the
// disabled placeholder while the list is empty, else one item "&1 path" per entry, most recent
// first, with the commands 57616 to 57619, in the placeholder's position.
class RecentFileMenu {
public:
    static constexpr int kFirstCommand = 57616;
    static constexpr int kLastCommand = kFirstCommand + RecentFileList::kSize - 1;

    static bool IsRecentFileCommand(int command) {
        return command >= kFirstCommand && command <= kLastCommand;
    }

    // Whether `menu` holds the recent-file items (or their placeholder).
    static bool Holds(const QMenu& menu);
    static void Update(QMenu& menu, const RecentFileList& files, const std::string& currentFolder);

    // A path inside the current folder is shown relative to it: `currentFolder` is the
    // working folder with a trailing "/", compared byte for byte.
    static std::string DisplayName(const std::string& path, const std::string& currentFolder);
};

}  // namespace fw
