#include <fcntl.h>

#include <cerrno>
#include <string>

#include "FormTest.h"
#include "fw/Controls.h"
#include "res/ControlIds.h"
#include "res/Strings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "ui/CMorvaneView.h"

namespace {

namespace form = res::form;

constexpr const char* kPage = "This is a hyphen-\r\nated word in a line.\r\n";

// What the window tells after a run is in Japanese, with paths as the form names them, whatever
// the locale: the system's reasons and the run's own.
struct WordsCase : NamedCase<WordsCase> {
    const char* outDir;  // [Regist] OutDir, or null
    int readError;       // injected when the input is read, or 0
    const char* line;    // the message's line about the file
};

const WordsCase kWords[] = {
    {"MissingOutputFolder", "C:\\NONEXIST\\", 0,
     "C:\\NONEXIST: そのようなファイルやディレクトリはありません(ここで中止しました)"},
    {"ReadError", nullptr, EIO,
     "C:\\jobs\\m.txt: 入力/出力エラーです(途中までの出力は残していません)"},
};

class WindowWords : public FormTest, public testing::WithParamInterface<WordsCase> {
protected:
    void BeforeStart() override {
        Temp().Write("c/jobs/m.txt", kPage);
        if (GetParam().outDir != nullptr)
            SettingsStore(Paths().SettingsFile()).Write(keys::kOutDir, GetParam().outDir);
        ChangeFolder(Temp() / "c/jobs");
    }
};

TEST_P(WindowWords, AfterRunMessageIsJapaneseWithDosPaths) {
    FaultyFileSystem faults;
    if (GetParam().readError != 0) {
        faults.readFailsFor = Temp() / "c/jobs/m.txt";
        faults.readError = GetParam().readError;
    }
    Click(form::kStart);
    ASSERT_FALSE(Hooks().messages.empty());
    const std::string text = Hooks().messages.back().text;
    EXPECT_EQ(text, std::string(strings::kRunProblems) + "\n" + GetParam().line +
                        "\n変換されなかったファイル: 1 個");
    Screenshot(std::string("after_run_message_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Reasons, WindowWords, testing::ValuesIn(kWords), CaseName());

}  // namespace

namespace {

class WindowDictionary : public FormTest {
protected:
    void BeforeStart() override {
        Temp().Write("c/jobs/m.txt", kPage);
        SettingsStore settings(Paths().SettingsFile());
        settings.Write(keys::kDecideMode, "vocabulary");
        settings.Write(keys::kDecideDictionary, "xx_YY");
        ChangeFolder(Temp() / "c/jobs");
    }
};

// A dictionary that cannot be had is named in the window's words, nothing is converted, and
// the status line does not say that the work is done.
TEST_F(WindowDictionary, MissingDictionaryIsToldAndTheStatusStays) {
    Click(form::kStart);
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text, std::string(strings::kNoDictionary) + "\nxx_YY");
    EXPECT_EQ(View().Item<fw::Control>(form::kStatus).GetText(), strings::kStatusCorner);
    EXPECT_FALSE(Exists(Temp() / "c/jobs/M.000"));
}

}  // namespace
