#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A decision report read back for review: the tab-separated table a run writes, a header row
// naming the columns and one row per line-end hyphen. Fields are kept as the file has them,
// escapes such as \t included, so that what is shown is what is written. The report keeps the
// file's bytes and one offset per row, so that a report of millions of rows stays small.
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
    // A field of a row; empty where the row has fewer fields than there are columns.
    std::string_view Field(std::size_t row, std::size_t column) const;

private:
    std::string bytes_;
    std::vector<std::size_t> rows_;  // where each row's line starts in bytes_
    std::size_t unsure_ = 0;
};
