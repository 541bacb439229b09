/*
 * Rebuilds the recent-file items of a menu in place. Update notes which action follows the old
 * run, deletes the run, then inserts the placeholder or the current entries before that action.
 * Items are recognised by the command number they carry, so new ones need numbers of the same
 * range to be found next time.
 */
#include "fw/RecentFileMenu.h"

#include <QAction>
#include <QMenu>

#include "fw/FrameworkTexts.h"
#include "fw/MenuCaption.h"
#include "fw/MenuCommand.h"
#include "fw/QtText.h"
#include "settings/RecentFileList.h"

namespace fw {
bool RecentFileMenu::Holds(const QMenu& menu) {
    for (const QAction* action : menu.actions()) {
        if (IsRecentFileCommand(CommandOf(action)))
            return true;
    }
    return false;
}

void RecentFileMenu::Update(QMenu& menu, const RecentFileList& files,
                            const std::string& currentFolder) {
    const QList<QAction*> actions = menu.actions();
    QAction* before = nullptr;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (!IsRecentFileCommand(CommandOf(actions[i])))
            continue;
        before = nullptr;
        for (qsizetype next = i + 1; next < actions.size(); ++next) {
            // The first other action after the run survives the removal below and marks the place;
            // if none follows, before stays null and the new items are appended.
            if (!IsRecentFileCommand(CommandOf(actions[next]))) {
                before = actions[next];
                break;
            }
        }
        break;
    }
    // Walks the copy taken above, as removal changes the menu's own list; removeAction does not
    // delete the action.
    for (QAction* action : actions) {
        if (IsRecentFileCommand(CommandOf(action))) {
            menu.removeAction(action);
            delete action;
        }
    }

    if (files.IsEmpty()) {
        auto* placeholder = new QAction(ToQt(Texts().recentFilePlaceholder), &menu);
        // The number lets Holds and the next Update find the placeholder too.
        placeholder->setData(kFirstCommand);
        placeholder->setEnabled(false);
        menu.insertAction(before, placeholder);
        return;
    }
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        const std::string& path = files.Entry(i);
        if (path.empty())
            continue;
        // The digit and the command both follow the slot: entry 0 gives "&1 " and 57616.
        const QString caption = QStringLiteral("&%1 ").arg(i + 1) +
                                LiteralMenuText(DisplayText(DisplayName(path, currentFolder)));
        auto* item = new QAction(caption, &menu);
        item->setData(kFirstCommand + i);
        menu.insertAction(before, item);
    }
}

std::string RecentFileMenu::DisplayName(const std::string& path, const std::string& currentFolder) {
    // The path must be longer than the folder, so the name shown is never cut to nothing:
    // "/a/b.txt" in "/a/" gives "b.txt".
    if (!currentFolder.empty() && path.size() > currentFolder.size() &&
        path.compare(0, currentFolder.size(), currentFolder) == 0) {
        return path.substr(currentFolder.size());
    }
    return path;
}

}  // namespace fw
