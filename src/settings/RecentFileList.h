#pragma once

#include <array>
#include <cstdint>
#include <string>

class SettingsStore;

// The application's four most recent documents and the preview page count that is read at
// start-up and written back at exit.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads File1..File4 of "Recent File List" and Settings/PreviewPages.
    void Load(const SettingsStore& store);
    // Writes entries up to the first empty one; PreviewPages only when not 0.
    void Save(SettingsStore& store) const;

    // Puts a path at the top: an equal entry among the first three (compared exactly) moves
    // up, else every entry moves down and the fourth is dropped. An empty path is ignored.
    void Add(const std::string& path);
    // Moves an existing entry to the top (opening a recent document).
    void MoveToTop(int index);

    const std::string& Entry(int index) const { return entries_[index]; }
    bool IsEmpty() const { return entries_[0].empty(); }
    std::int16_t PreviewPages() const { return previewPages_; }

private:
    std::array<std::string, kSize> entries_;
    std::int16_t previewPages_ = 0;
};
