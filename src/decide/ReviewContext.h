#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "decide/HyphenDecision.h"

class ReportReview;

// The text around the line-end hyphens of a report under review, read from their files: the
// end of each hyphen's line and the start of the next, a few words of each. A file is read once,
// when one of its rows is first asked for, and only those few words of it are kept.
class ReviewContext {
public:
    // Bytes shown on either side of a line end, about; never less than the word at it.
    static constexpr std::size_t kWidth = 40;

    struct Around {
        std::string lineEnd;     // the end of a line, the hyphen's word last
        std::string nextStart;   // the start of the next line, its first word first
        bool cutBefore = false;  // the line holds more before lineEnd
        bool cutAfter = false;   // the next line holds more after nextStart
    };

    // `hostPathOf` gives the host path of a report's file name; empty when there is none.
    using HostPathOf = std::function<std::string(const std::string& file)>;
    ReviewContext(const ReportReview& review, HostPathOf hostPathOf);

    // Around the hyphen of a row as its file holds it; the row's left and right words alone
    // when the file cannot be read, or no longer holds them there.
    const Around& Of(std::size_t row);
    // Around the hyphen as the output reads with `action`.
    Around AsOutput(std::size_t row, HyphenDecision::Action action);
    static Around AsOutput(const Around& input, std::string_view left, std::string_view right,
                           HyphenDecision::Action action);

private:
    void ReadFile(const std::string& file);

    const ReportReview& review_;
    const HostPathOf hostPathOf_;
    std::unordered_map<std::string, std::vector<std::size_t>> rowsOfFile_;  // until read
    std::unordered_map<std::size_t, Around> around_;
};
