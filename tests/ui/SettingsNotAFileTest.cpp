#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/WholeFile.h"
#include "res/Strings.h"
#include "support/NamedCase.h"
#include "support/qt/ExpectMessage.h"
#include "ui/OptionsDlgFixture.h"

namespace {

namespace fs = std::filesystem;

struct ThingCase : NamedCase<ThingCase> {
    void (*make)(const std::string& path);
};

// The window started on a settings file that is no regular file: it reads as a missing one
// (every value at its default), and neither the start nor the options dialog waits on it, reads
// it without end or puts a file in its place. OK says that the settings were not saved and
// keeps the dialog open.
class SettingsNotAFile : public OptionsDlgTest, public testing::WithParamInterface<ThingCase> {
protected:
    void BeforeStart() override {
        fs::remove(Paths().SettingsFile());
        GetParam().make(Paths().SettingsFile());
    }
};

TEST_P(SettingsNotAFile, ReadsAsMissingAndIsNeverWritten) {
    const fs::file_type before = fs::symlink_status(Paths().SettingsFile()).type();
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, res::options::kFindFreeNumber), 1);
        EXPECT_EQ(TextOf(dialog, res::options::kExtension), ".txt");
        EXPECT_EQ(TextOf(dialog, res::options::kColumn), "4");
        Click(res::options::kDelSpac3);
        dialog.PressOk();
        ExpectOnlyMessage(Hooks(),
                          {std::string(strings::kSettingsNotSaved) + "\n" + Paths().SettingsFile(),
                           res::kIdOptions});
        EXPECT_TRUE(dialog.IsOpen());
        dialog.PressCancel();
    });
    EXPECT_EQ(Stored("Default", "DelSpac3"), "<missing>");
    EXPECT_EQ(fs::symlink_status(Paths().SettingsFile()).type(), before);
    // The word list, saved by the same OK, lives in the same folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(Paths().windowsDir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Things, SettingsNotAFile,
    testing::Values(
        ThingCase{"Pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
        ThingCase{"Folder", [](const std::string& path) { fs::create_directory(path); }},
        ThingCase{"Device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        ThingCase{"TooLarge",
                  [](const std::string& path) {
                      std::ofstream{path};
                      fs::resize_file(path, kMaxWholeFile + 1);
                  }}),
    CaseName());

}  // namespace
