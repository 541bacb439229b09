#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decide/DecisionReport.h"
#include "decide/HyphenDecision.h"

class PinnedDecisions;

// A decision report under review: each row's decision as the reviewer sets it, the rows in the
// report's order (the unsure ones first). The rows answered, in this review or in an earlier one
// (whose rows the run then decided by the rule "reviewed"), are written as a decisions file that
// the next run pins (PinnedDecisions).
class ReportReview {
public:
    using Action = HyphenDecision::Action;
    enum Column : std::size_t { kFile, kLine, kDecision, kRule, kSure, kLeft, kRight, kResult };

    explicit ReportReview(DecisionReport report);

    const DecisionReport& Report() const { return report_; }
    std::size_t RowCount() const { return report_.RowCount(); }
    // A row's file, line and words as the run met them, escapes undone; line 0 when the
    // report's is no number.
    std::string File(std::size_t row) const;
    std::uint64_t Line(std::size_t row) const;
    std::string Left(std::size_t row) const;
    std::string Right(std::size_t row) const;

    // The reviewer's decision, else the report's.
    Action Decision(std::size_t row) const;
    // Whether the row is answered, in this review or an earlier one.
    bool Reviewed(std::size_t row) const;
    // A dash is no choice: it stays as it is.
    bool Choosable(std::size_t row) const;
    // Join, keep or leave; a dash's row is left as it is.
    void Choose(std::size_t row, Action action);
    // Join, then keep, then leave, then join again.
    void ChooseNext(std::size_t row);
    // Takes the answers of an earlier review back, where its rows still match.
    void Restore(const PinnedDecisions& answered);
    // Every row whose left word is `word` keeps, as the word list will have it from now on.
    void KeepEvery(std::string_view word);
    std::size_t AnswerCount() const { return answers_; }

    // The answered rows as a report: the header, then a row each, by the rule reviewed and
    // sure, its result as the output will read there.
    std::string DecisionsText() const;
    // What the output holds at the hyphen with `action`.
    static std::string Result(std::string_view left, std::string_view right, Action action);

private:
    static constexpr std::int8_t kUnanswered = -1;

    DecisionReport report_;
    std::vector<std::int8_t> choices_;
    std::size_t answers_ = 0;
};
