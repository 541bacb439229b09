/*
 * Exercises the list box wrapper through a real dialog built from TestDialog's template. WithList
 * opens that dialog and runs a check on one of its lists while it is open, so each check starts
 * with a fresh, empty list. The first tests cover order, lookup, selection, text encoding and
 * notifications. The ListBoxDir fixture then maps temporary folders as DOS drives and checks what
 * Dir adds to a list.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "TestDialog.h"
#include "fw/Controls.h"
#include "fw/ListBox.h"
#include "fw/TestHooks.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "support/TempDir.h"
#include "support/qt/UserInput.h"

namespace {

using Entries = std::vector<std::string>;

// Copies the entries in list order, so a comparison covers both the contents and the sorting.
Entries EntriesOf(const fw::ListBox& list) {
    Entries entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetText(i));
    return entries;
}

// The controls can be looked up once the dialog is open, so the check runs from the onModal hook
// and not before DoModal. The hook captures the dialog and the check by reference, and both
// outlive the DoModal call. A failed ASSERT inside a check leaves only that check.
void WithList(int id, const std::function<void(TestDialog&, fw::ListBox&)>& check) {
    fw::test::ScopedHooks hooks;
    TestDialog dialog;
    hooks->onModal = [&](fw::Dialog&) { check(dialog, dialog.Item<fw::ListBox>(id)); };
    dialog.DoModal();
}

TEST(ListBox, SortedListInsertsAtTheSortedPlaceIgnoringCase) {
    WithList(TestDialog::kSortedList, [](TestDialog&, fw::ListBox& list) {
        // AddString returns the index at the moment of insertion, and later entries can shift it.
        // "beta-" goes in at 0, "alpha-" then pushes it to 1, and "Gamma-" lands at 2 ahead of
        // "Zeta-". A byte comparison would put the capitals before "alpha-" instead.
        EXPECT_EQ(list.AddString("beta-"), 0);
        EXPECT_EQ(list.AddString("Zeta-"), 1);
        EXPECT_EQ(list.AddString("alpha-"), 0);
        EXPECT_EQ(list.AddString("Gamma-"), 2);
        EXPECT_EQ(list.AddString(""), 0);
        EXPECT_EQ(EntriesOf(list), (Entries{"", "alpha-", "beta-", "Gamma-", "Zeta-"}));
    });
}

TEST(ListBox, UnsortedListAppends) {
    WithList(TestDialog::kPlainList, [](TestDialog&, fw::ListBox& list) {
        list.AddString("b");
        list.AddString("A");
        // "A" stays behind "b" because the template gives this list no kSorted style.
        EXPECT_EQ(EntriesOf(list), (Entries{"b", "A"}));
    });
}

TEST(ListBox, FindStringExactIgnoresCaseAndMatchesWholeEntries) {
    WithList(TestDialog::kSortedList, [](TestDialog&, fw::ListBox& list) {
        list.AddString("socio-");
        list.AddString("socio-economic");
        EXPECT_EQ(list.FindStringExact("SOCIO-"), 0);
        EXPECT_EQ(list.FindStringExact("Socio-Economic"), 1);
        // "socio" begins both entries, so -1 shows that a shared start is not a match. An empty
        // search text finds nothing either, as the list holds no empty entry.
        EXPECT_EQ(list.FindStringExact("socio"), -1);
        EXPECT_EQ(list.FindStringExact(""), -1);
    });
}

TEST(ListBox, DeletingAnEntryKeepsTheSelectionOnTheEntryItWasOn) {
    WithList(TestDialog::kSortedList, [](TestDialog&, fw::ListBox& list) {
        list.AddString("a");
        list.AddString("b");
        list.AddString("c");
        EXPECT_EQ(list.GetCurSel(), -1);
        // The selection follows the entry, not the index. With "c" selected at 2, deleting index 0
        // moves the selection to 1, still on "c". Deleting index 1 then removes the selected entry
        // itself and leaves -1, although "b" remains.
        list.SetCurSel(2);
        list.DeleteString(0);
        EXPECT_EQ(list.GetCurSel(), 1);
        EXPECT_EQ(list.GetText(list.GetCurSel()), "c");
        list.DeleteString(1);
        EXPECT_EQ(list.GetCurSel(), -1);
        EXPECT_EQ(EntriesOf(list), (Entries{"b"}));
        list.ResetContent();
        EXPECT_EQ(list.GetCount(), 0);
    });
}

TEST(ListBox, ShiftJisEntriesShowDecodedAndKeepTheirBytes) {
    // The first character's second byte is 0x5C, the ASCII backslash, so it must be decoded as
    // part of a pair. The widget shows the decoded text, while GetText must return the very bytes
    // that were added.
    const std::string shiftJis = "\x83\x5c\x81\x5b\x83\x56\x83\x49-";  // ソーシオ-
    WithList(TestDialog::kSortedList, [&](TestDialog&, fw::ListBox& list) {
        list.AddString(shiftJis);
        list.AddString("ｿｰｼｵ-");
        auto* widget = static_cast<QListWidget*>(list.Widget());
        const int index = list.FindStringExact(shiftJis);
        // The index goes straight into item(), which returns null for -1, so the check has to stop
        // here if the entry was not found.
        ASSERT_GE(index, 0);
        EXPECT_EQ(widget->item(index)->text(), QString::fromUtf8("ソーシオ-"));
        EXPECT_EQ(list.GetText(index), shiftJis);
        EXPECT_EQ(widget->item(list.FindStringExact("ｿｰｼｵ-"))->text(), QString::fromUtf8("ｿｰｼｵ-"));
    });
}

TEST(ListBox, DoubleClickNotifiesOnlyWhenTheListNotifies) {
    WithList(TestDialog::kSortedList, [](TestDialog& dialog, fw::ListBox& list) {
        list.AddString("[..]");
        user::DoubleClick(list, 0);
        EXPECT_EQ(dialog.doubleClicks, 1);
        EXPECT_EQ(list.GetCurSel(), 0);
        fw::ListBox& plain = dialog.Item<fw::ListBox>(TestDialog::kPlainList);
        plain.AddString("x");
        user::DoubleClick(plain, 0);
        EXPECT_EQ(dialog.doubleClicks, 1);
        // TestDialog has no table row for the plain list, so the counter alone would stay at 1
        // even if a notification arrived. The received log also records unbound notifications,
        // which makes it the real proof.
        EXPECT_EQ(std::count(dialog.received.begin(), dialog.received.end(),
                             std::pair{TestDialog::kPlainList, fw::Notify::DoubleClicked}),
                  0);
    });
}

// Lays out drive C: with two files, a dot file and a folder, and drive D: with nothing in it. dos_
// is optional because its drive map exists only once SetUp has run, and tests may dereference it
// from then on.
class ListBoxDir : public testing::Test {
protected:
    void SetUp() override {
        temp_.Write("c/readme.txt", "");
        temp_.Write("c/Notes.TXT", "");
        temp_.Write("c/.hidden", "");
        temp_.MakeDir("c/system");
        temp_.MakeDir("d");
        DriveMap drives;
        drives.Set('C', temp_ / "c");
        drives.Set('D', temp_ / "d");
        dos_.emplace(drives);
    }

    TempDir temp_;
    std::optional<DosNamespace> dos_;
};

TEST_F(ListBoxDir, FillsTheThreeListingsSorted) {
    struct Case {
        const char* name;
        fw::Listing listing;
        std::string pattern;
        Entries expected;
    };
    // Drives and folders come back in brackets, files as their bare names. The pattern ignores
    // case, so *.txt also finds Notes.TXT, and a missing folder adds nothing rather than failing.
    const Case cases[] = {
        {"Drives", fw::Listing::Drives, "*.*", {"[-c-]", "[-d-]"}},
        {"FoldersAtTheRoot", fw::Listing::Folders, "C:\\*.*", {"[system]"}},
        {"FilesMatchingIgnoringCase", fw::Listing::Files, "C:\\*.txt", {"Notes.TXT", "readme.txt"}},
        {"MissingFolder", fw::Listing::Files, "C:\\NONE\\*.*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithList(TestDialog::kSortedList, [&](TestDialog&, fw::ListBox& list) {
            list.Dir(*dos_, c.listing, c.pattern);
            EXPECT_EQ(EntriesOf(list), c.expected);
        });
    }
}

TEST_F(ListBoxDir, AddsToWhatTheListHolds) {
    WithList(TestDialog::kSortedList, [&](TestDialog&, fw::ListBox& list) {
        list.AddString("ZZZ");
        list.Dir(*dos_, fw::Listing::Files, "C:\\*.*");
        // Dir keeps the existing entry and sorts the new ones around it. Ignoring case puts "ZZZ"
        // last, where byte order would place it before "readme.txt". The dot file and the folder
        // are not listed.
        EXPECT_EQ(EntriesOf(list), (Entries{"Notes.TXT", "readme.txt", "ZZZ"}));
    });
}

}  // namespace
