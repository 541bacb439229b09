/*
 * Holds a reviewer's answers beside an unchanged report, one slot in choices_ for each row.
 * Decision and Reviewed look at the slot first and fall back on the report's own fields. Choose is
 * the one place that fills a slot, and ChooseNext, Restore and KeepEvery go through it, so its
 * refusals hold for them too. DecisionsText then writes the answered rows out as a table.
 */
#include "decide/ReportReview.h"

#include <charconv>

#include "decide/DecisionReportWriter.h"
#include "decide/PinnedDecisions.h"
#include "decide/PinnedFile.h"

ReportReview::ReportReview(DecisionReport report)
    : report_(std::move(report)), choices_(report_.RowCount(), kUnanswered) {}

std::string ReportReview::File(std::size_t row) const {
    return DecisionReportWriter::Unescaped(report_.RawField(row, kFile));
}

std::uint64_t ReportReview::Line(std::size_t row) const {
    const std::string_view written = report_.RawField(row, kLine);
    // Stays 0 when no number can be read or it overflows; digits followed by other text, such as
    // 12x, give 12.
    std::uint64_t line = 0;
    std::from_chars(written.data(), written.data() + written.size(), line);
    return line;
}

std::string ReportReview::Left(std::size_t row) const {
    return DecisionReportWriter::Unescaped(report_.RawField(row, kLeft));
}

std::string ReportReview::Right(std::size_t row) const {
    return DecisionReportWriter::Unescaped(report_.RawField(row, kRight));
}

ReportReview::Action ReportReview::Decision(std::size_t row) const {
    if (choices_[row] != kUnanswered)
        return static_cast<Action>(choices_[row]);
    // A decision field that names no action counts as Join.
    return HyphenDecision::ActionNamed(report_.RawField(row, kDecision)).value_or(Action::Join);
}

bool ReportReview::Reviewed(std::size_t row) const {
    return choices_[row] != kUnanswered || report_.RawField(row, kRule) == PinnedFile::kRule;
}

bool ReportReview::Choosable(std::size_t row) const {
    // The bound is tested first, so Choose and ChooseNext ignore a row past the end instead of
    // indexing with it.
    return row < RowCount() &&
           report_.RawField(row, kDecision) != HyphenDecision::ActionName(Action::Dash);
}

void ReportReview::Choose(std::size_t row, Action action) {
    if (!Choosable(row) || action == Action::Dash)
        return;
    // Only the first answer to a row is counted; changing it later leaves the count as it is.
    if (choices_[row] == kUnanswered)
        ++answers_;
    choices_[row] = static_cast<std::int8_t>(action);
}

void ReportReview::ChooseNext(std::size_t row) {
    if (!Choosable(row))
        return;
    switch (Decision(row)) {
        case Action::Join:
            return Choose(row, Action::Keep);
        case Action::Keep:
            return Choose(row, Action::Leave);
        case Action::Leave:
        case Action::Dash:
            return Choose(row, Action::Join);
    }
}

void ReportReview::Restore(const PinnedDecisions& answered) {
    for (std::size_t row = 0; row < RowCount(); ++row) {
        // Look finds the earlier answer without marking it applied. Rows without a match keep the
        // decision they have, and a match replaces an answer already given.
        const PinnedFile* file = answered.For(File(row));
        if (file == nullptr)
            continue;
        if (const auto pinned = file->Find(Line(row), Left(row), Right(row), PinnedFile::Use::Look))
            Choose(row, pinned->action);
    }
}

void ReportReview::KeepEvery(std::string_view word) {
    for (std::size_t row = 0; row < RowCount(); ++row) {
        // The whole left word must be equal, its hyphen included, and an answer given before is
        // overwritten.
        if (Left(row) == word)
            Choose(row, Action::Keep);
    }
}

std::string ReportReview::Result(std::string_view left, std::string_view right, Action action) {
    switch (action) {
        case Action::Join:
            // One hyphen at most is dropped: "co-" and "operate" join to "cooperate" and keep to
            // "co-operate", while leave gives "co-" alone.
            return std::string(left.substr(0, left.size() - (left.ends_with('-') ? 1 : 0))) +
                   std::string(right);
        case Action::Keep:
            return std::string(left) + std::string(right);
        case Action::Dash:
        case Action::Leave:
            break;
    }
    return std::string(left);
}

std::string ReportReview::DecisionsText() const {
    std::string text = std::string(DecisionReportWriter::kHeader) + "\n";
    for (std::size_t row = 0; row < RowCount(); ++row) {
        // A dash's row is left out even when the report marks it as reviewed.
        if (!Reviewed(row) || !Choosable(row))
            continue;
        const Action action = Decision(row);
        text += report_.RawField(row, kFile);
        text += '\t';
        text += report_.RawField(row, kLine);
        text += '\t';
        text += HyphenDecision::ActionName(action);
        text += '\t';
        text += PinnedFile::kRule;
        text += "\tyes\t";
        text += report_.RawField(row, kLeft);
        text += '\t';
        text += report_.RawField(row, kRight);
        text += '\t';
        // The other fields are copied raw, with the report's escapes still in them. The result is
        // put together from unescaped words, so it has to be escaped here.
        DecisionReportWriter::AppendEscaped(text, Result(Left(row), Right(row), action));
        text += '\n';
    }
    return text;
}
