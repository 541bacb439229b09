/*
 * Tests reading and writing numbers and strings in an INI file through a store bound to one path.
 * The file holds the state: a write shows in the next read, also through another store, and
 * several tests compare the raw bytes as well. Section names match in any case of letters, and a
 * failed write is reported by its return value instead of an exception.
 */
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    TempDir dir_;
    std::string path_ = dir_ / "MORVANE.INI";
    SettingsStore store_{path_};
};

TEST_F(SettingsStoreTest, WithoutAFileEveryReadGivesItsDefault) {
    EXPECT_EQ(store_.ReadInt("Default", "DelAll", 0), 0);
    EXPECT_EQ(store_.ReadInt("Default", "Column", 4), 4);
    EXPECT_EQ(store_.ReadString("Default", "Column", "4"), "4");
    // The default belongs to the call and not to the key, so the same missing key can answer
    // ".TXT" here and ".txt" next.
    EXPECT_EQ(store_.ReadString("Default", "Ext", ".TXT"), ".TXT");
    EXPECT_EQ(store_.ReadString("Default", "Ext", ".txt"), ".txt");
    EXPECT_EQ(store_.ReadInt("Filename", "Mode", 0), 0);
    EXPECT_EQ(store_.ReadString("Regist", "OutDir"), "");
    EXPECT_FALSE(Exists(path_)) << "reading created the file";
}

TEST_F(SettingsStoreTest, WriteIntStoresSignedDecimal) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{2, "2"}, Case{-1, "-1"}, Case{0, "0"}, Case{-32768, "-32768"},
                          Case{100000, "100000"}}) {
        SCOPED_TRACE(c.text);
        // Each round overwrites the value of the round before, so the file keeps exactly one
        // entry.
        store_.WriteInt("Filename", "Mode", c.value);
        EXPECT_EQ(store_.ReadString("Filename", "Mode"), c.text);
        EXPECT_EQ(ReadBytes(path_), "[Filename]\r\nMode=" + std::string(c.text) + "\r\n");
    }
}

TEST_F(SettingsStoreTest, AWriteIsSeenByTheNextReadAnywhere) {
    // Neither store is told about the other's writes, so neither may answer from values it read
    // earlier.
    SettingsStore other(path_);
    store_.WriteInt("Filename", "Mode", 1);
    EXPECT_EQ(other.ReadInt("FileName", "Mode", 0), 1);
    other.WriteInt("FileName", "Mode", 2);
    EXPECT_EQ(store_.ReadInt("Filename", "Mode", 0), 2);
    EXPECT_EQ(ReadBytes(path_), "[Filename]\r\nMode=2\r\n") << "both spellings are one section";
}

TEST_F(SettingsStoreTest, ColumnIsStoredAsTyped) {
    store_.WriteString("Default", "Column", "12");
    EXPECT_EQ(store_.ReadInt("Default", "Column", 4), 12);
    // An empty value still counts as present, so ReadString returns "" and not the default "4".
    store_.WriteString("Default", "Column", "");
    EXPECT_EQ(store_.ReadString("Default", "Column", "4"), "");
    // Present but empty: the Windows reader gives 0, not the caller's default.
    EXPECT_EQ(store_.ReadInt("Default", "Column", 4), 0);
}

TEST_F(SettingsStoreTest, LongValuesAreCutTo259Bytes) {
    store_.WriteString("Regist", "OutDir", std::string(300, 'd'));
    // Only the result of the read is fixed here, not whether the cut happens when writing or when
    // reading.
    EXPECT_EQ(store_.ReadString("Regist", "OutDir"), std::string(259, 'd'));
}

TEST_F(SettingsStoreTest, ReadSectionListsTheEntries) {
    store_.WriteString("Drives", "D", "/media/usb");
    store_.WriteString("Drives", "E", "/mnt/e");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // The entries come back as pairs of key and value, in the order in which they were written.
    EXPECT_EQ(store_.ReadSection("DRIVES"), (Entries{{"D", "/media/usb"}, {"E", "/mnt/e"}}));
}

TEST(SettingsStore, FailedWritesThrowNothingAndSaySo) {
    TempDir dir;
    // A regular file stands where the path needs a folder, so the write fails whatever rights the
    // test runs with. Missing write permission would not stop root.
    dir.Write("plain", "not a folder");
    SettingsStore store(dir / "plain/MORVANE.INI");
    // Starts as true, so that the false below has to come from the write.
    bool written = true;
    EXPECT_NO_THROW(written = store.WriteString("Default", "Ext", ".doc"));
    EXPECT_FALSE(written);
    EXPECT_NO_THROW(written = store.WriteInt("Filename", "Mode", 2));
    EXPECT_FALSE(written);
    EXPECT_EQ(store.ReadString("Default", "Ext", ".txt"), ".txt");
    // The same call with a usable path returns true, so the false above is not its only answer.
    EXPECT_TRUE(SettingsStore(dir / "MORVANE.INI").WriteInt("Filename", "Mode", 2));
}

}  // namespace
