/*
 * Checks that a folder cache answers lookups and listings from the folder's present state, even
 * when files are created, removed, renamed or made unreadable between two calls. A test asks once,
 * so that the cache has a reading to go stale, then changes the disk without telling the cache and
 * asks again. The fixture gives each test its own temporary folder and cache, and the
 * instantiation near the end runs the fixture's tests once per watch mode. One more test stands
 * outside the fixture because it concerns the kernel's notice queue alone.
 */
#include "platform/FolderCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Every test runs with the kernel's notices and with the folder's stamp alone: both must see
// each change made after a reading, however it was made.
class FolderCacheTest : public testing::TestWithParam<FolderWatch> {
protected:
    // The names file0 to file39 are in lower case, so a lookup of FILE1 can succeed only by
    // ignoring case.
    FolderCacheTest() : cache_(8, GetParam()) {
        for (int i = 0; i < 40; ++i)
            dir_.Write("big/file" + std::to_string(i), "");
    }

    std::string Find(const std::string& name) {
        return cache_.Find(dir_ / "big", name).value_or("<none>");
    }

    // A null listing and an empty one both come back as an empty vector here; tests that must tell
    // them apart call Entries directly.
    std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        if (const auto entries = cache_.Entries(dir_ / folder))
            for (const FolderEntry& entry : *entries)
                names.push_back(entry.name);
        return names;
    }

    // Declared before the cache, so that the cache is destroyed first, while its folder is still
    // there.
    TempDir dir_;
    FolderCache cache_;
};

TEST_P(FolderCacheTest, FindsTheExactNameFirstThenTheFirstTwinInByteOrder) {
    dir_.Write("big/Read.txt", "");
    dir_.Write("big/READ.TXT", "");
    EXPECT_EQ(Find("Read.txt"), "Read.txt");
    // Neither file has this exact spelling, so byte order decides: 'E' (0x45) comes before 'e'
    // (0x65), which puts READ.TXT ahead of Read.txt.
    EXPECT_EQ(Find("read.txt"), "READ.TXT");
    EXPECT_EQ(Find("missing"), "<none>");
}

TEST_P(FolderCacheTest, TwinsCreatedAndRemovedAfterTheReadingAreSeen) {
    EXPECT_EQ(Find("AB"), "<none>");
    dir_.Write("big/ab", "");
    EXPECT_EQ(Find("AB"), "ab");
    dir_.Write("big/Ab", "");
    EXPECT_EQ(Find("AB"), "Ab");
    // Removing the preferred twin must bring the other one back, not report a miss.
    fs::remove(dir_ / "big/Ab");
    EXPECT_EQ(Find("AB"), "ab");
    fs::remove(dir_ / "big/ab");
    EXPECT_EQ(Find("AB"), "<none>");
}

TEST_P(FolderCacheTest, NamesMovedInAndOutAreSeen) {
    dir_.Write("elsewhere/Moved.txt", "");
    EXPECT_EQ(Find("MOVED.TXT"), "<none>");
    fs::rename(dir_ / "elsewhere/Moved.txt", dir_ / "big/Moved.txt");
    EXPECT_EQ(Find("MOVED.TXT"), "Moved.txt");
    // A rename that only changes case keeps the number of entries, so counting them would not
    // reveal it.
    fs::rename(dir_ / "big/Moved.txt", dir_ / "big/moved.txt");
    EXPECT_EQ(Find("MOVED.TXT"), "moved.txt");
    fs::rename(dir_ / "big/moved.txt", dir_ / "elsewhere/moved.txt");
    EXPECT_EQ(Find("MOVED.TXT"), "<none>");
}

TEST_P(FolderCacheTest, ListingFollowsChangesInOrderAndKind) {
    dir_.Write("small/b.txt", "");
    EXPECT_EQ(Names("small"), (std::vector<std::string>{"b.txt"}));
    dir_.Write("small/A.txt", "");
    dir_.MakeDir("small/c");
    // The link's target does not exist, so the entry is neither a file nor a folder and is
    // expected as Other.
    ASSERT_EQ(symlink("nowhere", (dir_ / "small/d").c_str()), 0);
    const auto entries = cache_.Entries(dir_ / "small");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ((*entries)[0].name, "A.txt");
    EXPECT_EQ((*entries)[0].kind, EntryKind::File);
    EXPECT_EQ((*entries)[2].kind, EntryKind::Folder);
    EXPECT_EQ((*entries)[3].kind, EntryKind::Other);
    fs::remove(dir_ / "small/b.txt");
    EXPECT_EQ(Names("small"), (std::vector<std::string>{"A.txt", "c", "d"}));
    // A listing handed out earlier stays as it was.
    EXPECT_EQ(entries->size(), 4u);
}

TEST_P(FolderCacheTest, AFolderReplacedUnderItsPathIsReadAgain) {
    EXPECT_EQ(Find("FILE1"), "file1");
    fs::rename(dir_ / "big", dir_ / "old");
    // The folder already read lives on as old, still with its file2. The new one holds only FILE1,
    // so a hit for FILE2 would come from the stale reading.
    dir_.Write("big/FILE1", "");
    EXPECT_EQ(Find("file1"), "FILE1");
    EXPECT_EQ(Find("FILE2"), "<none>");
    fs::remove_all(dir_ / "big");
    EXPECT_EQ(Find("FILE1"), "<none>");
    EXPECT_EQ(cache_.Entries(dir_ / "big"), nullptr);
}

TEST_P(FolderCacheTest, AFolderMadeUnreadableIsNoLongerListed) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    EXPECT_EQ(Find("FILE1"), "file1");
    // Mode 0300 takes away the right to list the folder but changes none of its entries, so the
    // change of mode itself has to be noticed.
    ASSERT_EQ(chmod((dir_ / "big").c_str(), 0300), 0);
    EXPECT_EQ(cache_.Entries(dir_ / "big"), nullptr);
    EXPECT_EQ(Find("FILE1"), "<none>");
    ASSERT_EQ(chmod((dir_ / "big").c_str(), 0700), 0);
    // A refused reading must not be remembered once the permission is back.
    EXPECT_EQ(Find("FILE1"), "file1");
}

INSTANTIATE_TEST_SUITE_P(Watch, FolderCacheTest,
                         testing::Values(FolderWatch::Notices, FolderWatch::StampOnly),
                         [](const testing::TestParamInfo<FolderWatch>& row) {
                             return row.param == FolderWatch::Notices ? "Notices" : "StampOnly";
                         });

// More changes between two looks than the kernel keeps notices of: the reading is made again.
TEST(FolderCacheNotices, ChangesBeyondTheNoticeQueueReadTheFolderAgain) {
    std::ifstream limitFile("/proc/sys/fs/inotify/max_queued_events");
    long limit = 0;
    if (!(limitFile >> limit) || limit > 100'000)
        GTEST_SKIP() << "notice queue of " << limit;
    TempDir dir;
    dir.Write("many/first", "");
    FolderCache cache(8, FolderWatch::Notices);
    EXPECT_EQ(cache.Find(dir / "many", "LAST").value_or("<none>"), "<none>");
    // Each round changes the folder twice, by a creation and a removal, and there are limit / 2 +
    // 2 rounds. A limit of 16384 gives 8194 rounds and so 16388 changes, just more than the queue
    // holds.
    for (long i = 0; i <= limit / 2 + 1; ++i) {
        const std::string name = dir / ("many/x" + std::to_string(i));
        std::ofstream(name).put('x');
        fs::remove(name);
    }
    // Written when the queue is already full, so no notice of this file arrives and only a new
    // reading can find it.
    dir.Write("many/last", "");
    EXPECT_EQ(cache.Find(dir / "many", "LAST").value_or("<none>"), "last");
}

}  // namespace
