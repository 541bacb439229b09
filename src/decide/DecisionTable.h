#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decide/DecisionRows.h"
#include "decide/HyphenDecision.h"

// The decision report of a run: one row per line-end hyphen, written as a tab-separated table
// with a header row, the unsure rows first and each group in the order of the run. Tabs, line
// ends and backslashes in a field are written as \t, \n, \r and \\, so every row is one line.
class DecisionTable final : public DecisionRows {
public:
    using Row = DecisionRow;

    static constexpr const char* kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult";

    void Add(Row row) override { rows_.push_back(std::move(row)); }
    const std::vector<Row>& Rows() const { return rows_; }

    // The whole report, LF line ends.
    std::string Text() const;
    static std::string Escaped(std::string_view field);
    static void AppendEscaped(std::string& text, std::string_view field);
    // The field as it was before Escaped; a backslash before any other byte stays as written.
    static std::string Unescaped(std::string_view field);

private:
    std::vector<Row> rows_;
};
