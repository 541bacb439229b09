#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A decision report read back for review: the tab-separated table a run writes, a header row
// naming the columns and one row per line-end hyphen. The report keeps the file's bytes and one
// offset per row, so that a report of millions of rows stays small.
class DecisionReport {
public:
    // The report's columns, in the file's order: file line decision rule sure left right result.
    static const std::vector<std::string>& Columns();

    // The report in a host file, which ends at a Ctrl-Z as every text file does. Throws
    // std::system_error naming the file when it cannot be read, also when it is no regular file
    // (a pipe or a device is never waited on). Nothing when its first row is not the header.
    static std::optional<DecisionReport> Load(const std::string& hostPath);
    // The report in `bytes` (lines end in LF or CR LF, empty lines are skipped); nothing when
    // the first row is not the header.
    static std::optional<DecisionReport> Parse(std::string bytes);

    // The rows, without the header: the unsure ones (sure = no) first, then the others, each
    // group in the file's order.
    std::size_t RowCount() const { return rows_.size(); }
    std::size_t UnsureCount() const { return unsure_; }
    // A field of a row as a person reads it on one line: an escaped backslash (\\) is one
    // backslash, while the escapes of a tab, a line end or a carriage return (\t, \n, \r) stay
    // visible as written. Empty where the row has fewer fields than there are columns.
    std::string Field(std::size_t row, std::size_t column) const;
    // A field as the file holds it, escapes and all (DecisionReportWriter::Unescaped gives its
    // text).
    std::string_view RawField(std::size_t row, std::size_t column) const;

private:
    std::string bytes_;
    std::vector<std::size_t> rows_;  // where each row's line starts in bytes_
    std::size_t unsure_ = 0;
};
