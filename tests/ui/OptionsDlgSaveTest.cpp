/*
 * Tests what the options dialog leaves on disk: the word list file and the settings. Most tests
 * prepare a list, act in the dialog inside WithOptions, press OK or Cancel there and then compare
 * bytes or stored values. The typed cases start from the values an untouched dialog stores and
 * name only the differences. The tests on OptionsDlgNotSavedTest make saving fail through a full
 * disk, file permissions or a path that holds no usable list, and share ExpectNotSaved to check
 * the message, the open dialog and the settings. That helper relies on the DelSpac3 box having
 * been switched on before OK.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/WholeFile.h"
#include "res/ControlIds.h"
#include "res/Strings.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/qt/ExpectMessage.h"
#include "ui/OptionsDlgFixture.h"

namespace {

namespace ids = res::options;

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// The second byte, 0x5c, is also the ASCII backslash, so code that treats the entry as plain ASCII
// could mangle it. The closing hyphen is no hex digit and therefore ends the last escape.
const std::string kSjisSocio = "\x83\x5c\x81\x5b\x83\x56\x83\x49-";  // ソーシオ- in Shift-JIS

// Builds the bytes of a saved list: each word followed by CR LF, the last one included. No words
// give an empty string.
std::string Lines(const Words& words) {
    std::string bytes;
    for (const std::string& word : words)
        bytes += word + "\r\n";
    return bytes;
}

TEST_F(OptionsDlgTest, OkSavesTheWordsInTheListsOrder) {
    // The file is out of order on purpose. Sorting by byte value would put "Zeta-" first because
    // capitals precede small letters; the expected order ignores case.
    WriteList("beta-\r\nZeta-\r\nalpha-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(ListWords(dialog), (Words{"alpha-", "beta-", "Zeta-"}));
        dialog.PressOk();
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(ListBytes(), "alpha-\r\nbeta-\r\nZeta-\r\n");
    EXPECT_TRUE(Hooks().messages.empty());
}

TEST_F(OptionsDlgTest, LongLineComesInPiecesAndIsSavedAsTwoLines) {
    // The line has 254 + 46 = 300 characters. It is cut after 254, and the change of letter marks
    // the cut, so a piece of any other length would mix a and b.
    const std::string line(254, 'a');
    const std::string rest(46, 'b');
    WriteList(line + rest + "\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(ListWords(dialog), (Words{line, rest}));
        dialog.PressOk();
    });
    EXPECT_EQ(ListBytes(), line + "\r\n" + rest + "\r\n");
}

TEST_F(OptionsDlgTest, UntouchedShiftJisEntryGoesBackByteForByte) {
    WriteList(kSjisSocio + "\r\nsocio-\r\n");
    Words shown;
    WithOptions([&](fw::Dialog& dialog) {
        Type(ids::kWord, "co-");
        Click(ids::kAdd);
        // The test does not fix where the Shift-JIS word sorts. It records the order on display
        // and requires the file to hold the same words in the same order.
        shown = ListWords(dialog);
        dialog.PressOk();
    });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), kSjisSocio), shown.end());
    EXPECT_EQ(ListBytes(), Lines(shown));
}

TEST_F(OptionsDlgTest, CancelAfterAddingAndDeletingWritesNothing) {
    // A save would change these bytes: the words are unsorted, and there is an empty line and text
    // behind a 0x1a byte. Equality at the end therefore shows that the file was not rewritten.
    const std::string list = "zeta-\r\n\r\nalpha-\r\n" + kSjisSocio +
                             "\x1a"
                             "tail";
    WriteList(list);
    // Mode 2 is shown as Overwrite, so the later click on kFindFreeNumber is a real change that
    // Cancel has to drop.
    Settings().Write(keys::kNamingMode, 2);
    const std::string settings = ReadBytes(Paths().SettingsFile());
    WithOptions([&](fw::Dialog& dialog) {
        Type(ids::kWord, "new-");
        Click(ids::kAdd);
        // Delete needs a selected row; without one it only shows a message and the list would stay
        // as it is.
        dialog.Item<fw::ListBox>(ids::kWordList).SetCurSel(0);
        Click(ids::kDelete);
        Click(ids::kFindFreeNumber);
        Click(ids::kDelAll);
        Retype(dialog, ids::kExtension, "doc");
        // Closes the dialog through its control 2 instead of calling PressCancel.
        Click(2);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(ListBytes(), list);
    EXPECT_EQ(ReadBytes(Paths().SettingsFile()), settings);
}

// Until the user has a list of their own, the dialog shows the installed one; OK then writes
// the user's copy and leaves the installed list alone.
TEST_F(OptionsDlgTest, InstalledListIsShownAndOkWritesTheUsersCopy) {
    // Written out of order, so the final check can tell an untouched installed list from one that
    // was saved again in sorted order.
    const std::string installed = WriteInstalledList("socio-\r\nco-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(ListWords(dialog), (Words{"co-", "socio-"}));
        Type(ids::kWord, "re-");
        Click(ids::kAdd);
        dialog.PressOk();
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(ListBytes(), "co-\r\nre-\r\nsocio-\r\n");
    EXPECT_EQ(ReadBytes(installed), "socio-\r\nco-\r\n");
}

TEST_F(OptionsDlgTest, UsersListWinsOverTheInstalledOne) {
    WriteInstalledList("socio-\r\n");
    WriteList("own-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(ListWords(dialog), (Words{"own-"}));
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, OkCreatesAMissingSettingsFolderPrivateToTheUser) {
    WriteInstalledList("socio-\r\n");
    // Removes the folder that holds both the list and the settings, so OK has to create it before
    // it can write.
    fs::remove_all(Temp() / "windows");
    WithOptions([&](fw::Dialog& dialog) { dialog.PressOk(); });
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(ListBytes(), "socio-\r\n");
    // The comparison is exact: 0700 passes, while one more bit for group or others, as in 0755,
    // fails.
    EXPECT_EQ(fs::status(Temp() / "windows").permissions(), fs::perms::owner_all);
}

using Values = std::vector<std::pair<std::string, std::string>>;

// One round of edits and its result. The clicks come first, then the texts; `stored` names only
// the keys that end up different from kUntouched.
struct TypedCase : NamedCase<TypedCase> {
    std::vector<int> clicks;
    std::vector<std::pair<int, std::string>> texts;  // edit box, its new text
    Values stored;                                   // key of Default, or Mode, and its value
};

class OptionsDlgTypedTest : public OptionsDlgTest, public testing::WithParamInterface<TypedCase> {};

// What every key holds after OK on an untouched dialog without settings.
const Values kUntouched = {{"DelAll", "0"},   {"DelColumn", "0"}, {"Column", "4"},
                           {"DelSpac3", "0"}, {"Ext", ".txt"},    {"Mode", "0"}};

TEST_P(OptionsDlgTypedTest, OkStoresEverySettingAsTyped) {
    WithOptions([&](fw::Dialog& dialog) {
        for (const int id : GetParam().clicks)
            Click(id);
        for (const auto& [id, text] : GetParam().texts)
            Retype(dialog, id, text);
        dialog.PressOk();
    });
    // The pair is taken by copy, so replacing `value` leaves kUntouched as it is for the next
    // case. For DelColumnWithColumn12 the loop swaps in DelColumn 1 and Column 12 and expects the
    // defaults for the other four keys.
    for (auto [key, value] : kUntouched) {
        for (const auto& [changedKey, changedValue] : GetParam().stored) {
            if (changedKey == key)
                value = changedValue;
        }
        // The naming mode lies in the section Filename, the other keys in Default.
        EXPECT_EQ(Stored(key == "Mode" ? "Filename" : "Default", key), value) << key;
    }
}

// Texts are stored without being checked or completed: an empty column, "1x" and an extension
// without a dot come back as typed. AskThenBack lists no change because its second click returns
// to mode 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, OptionsDlgTypedTest,
    testing::Values(TypedCase{"Untouched", {}, {}, {}},
                    TypedCase{"DelSpac3", {ids::kDelSpac3}, {}, {{"DelSpac3", "1"}}},
                    TypedCase{"DelAll", {ids::kDelAll}, {}, {{"DelAll", "1"}}},
                    TypedCase{"DelColumnWithColumn12",
                              {ids::kDelColumn},
                              {{ids::kColumn, "12"}},
                              {{"DelColumn", "1"}, {"Column", "12"}}},
                    TypedCase{"EmptyColumn", {}, {{ids::kColumn, ""}}, {{"Column", ""}}},
                    TypedCase{"ColumnNotANumber", {}, {{ids::kColumn, "1x"}}, {{"Column", "1x"}}},
                    TypedCase{"ExtWithoutDot", {}, {{ids::kExtension, "doc"}}, {{"Ext", "doc"}}},
                    TypedCase{"ExtHtml", {}, {{ids::kExtension, "html"}}, {{"Ext", "html"}}},
                    TypedCase{"Overwrite", {ids::kOverwrite}, {}, {{"Mode", "2"}}},
                    TypedCase{"Ask", {ids::kAsk}, {}, {{"Mode", "1"}}},
                    TypedCase{"AskThenBack", {ids::kAsk, ids::kFindFreeNumber}, {}, {}}),
    CaseName());

TEST_F(OptionsDlgTest, ColumnTypedAs12IsReadByTheRunAs12) {
    WithOptions([&](fw::Dialog& dialog) {
        Click(ids::kDelColumn);
        Retype(dialog, ids::kColumn, "12");
        dialog.PressOk();
    });
    // The fallback 4 differs from the typed 12, so a value that is missing cannot pass.
    EXPECT_EQ(Settings().ReadInt("Default", "Column", 4), 12);
}

// The list could not be saved: the user is told, the dialog stays open with every word, the
// settings are written all the same and the old file is still whole.
class OptionsDlgNotSavedTest : public OptionsDlgTest {
protected:
    // The settings live in the list's folder: a folder that refuses the list refuses them too.
    enum class SettingsStored { Yes, No };
    // Call it after a failed OK, with the dialog still open and DelSpac3 switched on beforehand.
    // That switch is the probe for the settings: "1" shows that they were written despite the
    // failed list, "<missing>" that they were not. The second result needs a test that has not
    // stored the key earlier. If both files fail, one message names both, the list first.
    void ExpectNotSaved(fw::Dialog& dialog, const Words& words,
                        SettingsStored settings = SettingsStored::Yes) {
        std::string text = std::string(strings::kWordListNotSaved) + "\n" + ListPath();
        if (settings == SettingsStored::No)
            text += "\n" + std::string(strings::kSettingsNotSaved) + "\n" + Paths().SettingsFile();
        ExpectOnlyMessage(Hooks(), {text, res::kIdOptions});
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(ListWords(dialog), words);
        EXPECT_EQ(Stored("Default", "DelSpac3"),
                  settings == SettingsStored::Yes ? "1" : "<missing>");
    }
    // The effective user decides file access, and root passes the permission checks that some
    // tests below depend on, so those are skipped for root.
    static bool IsRoot() { return geteuid() == 0; }
};

TEST_F(OptionsDlgNotSavedTest, FullDiskKeepsTheDialogOpenAndTheOldList) {
    Words many;
    // The numbers run from 1000 to 1099, all with four digits, so the sorted order equals the
    // order of creation and "zz-" comes last.
    for (int i = 0; i < 100; ++i)
        many.push_back("word" + std::to_string(1000 + i) + "-");
    WriteList(Lines(many));
    Words expected = many;
    expected.push_back("zz-");
    WithOptions([&](fw::Dialog& dialog) {
        Type(ids::kWord, "zz-");
        Click(ids::kAdd);
        Click(ids::kDelSpac3);
        {
            // The disk is full for the settings as well.
            FaultyFileSystem fs;
            // Each line takes 11 bytes, so the old list has 1100 and the space left is 550, too
            // little for the new list of 1105. In this block `fs` is the faulty file system and
            // hides the namespace alias; the block ends before the second OK, which can then
            // succeed.
            fs.spaceLeft = Lines(many).size() / 2;
            dialog.PressOk();
        }
        ExpectNotSaved(dialog, expected, SettingsStored::No);
        EXPECT_EQ(ListBytes(), Lines(many));

        // Drops the message of the failed attempt, so the check below sees only what the second OK
        // reports.
        Hooks().messages.clear();
        dialog.PressOk();
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_TRUE(Hooks().messages.empty());
    });
    EXPECT_EQ(ListBytes(), Lines(expected));
    // The list's folder must hold no file whose name begins with a dot once the failed and the
    // repeated save are over.
    for (const fs::directory_entry& entry : fs::directory_iterator(Temp() / "windows"))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left";
}

TEST_F(OptionsDlgNotSavedTest, ReadOnlyFolderKeepsTheDialogOpen) {
    if (IsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    WriteList("a-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Type(ids::kWord, "b-");
        Click(ids::kAdd);
        Click(ids::kDelSpac3);
        // Without write permission no file can be created in the folder, while the files in it can
        // still be read.
        fs::permissions(Temp() / "windows", fs::perms::owner_read | fs::perms::owner_exec);
        dialog.PressOk();
        ExpectNotSaved(dialog, {"a-", "b-"}, SettingsStored::No);
        // Deleting files needs write access to their folder, so it is given back before the test
        // ends.
        fs::permissions(Temp() / "windows", fs::perms::owner_all);
        dialog.PressCancel();
    });
    EXPECT_EQ(ListBytes(), "a-\r\n");
}

TEST_F(OptionsDlgNotSavedTest, ReadOnlyListIsNotReplaced) {
    if (IsRoot())
        GTEST_SKIP() << "root writes read-only files";
    WriteList("a-\r\n");
    // Only the file is protected. Its folder stays writable, so the settings can be saved, and a
    // rename over the list would be possible too; the list must still be left alone.
    fs::permissions(ListPath(), fs::perms::owner_read);
    WithOptions([&](fw::Dialog& dialog) {
        Type(ids::kWord, "b-");
        Click(ids::kAdd);
        Click(ids::kDelSpac3);
        dialog.PressOk();
        ExpectNotSaved(dialog, {"a-", "b-"});
        dialog.PressCancel();
    });
    EXPECT_EQ(ListBytes(), "a-\r\n");
}

// A list that is there but cannot be read opens empty, silently; OK must not put the empty
// list in its place. A pipe, a device or a huge file neither makes the dialog wait nor fills
// the memory.
TEST_F(OptionsDlgNotSavedTest, ListThatIsNoRegularFileOpensEmptyAndIsNotReplaced) {
    // `make` puts something at the list's path that is not a readable list. The path has to be
    // free when it runs.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"Folder", [](const std::string& path) { fs::create_directory(path); }},
        {"Pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"Device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"TooLarge",
         [](const std::string& path) {
             // Creates the empty file that resize_file needs. The braces matter: with parentheses
             // this would declare a stream named path. The size is one byte over kMaxWholeFile,
             // and nothing is written to reach it.
             std::ofstream{path};
             fs::resize_file(path, kMaxWholeFile + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(ListPath());
        // Looks at the entry itself and does not follow a link, so a link to a device that was
        // replaced by a regular file is noticed.
        const fs::file_status before = fs::symlink_status(ListPath());
        Hooks().messages.clear();
        // The previous case stored 1. Without this reset the click below would switch the box off
        // and the probe in ExpectNotSaved would fail.
        Settings().WriteInt("Default", "DelSpac3", 0);
        WithOptions([&](fw::Dialog& dialog) {
            EXPECT_TRUE(Hooks().messages.empty());
            EXPECT_EQ(ListWords(dialog), Words{});
            Type(ids::kWord, "b-");
            Click(ids::kAdd);
            Click(ids::kDelSpac3);
            dialog.PressOk();
            ExpectNotSaved(dialog, {"b-"});
            dialog.PressCancel();
        });
        EXPECT_EQ(fs::symlink_status(ListPath()).type(), before.type());
        // Frees the path for the next case. For the device this removes the link, not its target.
        fs::remove_all(ListPath());
    }
}

TEST_F(OptionsDlgNotSavedTest, UnreadableListOpensEmptyAndIsNotReplaced) {
    if (IsRoot())
        GTEST_SKIP() << "root reads unreadable files";
    WriteList("a-\r\n");
    // The owner may write but not read, so simply writing the file would succeed; OK has to refuse
    // because the list could not be read.
    fs::permissions(ListPath(), fs::perms::owner_write);
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(ListWords(dialog), Words{});
        Click(ids::kDelSpac3);
        dialog.PressOk();
        ExpectNotSaved(dialog, {});
        dialog.PressCancel();
    });
    // Read access is needed again before ListBytes can compare the content.
    fs::permissions(ListPath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ListBytes(), "a-\r\n");
}

}  // namespace
