/*
 * Checks that messages, system reasons and help text follow the user's locale. Most tests start
 * the real program in a child process with the locale in its environment and compare its whole
 * standard error, so one extra or missing line fails. The last fixture runs the program inside the
 * test process instead, because a simulated full disk must be in force there, and so it has to
 * change the process's own locale and put it back. Both fixtures skip their tests where the
 * Japanese locale or the message catalogue is absent.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "cli/CliFixture.h"
#include "platform/Translation.h"
#include "support/FaultyFileSystem.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The real program's messages under the user's locale: English by default, Japanese under a
// Japanese locale, the system's reasons in the same language.
class Language : public testing::Test {
protected:
    // A skip here keeps the test body from running. Both parts are needed: without the locale the
    // system's reasons stay English, and without the catalogue the program's own messages do.
    void SetUp() override {
        // newlocale only probes whether the locale exists and leaves the locale of the test
        // process alone. It returns null if it does not, and a locale it did create must be freed.
        const locale_t japanese = ::newlocale(LC_ALL_MASK, "ja_JP.UTF-8", nullptr);
        if (japanese == nullptr)
            GTEST_SKIP() << "the ja_JP.UTF-8 locale is not installed here (locale-gen ja_JP.UTF-8)";
        ::freelocale(japanese);
        // The path starts from the program's folder, not the current one, so the test may be
        // started from anywhere.
        const std::filesystem::path catalogue =
            std::filesystem::path(MORVANE_EXECUTABLE).parent_path() /
            "../share/locale/ja/LC_MESSAGES/morvane.mo";
        if (!std::filesystem::exists(catalogue))
            GTEST_SKIP() << "no catalogue " << catalogue << " (msgfmt was not found)";
    }

    // Runs the program in a locale; returns its standard error.
    std::string Errors(const std::string& locale, const std::string& args) {
        // The assignments stand before the program on the command line and hold for that run only.
        // LC_ALL overrides LANG and the other LC_ variables; LANGUAGE is emptied because gettext
        // would prefer it to LC_ALL for translations. MakeDir is called with "win" on every run,
        // so it has to accept a folder that exists already.
        const ProgramRun run = RunProgram(MORVANE_EXECUTABLE, args, temp_.MakeDir("win"),
                                          temp_.Path(), "", "LANGUAGE= LC_ALL=" + locale);
        status_ = run.status;
        return run.err;
    }

    TempDir temp_;
    // Exit status of the latest Errors call, -1 before the first.
    int status_ = -1;
};

TEST_F(Language, MessagesFollowTheLocale) {
    const std::string missing = temp_ / "nowhere";
    // Pages that end in split words, and a file that is no folder.
    const std::string pages = temp_.MakeDir("pages");
    // Two of the three pages end in a split word, enough to bring up the hint about
    // --across-files.
    temp_.Write("pages/p1.txt", "the frob-\n");
    temp_.Write("pages/p2.txt", "nicated and zork-\n");
    temp_.Write("pages/p3.txt", "bat\n");
    const std::string page = pages + "/p1.txt";
    // The exit status does not depend on the language: 1 for what cannot be read or found, 2 for a
    // usage error. The cases share one folder and run in order, and the earlier ones write their
    // outputs into it. The pattern '*.txt' keeps those out of later runs, so the case with the
    // unusable dictionary still counts 3 of 3 files as not converted.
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
        {"C", "--convert --decide=vocabulary --dictionary=none '" + pages + "' '*.txt'",
         "morvane: most files end in a split word: --across-files joins words split across page "
         "files\n",
         0},
        {"ja_JP.UTF-8", "--convert --decide=vocabulary --dictionary=none '" + pages + "' '*.txt'",
         "morvane: ほとんどのファイルが分かれた単語で終わっています: ページのファイルにまたがって"
         "分かれた単語は --across-files でつながります\n",
         0},
        {"ja_JP.UTF-8", "--convert --decide=vocabulary --dictionary=xx_YY '" + pages + "' '*.txt'",
         "morvane: スペル辞書が使えません: xx_YY\n"
         "morvane: xx_YY: 'xx_YY' という名前の hunspell 辞書は入っていません\n"
         "morvane: 変換を中止しました: 3 個のファイルのうち 3 個を変換していません\n",
         1},
        {"C", "--convert - <'" + pages + "'", "morvane: reading standard input: Is a directory\n",
         1},
        {"ja_JP.UTF-8", "--convert - <'" + pages + "'",
         "morvane: 標準入力 の読み込み: ディレクトリです\n", 1},
        {"ja_JP.UTF-8", "--convert -r '" + page + "'",
         "morvane: --recursive に指定するのはフォルダで、ファイル '" + page +
             "' ではありません\n詳しくは 'morvane --help' を実行してください。\n",
         2},
        {"ja_JP.UTF-8", "--convert '" + page + "' '" + pages + "'",
         "morvane: '" + pages +
             "' はフォルダです: 最初に 1 つだけ (PATTERN と一緒にでも) 指定するか、ファイルだけを"
             "指定してください\n詳しくは 'morvane --help' を実行してください。\n",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.args);
        // Errors sets status_, so it has to run before the status is compared.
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
    // The row says "phon" but a.txt holds "phen", so it no longer fits. That is no failure: the
    // word is decided again and the status stays 0.
    const std::string changed =
        temp_.Write("changed.tsv", header + "a.txt\t1\tkeep\tdefault\tno\thy-\tphon\thyphon\n");
    const std::string folder = temp_.MakeDir("scans");
    temp_.Write("scans/a.txt", "a hy-\r\nphen\r\n");
    // Ends in the equals sign so that each case can append its quoted path directly.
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
        {"C", run + "'" + temp_ / "none.tsv" + "' '" + folder + "'",
         "morvane: opening " + temp_ / "none.tsv" + ": No such file or directory\n", 1},
        {"ja_JP.UTF-8", run + "'" + temp_ / "none.tsv" + "' '" + folder + "'",
         "morvane: " + temp_ / "none.tsv" +
             " を開くこと: そのようなファイルやディレクトリはありません\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.args);
        EXPECT_EQ(Errors(c.locale, c.args), c.said);
        EXPECT_EQ(status_, c.status);
    }
}

TEST_F(Language, HelpIsJapaneseUnderAJapaneseLocale) {
    // Help goes to standard output, which Errors does not return, so the program is run directly
    // here.
    const ProgramRun run = RunProgram(MORVANE_EXECUTABLE, "--help", temp_.MakeDir("win"),
                                      temp_.Path(), "", "LANGUAGE= LC_ALL=ja_JP.UTF-8");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: morvane\n")) << run.out;
    EXPECT_NE(run.out.find("終了ステータス:"), std::string::npos) << run.out;
    // The help names the settings file in the folder given for this run, which shows that the path
    // is filled in and not part of the translated text.
    EXPECT_NE(run.out.find(temp_ / "win/morvane.INI"), std::string::npos) << run.out;
}

// A failed write, of an output or of the rows a report keeps, told in Japanese: the run's own
// words and the system's reason, with the file. The program is run in-process for the fault,
// under the Japanese locale for the length of the test.
class FileErrorsInJapanese : public CliFixture {
protected:
    void SetUp() override {
        const std::string folder =
            (std::filesystem::path(MORVANE_EXECUTABLE).parent_path() / "../share/locale").string();
        // setlocale comes first in the condition and may succeed even if the catalogue is then
        // found missing; TearDown undoes it in that case too.
        if (::setlocale(LC_ALL, "ja_JP.UTF-8") == nullptr ||
            !std::filesystem::exists(folder + "/ja/LC_MESSAGES/morvane.mo"))
            GTEST_SKIP() << "no ja_JP.UTF-8 locale or no catalogue here";
        ::setenv("LANGUAGE", "", 1);
        ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
        // Takes the root of the catalogues; the language and LC_MESSAGES folders checked above lie
        // below it.
        translation::SetUp(folder);
    }
    // Google Test calls this after a skip as well. Later tests in the same process expect English
    // messages, so the C locale must be back by then.
    void TearDown() override {
        ::unsetenv("LC_ALL");
        ::setlocale(LC_ALL, "C");
    }
};

TEST_F(FileErrorsInJapanese, FullDiskTellsTheFileAndTheReason) {
    Scan("a.dat", "frob-\r\nnicated\r\n");
    const std::string report = temp_ / "r.tsv";
    // Rows for standard output are kept in the system's temporary folder.
    const char* tmpdir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. The null test has to come first, since getenv returns null
    // for a variable that is not set.
    const std::string temporary = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    // `space` decides which write fails. The converted text "frobnicated\r\n" has 13 bytes, so 4
    // stops the output itself. With 20 the output fits, but the report's header line alone takes
    // 47. The dry run writes no output, so with 0 the first thing to fail is the keeping of the
    // rows.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::size_t space;
        std::string said;
    } cases[] = {
        {"Output",
         {"--convert", scans_},
         4,
         "morvane: " + Scans("A.TXT") +
             " への書き込み: デバイスに空き領域がありません (途中までの"
             "出力は残していません)\nmorvane: 変換を途中でやめました\nmorvane: 変換を中止しました: "
             "1 個のファイルのうち 1 個を変換していません\n"},
        {"ReportRows",
         {"--convert", "--report=" + report, scans_},
         20,
         "morvane: 判定のレポートを書き込めませんでした: " + report +
             ": デバイスに空き領域がありません\n"},
        {"ReportRowsForStandardOutput",
         {"--convert", "--dry-run", scans_},
         0,
         "morvane: 判定のレポートを " + temporary +
             " に置くこと: デバイスに空き領域がありません\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An A.TXT from an earlier case would otherwise lie in the folder that the next case
        // converts. Removing a file that is not there is no error, as in the first round.
        std::filesystem::remove(Scans("A.TXT"));
        // It is not handed to Main, so it acts simply by existing. Being local to the loop body,
        // it gives each case its own limit, and the removal above happens before it is in force.
        FaultyFileSystem disk;
        disk.spaceLeft = c.space;
        EXPECT_EQ(Main(c.args), 1);
        EXPECT_EQ(err_.str(), c.said);
    }
}

}  // namespace
