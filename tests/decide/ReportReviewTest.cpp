/*
 * Checks how a parsed decision report is reviewed row by row, and how the line end behind a row is
 * shown from its text file. The review tests parse a tab-separated report, wrap it in a
 * ReportReview and then change or restore answers. DecisionsText writes the reviewed rows in the
 * same format, and PinnedDecisions loads them, which closes the round trip from one run to the
 * next. ReviewContext takes the review and a function that maps a file name to a path, with
 * TempDir holding the files.
 */
#include "decide/ReportReview.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "decide/PinnedDecisions.h"
#include "decide/ReviewContext.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

using Action = HyphenDecision::Action;

// Has to stay above kReport and kAroundCases: they are built from it, and variables of one source
// file are initialized in order of definition.
const std::string kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";

// Unsure rows at lines 2 and 4 of a.txt, a sure one at line 1, a dash, and a row an earlier
// review pinned.
const std::string kReport = kHeader +
                            "a.txt\t1\tjoin\tdocument\tyes\thy-\tphen\thyphen\n"
                            "a.txt\t2\tkeep\tprefix\tno\tnon-\tlinear,\tnon-linear,\n"
                            "a\\\\b.txt\t4\tjoin\tdefault\tno\tco-\top\tcoop\n"
                            "a.txt\t5\tdash\tdash\tyes\tword--\tnext\tword--\n"
                            "a.txt\t7\tleave\treviewed\tyes\tpre-\tand\tpre-\n";

ReportReview Review() {
    return ReportReview(*DecisionReport::Parse(kReport));
}

TEST(ReportReview, UnansweredRowsKeepTheReportsDecisions) {
    const ReportReview review = Review();
    ASSERT_EQ(review.RowCount(), 5u);
    EXPECT_EQ(review.Left(0), "non-");  // the unsure rows first
    EXPECT_EQ(review.Decision(0), Action::Keep);
    EXPECT_EQ(review.Decision(3), Action::Dash);
    EXPECT_FALSE(review.Reviewed(0));
    EXPECT_TRUE(review.Reviewed(4)) << "pinned by an earlier review";
    EXPECT_EQ(review.AnswerCount(), 0u);
    // Only what an earlier review pinned goes to the decisions.
    EXPECT_EQ(review.DecisionsText(),
              kHeader + "a.txt\t7\tleave\treviewed\tyes\tpre-\tand\tpre-\n");
}

TEST(ReportReview, ChoosingSwitchesAmongJoinKeepAndLeave) {
    ReportReview review = Review();
    // The cycle goes Keep, Leave, Join and back to Keep. Three steps bring row 0 to the decision
    // it started with, yet it now counts as answered.
    review.ChooseNext(0);
    EXPECT_EQ(review.Decision(0), Action::Leave);
    review.ChooseNext(0);
    EXPECT_EQ(review.Decision(0), Action::Join);
    review.ChooseNext(0);
    EXPECT_EQ(review.Decision(0), Action::Keep);
    review.Choose(1, Action::Join);  // the report's own decision, confirmed
    EXPECT_TRUE(review.Reviewed(1));
    review.Choose(3, Action::Join);
    review.ChooseNext(3);
    EXPECT_EQ(review.Decision(3), Action::Dash) << "a dash is no choice";
    EXPECT_FALSE(review.Reviewed(3));
    EXPECT_EQ(review.AnswerCount(), 2u);
}

TEST(ReportReview, TheAnsweredRowsAreWrittenForTheNextRunToPin) {
    ReportReview review = Review();
    review.Choose(0, Action::Join);
    review.Choose(1, Action::Keep);
    const std::string text = review.DecisionsText();
    EXPECT_EQ(text, kHeader +
                        "a.txt\t2\tjoin\treviewed\tyes\tnon-\tlinear,\tnonlinear,\n"
                        "a\\\\b.txt\t4\tkeep\treviewed\tyes\tco-\top\tco-op\n"
                        "a.txt\t7\tleave\treviewed\tyes\tpre-\tand\tpre-\n");
    TempDir temp;
    const PinnedDecisions pinned = PinnedDecisions::Load(temp.Write("reviewed.tsv", text));
    EXPECT_EQ(pinned.RowCount(), 3u);
    // The report writes a backslash in a file name as two; loading undoes that, so the lookup uses
    // the name with one.
    const PinnedFile* ab = pinned.For("a\\b.txt");
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->Find(4, "co-", "op", PinnedFile::Use::Look)->action, Action::Keep);
}

TEST(ReportReview, KeepingAWordKeepsEveryRowOfIt) {
    ReportReview review(*DecisionReport::Parse(kHeader +
                                               "a.txt\t1\tjoin\tdefault\tno\tnon-\tlinear\tx\n"
                                               "a.txt\t3\tjoin\tdefault\tno\tcon-\tvex\tx\n"
                                               "b.txt\t8\tleave\tpair\tno\tnon-\tand\tx\n"));
    // Goes by the left part alone, whatever the right word, file or earlier decision: Join in row
    // 0 and Leave in row 2 both become Keep.
    review.KeepEvery("non-");
    EXPECT_EQ(review.Decision(0), Action::Keep);
    EXPECT_EQ(review.Decision(1), Action::Join);
    EXPECT_EQ(review.Decision(2), Action::Keep);
    EXPECT_EQ(review.AnswerCount(), 2u);
}

// A file, a report on it and the context expected. Where the file is gone or its line no longer
// ends in the row's words, the expected context is the report's own left and right parts.
struct AroundCase : NamedCase<AroundCase> {
    std::string file;  // a.txt
    std::string report;
    // In LongLinesAreCutBetweenWords the expected parts have 40 and 37 characters, and one more
    // whole word would bring either to 45, so the case fits a limit from 40 to 44.
    ReviewContext::Around around;  // of row 0
};

// clang-format off
const AroundCase kAroundCases[] = {
    {"ShortLines", "a non-\r\nlinear map\r\n",
     kHeader + "a.txt\t1\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n",
     {"a non-", "linear map", false, false}},
    {"BlanksAroundTheLineEnd", "a non-  \r\n    linear map\r\n",
     kHeader + "a.txt\t1\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n",
     {"a non-", "linear map", false, false}},
    {"LongLinesAreCutBetweenWords",
     "one two three four five six seven eight nine ten eleven hy-\r\n"
     "phen twelve thirteen fourteen fifteen sixteen seventeen\r\n",
     kHeader + "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n",
     {"five six seven eight nine ten eleven hy-", "phen twelve thirteen fourteen fifteen", true,
      true}},
    {"ALaterLine", "first line\r\nsecond\r\nthe last hy-\r\nphen\r\n",
     kHeader + "a.txt\t3\tjoin\tdefault\tno\thy-\tphen\thyphen\n",
     {"the last hy-", "phen", false, false}},
    {"AtTheEndOfTheFile", "x\r\nthe end-",
     kHeader + "a.txt\t2\tleave\tend\tyes\tend-\t\tend-\n",
     {"the end-", "", false, false}},
    {"TheFileChanged", "a none-\r\nlinear map\r\n",
     kHeader + "a.txt\t1\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n",
     {"non-", "linear", false, false}},
    {"NoSuchFile", "",
     kHeader + "gone.txt\t1\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n",
     {"non-", "linear", false, false}},
};
// clang-format on

class ReviewContextAround : public testing::TestWithParam<AroundCase> {};

TEST_P(ReviewContextAround, ShowsTheLineEndAsTheFileHoldsIt) {
    const AroundCase& c = GetParam();
    TempDir temp;
    temp.Write("a.txt", c.file);
    const ReportReview review(*DecisionReport::Parse(c.report));
    ReviewContext context(review, [&](const std::string& file) { return temp / file; });
    const ReviewContext::Around& around = context.Of(0);
    EXPECT_EQ(around.lineEnd, c.around.lineEnd);
    EXPECT_EQ(around.nextStart, c.around.nextStart);
    EXPECT_EQ(around.cutBefore, c.around.cutBefore);
    EXPECT_EQ(around.cutAfter, c.around.cutAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, ReviewContextAround, testing::ValuesIn(kAroundCases), CaseName());

TEST(ReviewContext, ShowsHowTheOutputReadsWithEachDecision) {
    // Join and Keep move "linear" up to the first line, so the next one starts at "maps"; Leave
    // moves nothing. The cut flags concern the outer ends and have to come through unchanged.
    const ReviewContext::Around input{"studied the non-", "linear maps of", true, true};
    const auto as = [&](Action action) {
        const ReviewContext::Around output =
            ReviewContext::AsOutput(input, "non-", "linear", action);
        EXPECT_TRUE(output.cutBefore);
        EXPECT_TRUE(output.cutAfter);
        return output.lineEnd + "|" + output.nextStart;
    };
    EXPECT_EQ(as(Action::Join), "studied the nonlinear|maps of");
    EXPECT_EQ(as(Action::Keep), "studied the non-linear|maps of");
    EXPECT_EQ(as(Action::Leave), "studied the non-|linear maps of");
}

TEST(ReviewContext, ReadsEachFileOnceForAllItsRows) {
    TempDir temp;
    temp.Write("a.txt", "a hy-\r\nphen and a non-\r\nlinear one\r\n");
    const ReportReview review(
        *DecisionReport::Parse(kHeader + "a.txt\t2\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n"
                                         "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n"));
    int opened = 0;
    ReviewContext context(review, [&](const std::string& file) {
        ++opened;
        return temp / file;
    });
    EXPECT_EQ(context.Of(1).lineEnd, "a hy-");
    EXPECT_EQ(context.Of(0).lineEnd, "phen and a non-");
    EXPECT_EQ(context.AsOutput(0, Action::Join).lineEnd, "phen and a nonlinear");
    EXPECT_EQ(opened, 1);
}

}  // namespace

namespace {

TEST(ReportReview, AnEarlierReviewsAnswersComeBackWhereTheyStillMatch) {
    TempDir temp;
    // The second answer has "up" where the report has "op", so its Leave must not be taken over
    // and row 1 stays at the report's Join.
    const PinnedDecisions earlier = PinnedDecisions::Load(temp.Write(
        "reviewed.tsv", kHeader + "a.txt\t2\tjoin\treviewed\tyes\tnon-\tlinear,\tnonlinear,\n"
                                  "a\\\\b.txt\t4\tleave\treviewed\tyes\tco-\tup\tco-\n"));
    ReportReview review = Review();
    review.Restore(earlier);
    EXPECT_EQ(review.Decision(0), Action::Join);
    EXPECT_TRUE(review.Reviewed(0));
    EXPECT_EQ(review.Decision(1), Action::Join) << "its words changed";
    EXPECT_FALSE(review.Reviewed(1));
    // A restored answer is counted, unlike the row that the report itself marks as reviewed.
    EXPECT_EQ(review.AnswerCount(), 1u);
}

}  // namespace
