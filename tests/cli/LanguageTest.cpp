#include <gtest/gtest.h>
#include <locale.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The real program's messages under the user's locale: English by default, Japanese under a
// Japanese locale, the system's reasons in the same language.
class Language : public testing::Test {
protected:
    void SetUp() override {
        const locale_t japanese = ::newlocale(LC_ALL_MASK, "ja_JP.UTF-8", nullptr);
        if (japanese == nullptr)
            GTEST_SKIP() << "the ja_JP.UTF-8 locale is not installed here (locale-gen ja_JP.UTF-8)";
        ::freelocale(japanese);
        const std::filesystem::path catalogue =
            std::filesystem::path(MORVANE_EXECUTABLE).parent_path() /
            "../share/locale/ja/LC_MESSAGES/morvane.mo";
        if (!std::filesystem::exists(catalogue))
            GTEST_SKIP() << "no catalogue " << catalogue << " (msgfmt was not found)";
    }

    // Runs the program in a locale; returns its standard error.
    std::string Errors(const std::string& locale, const std::string& args) {
        const ProgramRun run = RunProgram(MORVANE_EXECUTABLE, args, temp_.MakeDir("win"),
                                          temp_.Path(), "", "LANGUAGE= LC_ALL=" + locale);
        status_ = run.status;
        return run.err;
    }

    TempDir temp_;
    int status_ = -1;
};

TEST_F(Language, MessagesFollowTheLocale) {
    const std::string missing = temp_ / "nowhere";
    const struct {
        const char* locale;
        std::string args;
        std::string said;
        int status;
    } cases[] = {
        {"C", "--convert '" + missing + "'",
         "morvane: '" + missing + "': No such file or directory\n", 1},
        {"ja_JP.UTF-8", "--convert '" + missing + "'",
         "morvane: '" + missing + "': そのようなファイルやディレクトリはありません\n", 1},
        {"C", "--convert --bogus",
         "morvane: unknown option '--bogus'\nTry 'morvane --help' for more information.\n", 2},
        {"ja_JP.UTF-8", "--convert --bogus",
         "morvane: 知らないオプションです: '--bogus'\n詳しくは 'morvane --help' "
         "を実行してください。\n",
         2},
        {"C", "--convert '" + temp_.MakeDir("empty") + "'", "morvane: no file matches\n", 1},
        {"ja_JP.UTF-8", "--convert '" + temp_.MakeDir("empty") + "'",
         "morvane: 処理するファイルがありません\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.args);
        EXPECT_EQ(Errors(c.locale, c.args), c.said);
        EXPECT_EQ(status_, c.status);
    }
}

TEST_F(Language, HelpIsJapaneseUnderAJapaneseLocale) {
    const ProgramRun run = RunProgram(MORVANE_EXECUTABLE, "--help", temp_.MakeDir("win"),
                                      temp_.Path(), "", "LANGUAGE= LC_ALL=ja_JP.UTF-8");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: morvane\n")) << run.out;
    EXPECT_NE(run.out.find("終了ステータス:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(temp_ / "win/morvane.INI"), std::string::npos) << run.out;
}

}  // namespace
