/*
 * Checks the table that ties drive letters to host folders. The maps are built by default, from
 * entries or through Set, and then queried forwards with HostFolder and backwards with Locate,
 * which gives a letter and the rest of the path, or nothing.
 */
#include <gtest/gtest.h>

#include "platform/DriveMap.h"

TEST(DriveMap, MapsOnlyCToTheRootByDefault) {
    const DriveMap map;
    EXPECT_EQ(map.Letters(), std::vector<char>{'C'});
    EXPECT_EQ(map.HostFolder('C'), "/");
    EXPECT_EQ(map.HostFolder('c'), "/");
    EXPECT_EQ(map.HostFolder('D'), std::nullopt);
}

TEST(DriveMap, TakesOneLetterEntriesWithAbsoluteFolders) {
    // The last four entries are dropped: a relative folder, two letters, a digit and an empty
    // name. C comes from the default. Folders are tidied when stored, so /srv//data/./x/.. becomes
    // /srv/data.
    const DriveMap map = DriveMap::FromEntries({
        {"d", "/media/usb/"},
        {"E", "/srv//data/./x/.."},
        {"F", "relative/folder"},
        {"GH", "/two/letters"},
        {"1", "/digit"},
        {"", "/empty"},
    });
    EXPECT_EQ(map.Letters(), (std::vector<char>{'C', 'D', 'E'}));
    EXPECT_EQ(map.HostFolder('D'), "/media/usb");
    EXPECT_EQ(map.HostFolder('E'), "/srv/data");
}

TEST(DriveMap, AnEntryForCReplacesTheRoot) {
    const DriveMap map = DriveMap::FromEntries({{"C", "/home/alice"}});
    EXPECT_EQ(map.HostFolder('C'), "/home/alice");
    // With C moved off "/", a path outside its folder is on no drive.
    EXPECT_EQ(map.Locate("/etc/passwd"), std::nullopt);
}

TEST(DriveMap, LocatesUnderTheLongestPrefixOnWholeComponents) {
    // C still covers "/" here and catches whatever the two longer folders do not.
    const DriveMap map = DriveMap::FromEntries({{"D", "/media/usb"}, {"E", "/media/usb/deep"}});
    struct Case {
        const char* name;
        std::string hostPath;
        std::optional<std::pair<char, std::string>> expected;
    };
    // /media/usbstick/x begins with the text of D's folder, but its component is usbstick, so it
    // falls to C. Dots are folded before the search: deep/../x belongs to D, not E.
    const Case cases[] = {
        {"root itself", "/", std::pair{'C', std::string()}},
        {"under the root", "/home/alice/a.txt", std::pair{'C', std::string("home/alice/a.txt")}},
        {"drive folder itself", "/media/usb", std::pair{'D', std::string()}},
        {"drive folder with slash", "/media/usb/", std::pair{'D', std::string()}},
        {"under a drive", "/media/usb/docs/a.txt", std::pair{'D', std::string("docs/a.txt")}},
        {"longer prefix wins", "/media/usb/deep/x", std::pair{'E', std::string("x")}},
        {"not on a component boundary", "/media/usbstick/x",
         std::pair{'C', std::string("media/usbstick/x")}},
        {"dots folded first", "/media/usb/deep/../x", std::pair{'D', std::string("x")}},
        {"relative path", "media/usb", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(map.Locate(c.hostPath), c.expected);
    }
}

TEST(DriveMap, TwoDrivesOnOneFolderShowItUnderTheLowerLetter) {
    DriveMap map;
    // F is set first, so the result shows that the letter decides and not the order of the calls.
    map.Set('F', "/mnt/x");
    map.Set('D', "/mnt/x");
    EXPECT_EQ(map.Locate("/mnt/x/a"), (std::pair{'D', std::string("a")}));
}

// Only the entry for e is good, and it is stored under the capital letter. The one for d fails
// because its folder is relative.
TEST(DriveMap, SetIgnoresBadLettersAndRelativeFolders) {
    DriveMap map;
    map.Set('#', "/x");
    map.Set('d', "x");
    map.Set('e', "/x");
    EXPECT_EQ(map.Letters(), (std::vector<char>{'C', 'E'}));
}
