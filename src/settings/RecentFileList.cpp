#include "settings/RecentFileList.h"

#include <algorithm>

#include "settings/SettingsStore.h"

namespace {

std::string KeyOf(int index) {
    return keys::kRecentFileKeyPrefix + std::to_string(index + 1);
}

}  // namespace

void RecentFileList::Load(const SettingsStore& store) {
    for (int i = 0; i < kSize; ++i)
        entries_[i] = store.ReadString(keys::kRecentFiles, KeyOf(i), "");
    previewPages_ = store.Read(keys::kPreviewPages);
}

void RecentFileList::Save(SettingsStore& store) const {
    // Keys after the first empty entry stay in the file as they are.
    for (int i = 0; i < kSize && !entries_[i].empty(); ++i)
        store.WriteString(keys::kRecentFiles, KeyOf(i), entries_[i]);
    if (previewPages_ != 0)
        store.Write(keys::kPreviewPages, previewPages_);
}

void RecentFileList::Add(const std::string& path) {
    if (path.empty())
        return;
    // Only the first kSize - 1 entries are searched: an equal fourth entry is pushed out by
    // the shift and comes back at the top all the same.
    int from = 0;
    while (from < kSize - 1 && entries_[from] != path)
        ++from;
    std::move_backward(entries_.begin(), entries_.begin() + from, entries_.begin() + from + 1);
    entries_[0] = path;
}

void RecentFileList::MoveToTop(int index) {
    if (index < 0 || index >= kSize)
        return;
    Add(std::string(entries_[index]));
}
