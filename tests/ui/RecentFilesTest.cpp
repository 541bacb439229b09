/*
 * Follows the recent file list from the settings into the application and its File menu, through
 * opening an entry, and back to the settings at exit. The fixture stores four paths before the
 * application starts and keeps them in paths_, from which the tests build the order they expect.
 * Menu commands 57616 to 57619 open the first to fourth entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/Document.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsStore.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

// Starts with four recent files in the settings, the second of which is gone.
class RecentFiles : public WindowTest {
protected:
    // Has to run before the start, when the application loads the list. The path d/gone is only
    // composed, with no file written there, while the other three get empty files. Stored names
    // count from 1, so paths_[0] goes under File1.
    void BeforeStart() override {
        paths_ = {Temp().Write("d/one", ""), Temp() / "d/gone", Temp().Write("d/three", ""),
                  Temp().Write("d/four", "")};
        SettingsStore settings(Paths().SettingsFile());
        for (std::size_t i = 0; i < paths_.size(); ++i)
            settings.WriteString("Recent File List", "File" + std::to_string(i + 1), paths_[i]);
    }

    // Returns one string for each slot, so comparing it with paths_ also checks that the list has
    // four.
    std::vector<std::string> RecentEntries() {
        std::vector<std::string> entries;
        for (int i = 0; i < RecentFileList::kSize; ++i)
            entries.push_back(App().RecentFiles().Entry(i));
        return entries;
    }

    std::vector<std::string> paths_;
};

TEST_F(RecentFiles, AreLoadedAtStartAndShownInTheFileMenu) {
    EXPECT_EQ(RecentEntries(), paths_);
    std::vector<std::string> captions;
    for (const MenuEntry& entry : OpenMenu(0, "menu_file_loaded")) {
        if (entry.command >= 57616 && entry.command <= 57619)
            captions.push_back(entry.caption);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"&1 " + paths_[0], "&2 " + paths_[1],
                                                  "&3 " + paths_[2], "&4 " + paths_[3]}));
}

TEST_F(RecentFiles, OpeningOneMovesItToTheTopAndMakesItTheDocumentsPath) {
    // The third entry goes to the top, the two before it move down one place and the fourth stays
    // where it was.
    ASSERT_TRUE(Choose(57618));
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(App().ActiveDocument()->PathName(), paths_[2]);
    EXPECT_EQ(RecentEntries(),
              (std::vector<std::string>{paths_[2], paths_[0], paths_[1], paths_[3]}));
}

TEST_F(RecentFiles, OpeningTheFourthMovesItToTheTopWithoutLosingAnother) {
    ASSERT_TRUE(Choose(57619));
    EXPECT_EQ(RecentEntries(),
              (std::vector<std::string>{paths_[3], paths_[0], paths_[1], paths_[2]}));
}

TEST_F(RecentFiles, OpeningReadsNothingAndChangesNothing) {
    // The fixture left this file empty; giving it content lets the test notice if opening it
    // emptied it.
    Temp().Write("d/one", "content");
    ASSERT_TRUE(Choose(57616));
    EXPECT_EQ(ReadBytes(paths_[0]), "content");
}

TEST_F(RecentFiles, AGoneFileIsReportedAndKeepsItsEntry) {
    ASSERT_TRUE(Choose(57617));
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text,
              paths_[1] +
                  "\nこのファイルは見つかりません。\nパスとファイル名が正しいことを確認してから設"
                  "定してください。");
    EXPECT_EQ(Hooks().messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(RecentEntries(), paths_);
    EXPECT_TRUE(App().ActiveDocument()->PathName().empty());
}

TEST_F(RecentFiles, AFolderCannotBeOpened) {
    // Now something exists at the path but it is a folder, so the message is a different one from
    // that for a missing file.
    Temp().MakeDir("d/gone");
    ASSERT_TRUE(Choose(57617));
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text,
              "他のマシンがオープンしたため、" + paths_[1] + " から読み込むことができません。");
}

TEST_F(RecentFiles, AreWrittenBackAtExit) {
    ASSERT_TRUE(Choose(57618));
    // Ends the application by hand, so that a new store can read what it wrote.
    App().ExitInstance();
    const SettingsStore settings(Paths().SettingsFile());
    EXPECT_EQ(settings.ReadString("Recent File List", "File1"), paths_[2]);
    EXPECT_EQ(settings.ReadString("Recent File List", "File2"), paths_[0]);
    EXPECT_EQ(settings.ReadString("Recent File List", "File4"), paths_[3]);
}

}  // namespace
