#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTest.h"
#include "res/ControlIds.h"
#include "res/Strings.h"

// The README's picture of the main window (scripts/screenshot copies it): a folder of scans
// converted once, as a new user would try it first.
namespace {

class ReadmeScreenshot : public FormTest {
protected:
    void BeforeStart() override {
        Temp().Write("c/scans/letter-1921.txt", "Dear Sir, your let-\r\nter came today.\r\n");
        Temp().Write("c/scans/paper-history.txt", "The history of pa-\r\nper making.\r\n");
        Temp().Write("c/scans/notes.doc", "not a scan\r\n");
        Temp().MakeDir("c/scans/old");
        ChangeFolder(Temp() / "c/scans");
    }
};

TEST_F(ReadmeScreenshot, ScansConvertedInTheWindow) {
    TypePattern("*.TXT");
    EXPECT_EQ(Entries(res::form::kFileList),
              (std::vector<std::string>{"letter-1921.txt", "paper-history.txt"}));
    Click(res::form::kStart);
    EXPECT_EQ(TextOf(res::form::kStatus), strings::kRunFinished);
    EXPECT_EQ(Bytes("c/scans/LETTER-1921.000"), "Dear Sir, your letter\r\ncame today.\r\n");
    EXPECT_EQ(Bytes("c/scans/PAPER-HISTORY.000"), "The history of paper\r\nmaking.\r\n");
    Screenshot("readme_main_window");
}

}  // namespace
