/*
 * Tests a list of recent files with a fixed number of places, most recent first, in memory and in
 * its INI file. The first tests build a list through Add, change it with Add or MoveToTop and
 * compare all places at once. The others share a folder and a store from one fixture and check
 * what Load makes of the file's text and what Save leaves in it. The preview page count travels
 * through the same Load and Save.
 */
#include "settings/RecentFileList.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>

#include "settings/SettingsStore.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

using Entries = std::array<std::string, RecentFileList::kSize>;

// Unused places come back as empty strings, so a single comparison covers the whole list, gaps
// included.
Entries EntriesOf(const RecentFileList& list) {
    Entries entries;
    for (int i = 0; i < RecentFileList::kSize; ++i)
        entries[i] = list.Entry(i);
    return entries;
}

// A list holding `entries`, most recent first, built the way the program builds it.
RecentFileList ListOf(const Entries& entries) {
    RecentFileList list;
    // Add puts each path on top, so the oldest has to go in first. Empty entries are passed along
    // too and ignored by Add. The same path given twice would collapse into one place and fail the
    // check below.
    for (int i = RecentFileList::kSize - 1; i >= 0; --i)
        list.Add(entries[i]);
    EXPECT_EQ(EntriesOf(list), entries);
    return list;
}

struct AddCase : NamedCase<AddCase> {
    Entries before;
    std::string added;
    Entries after;
};

class RecentFileListAdd : public testing::TestWithParam<AddCase> {};

TEST_P(RecentFileListAdd, PutsThePathAtTheTop) {
    RecentFileList list = ListOf(GetParam().before);
    list.Add(GetParam().added);
    EXPECT_EQ(EntriesOf(list), GetParam().after);
}

const Entries kFull = {"/d/a", "/d/b", "/d/c", "/d/d"};

// A path already listed moves up and shifts only those above it: "/d/c" goes from place 2 to 0,
// "/d/a" and "/d/b" move down, "/d/d" stays. Only an unlisted path pushes the last one out of a
// full list, and "/d/A" counts as unlisted because case matters.
INSTANTIATE_TEST_SUITE_P(
    Rules, RecentFileListAdd,
    testing::Values(
        AddCase{"FirstOfAll", {}, "/d/a", {"/d/a", "", "", ""}},
        AddCase{"NewPathDropsTheFourth", kFull, "/d/e", {"/d/e", "/d/a", "/d/b", "/d/c"}},
        AddCase{"TopStaysTop", kFull, "/d/a", kFull},
        AddCase{"SecondMovesUp", kFull, "/d/b", {"/d/b", "/d/a", "/d/c", "/d/d"}},
        AddCase{"ThirdMovesUp", kFull, "/d/c", {"/d/c", "/d/a", "/d/b", "/d/d"}},
        AddCase{"FourthComesBackOnTop", kFull, "/d/d", {"/d/d", "/d/a", "/d/b", "/d/c"}},
        AddCase{"ComparisonIsExact", kFull, "/d/A", {"/d/A", "/d/a", "/d/b", "/d/c"}},
        AddCase{"ShortListGrows", {"/d/a", "/d/b", "", ""}, "/d/c", {"/d/c", "/d/a", "/d/b", ""}},
        AddCase{"ShortListReorders", {"/d/a", "/d/b", "", ""}, "/d/b", {"/d/b", "/d/a", "", ""}},
        AddCase{"EmptyPathIgnored", kFull, "", kFull}),
    CaseName());

TEST(RecentFileList, MoveToTopOpensARecentEntry) {
    struct Case {
        int index;
        Entries after;
    };
    // Indexes count from zero, so 2 brings up "/d/c" with the same result as adding that path
    // again.
    for (const Case& c : {Case{0, kFull}, Case{2, {"/d/c", "/d/a", "/d/b", "/d/d"}},
                          Case{3, {"/d/d", "/d/a", "/d/b", "/d/c"}}}) {
        SCOPED_TRACE(c.index);
        RecentFileList list = ListOf(kFull);
        list.MoveToTop(c.index);
        EXPECT_EQ(EntriesOf(list), c.after);
    }
}

class RecentFileListStore : public testing::Test {
protected:
    // The order of these members matters: path_ is built from dir_ and store_ from path_, and
    // members are initialised as declared.
    TempDir dir_;
    std::string path_ = dir_ / "MORVANE.INI";
    SettingsStore store_{path_};
};

TEST_F(RecentFileListStore, LoadReadsTheFourKeysAndThePageCount) {
    // The missing File3 leaves its place empty and does not pull "/x/four" up. Keys match whatever
    // the case of their letters.
    dir_.Write("MORVANE.INI",
               "[Recent File List]\r\nFile1=/x/one\r\nfile2=/x/two\r\nFILE4=/x/four\r\n"
               "[Settings]\r\nPreviewPages=3\r\n");
    RecentFileList list;
    list.Load(store_);
    EXPECT_EQ(EntriesOf(list), (Entries{"/x/one", "/x/two", "", "/x/four"}));
    EXPECT_EQ(list.PreviewPages(), 3);
    EXPECT_FALSE(list.IsEmpty());
}

TEST_F(RecentFileListStore, SaveWritesUpToTheFirstEmptyEntry) {
    const std::string before =
        "[Recent File List]\r\nFile1=/old/1\r\nFile2=/old/2\r\nFile3=/old/3\r\nFile4=/old/4\r\n";
    dir_.Write("MORVANE.INI", before);
    // Save stops at the third, empty entry and does not clear the keys behind it, so a Load after
    // this would give the two new paths followed by "/old/3" and "/old/4".
    RecentFileList list = ListOf({"/new/a", "/new/b", "", ""});
    list.Save(store_);
    EXPECT_EQ(ReadBytes(path_),
              "[Recent File List]\r\nFile1=/new/a\r\nFile2=/new/b\r\nFile3=/old/3\r\n"
              "File4=/old/4\r\n");
}

// With no entry and a page count of zero there is no key to write, so Save does not even create
// the file.
TEST_F(RecentFileListStore, SaveOfNothingWritesNothing) {
    RecentFileList list;
    list.Load(store_);
    ASSERT_TRUE(list.IsEmpty());
    ASSERT_EQ(list.PreviewPages(), 0);
    list.Save(store_);
    EXPECT_FALSE(Exists(path_));
}

TEST_F(RecentFileListStore, PageCountIsWrittenBackOnlyWhenNotZero) {
    struct Case {
        const char* stored;
        std::string after;
    };
    // A count of zero is not written, so "00" keeps its text where a rewrite would make it "0".
    // The count keeps 16 bits, so 65537 comes back as 65537 - 65536 = 1, while -3 keeps its sign.
    const Case cases[] = {
        {"PreviewPages=2", "[Settings]\r\nPreviewPages=2\r\n"},
        {"PreviewPages=-3", "[Settings]\r\nPreviewPages=-3\r\n"},
        {"PreviewPages=00", "[Settings]\r\nPreviewPages=00\r\n"},
        {"PreviewPages= 7 ", "[Settings]\r\nPreviewPages= 7 \r\n"},
        {"PreviewPages=65537", "[Settings]\r\nPreviewPages=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        dir_.Write("MORVANE.INI", "[Settings]\r\n" + std::string(c.stored) + "\r\n");
        RecentFileList list;
        list.Load(store_);
        list.Save(store_);
        EXPECT_EQ(ReadBytes(path_), c.after);
    }
}

TEST_F(RecentFileListStore, SavedListLoadsBack) {
    // One path holds bytes outside ASCII and another a space; both must come back byte for byte.
    RecentFileList saved = ListOf({"/p/\xE3\x81\x82.txt", "/p/b c", "/p/c", "/p/d"});
    saved.Save(store_);
    RecentFileList loaded;
    loaded.Load(store_);
    EXPECT_EQ(EntriesOf(loaded), EntriesOf(saved));
}

}  // namespace
