/*
 * Checks which path comes out for four mixes of mode and report setting: a path that is set wins
 * in both modes tried, and an empty one gives a default only under Vocabulary.
 */
#include "decide/DecisionReportPath.h"

#include <gtest/gtest.h>

#include "decide/DecideSettings.h"

namespace {

TEST(DecisionReportPath, ReportSettingElseTheSettingsFolderWhenTheWordsDecide) {
    using Mode = DecideSettings::Mode;
    const struct {
        const char* name;
        Mode mode;
        std::string report;
        std::string expected;
    } cases[] = {
        {"RuleWithoutReport", Mode::Rule, "", ""},
        {"RuleWithReport", Mode::Rule, "/tmp/r.tsv", "/tmp/r.tsv"},
        {"VocabularyWithReport", Mode::Vocabulary, "/tmp/r.tsv", "/tmp/r.tsv"},
        {"VocabularyWithoutReport", Mode::Vocabulary, "",
         "/home/u/.config/morvane/morvane-report.tsv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecideSettings settings;
        settings.mode = c.mode;
        settings.reportPath = c.report;
        // The default keeps the folder of the settings file but not its name:
        // /home/u/.config/morvane/morvane.INI gives morvane-report.tsv beside it.
        EXPECT_EQ(DecisionReportPath(settings, "/home/u/.config/morvane/morvane.INI"), c.expected);
    }
}

}  // namespace
