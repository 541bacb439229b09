/*
 * Finds the text to show around each hyphen of a report, reading a file when one of its rows is
 * first asked for. The constructor groups rows by file; Of calls ReadFile, which fills around_ for
 * all rows of that file whose words are still in place, and falls back on the row's own words
 * otherwise. ReadFile streams the file in pieces, keeps the two ends of the current line in
 * LineEnds, and has Cut shorten them. AsOutput rewrites such a context as a given action would
 * leave it.
 */
#include "decide/ReviewContext.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "conversion/LineWords.h"
#include "decide/ReportReview.h"
#include "platform/TextFile.h"

namespace {

using Action = HyphenDecision::Action;

// Bytes kept of each end of a line while a file is read; more than is shown, so that a cut
// can fall between words.
constexpr std::size_t kKept = 4 * ReviewContext::kWidth;
// A line longer than this arrives in several pieces, which LineEnds puts together.
constexpr std::size_t kPiece = 4096;

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && LineWords::IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && LineWords::IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// The first and the last kKept bytes of a line, and its length.
struct LineEnds {
    std::string head;
    std::string tail;
    std::size_t length = 0;

    void Add(std::string_view piece) {
        if (head.size() < kKept)
            head.append(piece.substr(0, kKept - head.size()));
        tail.append(piece);
        // The tail may grow to twice kKept before it is cut back to kKept, so that short pieces do
        // not each cause an erase.
        if (tail.size() > 2 * kKept)
            tail.erase(0, tail.size() - kKept);
        length += piece.size();
    }
    void Clear() {
        head.clear();
        tail.clear();
        length = 0;
    }
};

// The line's end from a blank on, about kWidth bytes and never less than its last `word`.
ReviewContext::Around Cut(std::string_view lineEnd, std::size_t lineLength,
                          std::string_view nextStart, std::size_t nextLength, std::string_view word,
                          std::string_view nextWord) {
    // lineEnd must end with `word` and nextStart begin with `nextWord`, or the subtractions below
    // would wrap; ReadFile checks both before it calls.
    ReviewContext::Around around;
    std::size_t from = 0;
    if (lineEnd.size() > ReviewContext::kWidth) {
        // The latest start that still shows kWidth bytes, or the word's own start if that is
        // earlier. With 100 bytes and a word of 10 it is 60; a blank found at 63 then starts the
        // text at 64.
        const std::size_t most =
            std::min(lineEnd.size() - ReviewContext::kWidth, lineEnd.size() - word.size());
        // A word that starts right at `most` is whole.
        const std::size_t blank = lineEnd.find_first_of(" \t", most > 0 ? most - 1 : 0);
        // Without a blank before the word, the text starts at the word itself.
        from = blank == std::string_view::npos || blank >= lineEnd.size() - word.size()
                   ? lineEnd.size() - word.size()
                   : blank + 1;
    }
    around.lineEnd = lineEnd.substr(from);
    around.cutBefore = around.lineEnd.size() < lineLength;
    std::size_t to = nextStart.size();
    if (nextStart.size() > ReviewContext::kWidth) {
        const std::size_t blank = nextStart.find_last_of(" \t", ReviewContext::kWidth);
        // A first word longer than kWidth is kept whole: with a word of 50 bytes no blank is found
        // up to byte 40, and the cut falls at 50.
        to = blank == std::string_view::npos || blank < nextWord.size() ? nextWord.size() : blank;
    }
    around.nextStart = WithoutTrailingBlanks(nextStart.substr(0, to));
    around.cutAfter = around.nextStart.size() < nextLength;
    return around;
}

}  // namespace

ReviewContext::ReviewContext(const ReportReview& review, HostPathOf hostPathOf)
    : review_(review), hostPathOf_(std::move(hostPathOf)) {
    for (std::size_t row = 0; row < review_.RowCount(); ++row)
        rowsOfFile_[review_.File(row)].push_back(row);
}

const ReviewContext::Around& ReviewContext::Of(std::size_t row) {
    if (const auto found = around_.find(row); found != around_.end())
        return found->second;
    ReadFile(review_.File(row));
    // Later insertions into an unordered_map do not move its elements, so the reference returned
    // stays valid while other rows are asked for.
    Around& around = around_[row];
    // Both are empty just when ReadFile recorded nothing for the row, since a recorded line end
    // holds at least the left word.
    if (around.lineEnd.empty() && around.nextStart.empty()) {
        around.lineEnd = review_.Left(row);
        around.nextStart = review_.Right(row);
    }
    return around;
}

ReviewContext::Around ReviewContext::AsOutput(std::size_t row, Action action) {
    return AsOutput(Of(row), review_.Left(row), review_.Right(row), action);
}

ReviewContext::Around ReviewContext::AsOutput(const Around& input, std::string_view left,
                                              std::string_view right, Action action) {
    if (action != Action::Join && action != Action::Keep)
        return input;
    Around output = input;
    const std::string_view lineEnd = input.lineEnd;
    // Relies on the line end closing with `left`. "a well-" before "known fact" becomes "a
    // wellknown" before "fact" when joined.
    output.lineEnd = std::string(lineEnd.substr(0, lineEnd.size() - left.size())) +
                     ReportReview::Result(left, right, action);
    const std::string_view next = input.nextStart;
    output.nextStart = WithoutLeadingBlanks(next.substr(std::min(right.size(), next.size())));
    return output;
}

void ReviewContext::ReadFile(const std::string& file) {
    const auto rows = rowsOfFile_.find(file);
    if (rows == rowsOfFile_.end())
        return;
    // The rows by line, each with the lines around it as the file holds them.
    struct Ask {
        std::uint64_t line;
        std::size_t row;
        LineEnds ends;
        LineEnds next;
    };
    std::vector<Ask> asks;
    for (const std::size_t row : rows->second)
        asks.push_back({review_.Line(row), row, {}, {}});
    // Forgotten before the file is opened, so a file that fails to open or read is not tried again
    // for its other rows.
    rowsOfFile_.erase(rows);
    // In line order, one pass through the file serves all asks.
    std::sort(asks.begin(), asks.end(), [](const Ask& a, const Ask& b) { return a.line < b.line; });

    const std::string hostPath = hostPathOf_(file);
    TextReader reader;
    if (!hostPath.empty() && reader.Open(hostPath)) {
        try {
            const auto piece = std::make_unique<char[]>(kPiece);
            LineEnds line;
            std::uint64_t number = 1;
            std::size_t first = 0;  // the first ask whose lines are not all read
            const auto endLine = [&] {
                for (std::size_t i = first; i < asks.size() && asks[i].line <= number; ++i) {
                    if (asks[i].line == number)
                        asks[i].ends = line;
                    else if (asks[i].line + 1 == number)
                        asks[i].next = line;
                }
                while (first < asks.size() && asks[first].line + 1 <= number)
                    ++first;
                line.Clear();
                ++number;
            };
            bool inLine = false;
            // Reading stops once the line after the last asked one is in, however long the file
            // is.
            while (first < asks.size()) {
                const std::size_t size = reader.ReadLine(piece.get(), kPiece);
                if (size == 0)
                    break;
                std::string_view bytes(piece.get(), size);
                const bool ends = bytes.back() == '\n';
                line.Add(ends ? bytes.substr(0, size - 1) : bytes);
                // A piece without a newline is either part of a longer line or the end of the
                // file.
                inLine = !ends;
                if (ends)
                    endLine();
            }
            // A last line without a newline still counts as a line.
            if (inLine)
                endLine();
        } catch (const std::system_error&) {
            // What was read stands; the rest shows the rows' words alone.
        }
    }
    for (const Ask& ask : asks) {
        const std::string left = review_.Left(ask.row);
        const std::string right = review_.Right(ask.row);
        const std::string_view lineEnd = WithoutTrailingBlanks(ask.ends.tail);
        const std::string_view nextStart = WithoutLeadingBlanks(ask.next.head);
        // The file changed, or the words are cut from a line longer than a read.
        if (left.empty() || !lineEnd.ends_with(left) || !nextStart.starts_with(right) ||
            (right.empty() && !nextStart.empty()))
            continue;
        // What the trimming took off each line counts as no part of it.
        const std::size_t lineLength = ask.ends.length - (ask.ends.tail.size() - lineEnd.size());
        const std::size_t nextLength = ask.next.length - (ask.next.head.size() - nextStart.size());
        around_[ask.row] = Cut(lineEnd, lineLength, nextStart, nextLength, left, right);
    }
}
