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

// The reviewed decisions' messages: a row that cannot be read, by its line, and a row whose text
// changed, with the closing count.
TEST_F(Language, ReviewedDecisionsAreToldInTheLocalesLanguage) {
    const std::string header = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";
    const std::string bad =
        temp_.Write("bad.tsv", header + "a.txt\t1\tkep\tdefault\tno\thy-\tphen\thyphen\n");
    const std::string changed =
        temp_.Write("changed.tsv", header + "a.txt\t1\tkeep\tdefault\tno\thy-\tphon\thyphon\n");
    const std::string folder = temp_.MakeDir("scans");
    temp_.Write("scans/a.txt", "a hy-\r\nphen\r\n");
    const std::string run = "--convert --decide=vocabulary --dictionary=none --decisions=";
    const struct {
        const char* locale;
        std::string args;
        std::string said;
        int status;
    } cases[] = {
        {"C", run + "'" + bad + "' '" + folder + "'",
         "morvane: " + bad + ":2: the decision 'kep' is none of join, keep and leave\n", 2},
        {"ja_JP.UTF-8", run + "'" + bad + "' '" + folder + "'",
         "morvane: " + bad + ":2: decision の 'kep' は join、keep、leave のどれでもありません\n",
         2},
        {"C", run + "'" + changed + "' '" + folder + "'",
         "morvane: a.txt:1: the text changed since the report; decided again\n"
         "morvane: reviewed decisions: 0 applied, 1 decided again\n",
         0},
        {"ja_JP.UTF-8", run + "'" + changed + "' '" + folder + "'",
         "morvane: a.txt:1: レポートのあとでテキストが変わったので、判定し直しました\n"
         "morvane: 見直した判定: 0 個を使い、1 個は判定し直しました\n",
         0},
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
