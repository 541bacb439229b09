/*
 * Checks the set of words that keep their hyphen and the loading of it from a list file. Words are
 * compared byte by byte, without folding case or trimming blanks. Loading adds to what the set
 * already holds and takes each read of the file as one entry, so a long line gives several. A list
 * that is missing or no regular file leaves the set as it was, while one that opens and then fails
 * to read throws.
 */
#include "conversion/ExceptionWordSet.h"

#include <gtest/gtest.h>

#include <system_error>

#include "support/NamedCase.h"
#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

TEST(ExceptionWordSet, WordsMatchByExactBytes) {
    ExceptionWordSet words;
    EXPECT_TRUE(words.IsEmpty());
    words.Add("socio-");
    words.Add("\x83\x5c-");
    EXPECT_FALSE(words.IsEmpty());
    EXPECT_TRUE(words.Contains("socio-"));
    EXPECT_TRUE(words.Contains("\x83\x5c-"));
    EXPECT_FALSE(words.Contains("Socio-"));
    EXPECT_FALSE(words.Contains("socio"));
    EXPECT_FALSE(words.Contains("socio- "));
    // The empty word is not there by itself, but an empty line in a list file does add it.
    EXPECT_FALSE(words.Contains(""));
}

TEST(ExceptionWordSet, AddingTwiceKeepsOne) {
    ExceptionWordSet words;
    words.Add("co-");
    words.Add("co-");
    EXPECT_EQ(words.Size(), 1u);
}

TEST(ExceptionWordSet, ClearEmptiesTheSet) {
    ExceptionWordSet words;
    words.Add("co-");
    words.Clear();
    EXPECT_TRUE(words.IsEmpty());
    EXPECT_FALSE(words.Contains("co-"));
}

// The words are the distinct entries expected, so a word listed twice in the file stands here
// once.
struct ListCase : NamedCase<ListCase> {
    std::string file;  // the list file's bytes on disk
    std::vector<std::string> words;
};

class LoadExceptionWordsCase : public testing::TestWithParam<ListCase> {};

TEST_P(LoadExceptionWordsCase, AddsEveryEntry) {
    const ListCase& c = GetParam();
    TempDir dir;
    ExceptionWordSet words;
    words.LoadExceptionWords(dir.Write("MORVANE.lst", c.file));
    // The size rules out entries too many and the loop below entries missing; together they show
    // that the set is exactly the expected one.
    EXPECT_EQ(words.Size(), c.words.size());
    for (const auto& word : c.words) {
        EXPECT_TRUE(words.Contains(word)) << '"' << word << '"';
    }
}

// One read takes at most 254 bytes, so this line gives entries of 254 and 46 bytes.
const std::string k300(300, 'w');

// The limits sit at 253 and 254 bytes: with 253 the line end still fits in the same read, with 254
// it is left over and becomes an empty entry. A Ctrl-Z inside a line still leaves the bytes before
// it as an entry.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadExceptionWordsCase,
    testing::Values(
        ListCase{"OneWordPerLine", "socio-\r\nco-\r\n", {"socio-", "co-"}},
        ListCase{"LastLineWithoutLineEnd", "a-\r\nb-", {"a-", "b-"}}, ListCase{"EmptyFile", "", {}},
        ListCase{"EmptyLineIsTheEmptyEntry", "a-\r\n\r\nb-\r\n", {"a-", "", "b-"}},
        ListCase{"BlanksAreKept", "socio- \r\n\tx-\r\n", {"socio- ", "\tx-"}},
        ListCase{"SameWordTwiceGivesOne", "a-\r\nb-\r\na-\r\n", {"a-", "b-"}},
        ListCase{"CaseCounts", "a-\r\nA-\r\n", {"a-", "A-"}},
        ListCase{"LongLineGives254And46", k300 + "\r\n", {k300.substr(0, 254), k300.substr(254)}},
        ListCase{"Line253IsOneEntry", std::string(253, 'w') + "\r\n", {std::string(253, 'w')}},
        // The line end of a 254-byte line arrives as a read of its own.
        ListCase{"Line254AlsoGivesTheEmptyEntry",
                 std::string(254, 'w') + "\r\n",
                 {std::string(254, 'w'), ""}},
        ListCase{"CtrlZEndsTheList",
                 "a-\r\n\x1a"
                 "b-\r\n",
                 {"a-"}},
        ListCase{"CtrlZInsideALine",
                 "a-\r\nb-\x1a"
                 "c-\r\n",
                 {"a-", "b-"}},
        ListCase{"LoneCrIsAByte", "a\rb-\r\n", {"a\rb-"}},
        ListCase{"BareLfEndsALine", "a-\nb-\n", {"a-", "b-"}},
        ListCase{"ShiftJisBytesKept", "\x83\x5c\x81\x5b-\r\n", {"\x83\x5c\x81\x5b-"}}),
    CaseName());

TEST(ExceptionWordSet, LoadingKeepsTheWordsAlreadyThere) {
    TempDir dir;
    ExceptionWordSet words;
    words.Add("old-");
    // One word is new and one is already there, so the size goes from 1 to 2, not to 3.
    words.LoadExceptionWords(dir.Write("MORVANE.lst", "new-\r\nold-\r\n"));
    EXPECT_EQ(words.Size(), 2u);
    EXPECT_TRUE(words.Contains("old-"));
    EXPECT_TRUE(words.Contains("new-"));
}

TEST(ExceptionWordSet, MissingFileAddsNothingSilently) {
    TempDir dir;
    ExceptionWordSet words;
    words.Add("old-");
    EXPECT_NO_THROW(words.LoadExceptionWords(dir / "MORVANE.lst"));
    EXPECT_EQ(words.Size(), 1u);
}

// Unlike a missing list, a list that breaks off while being read is reported, as the run would
// otherwise go on with only some of its words.
TEST(ExceptionWordSet, ReadErrorThrows) {
    // The process's own memory file opens but fails every read at offset 0.
    ExceptionWordSet words;
    EXPECT_THROW(words.LoadExceptionWords("/proc/self/mem"), std::system_error);
}

// A run whose word list is a pipe, a folder, a device or far too large goes on without words,
// as for a list that cannot be opened; it neither waits nor reads forever.
TEST(ExceptionWordSet, WhatIsNoRegularFileAddsNothing) {
    TempDir dir;
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        SCOPED_TRACE(c.name);
        // A new set for each path, so that words added by one can't be blamed on another.
        ExceptionWordSet words;
        words.LoadExceptionWords(c.path);
        EXPECT_TRUE(words.IsEmpty());
    }
}

}  // namespace
