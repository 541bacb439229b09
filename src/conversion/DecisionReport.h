#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A decision report read back for review: the tab-separated table a run writes, a header row
// naming the columns and one row per line-end hyphen. Fields are kept as the file has them,
// escapes such as \t included, so that what is shown is what is written.
class DecisionReport {
public:
    using Row = std::vector<std::string>;

    // The report's columns, in the file's order: file line decision rule sure left right result.
    static const Row& Columns();

    // The report in a host file. Throws std::system_error naming the file when it cannot be
    // read, also when it is no regular file (a pipe or a device is never waited on). Nothing
    // when the file's first row is not the report's header.
    static std::optional<DecisionReport> Load(const std::string& hostPath);
    // The report in `bytes` (lines end in LF or CR LF); nothing when the first row is not the
    // header. A row is cut or filled up with empty fields to the number of columns.
    static std::optional<DecisionReport> Parse(std::string_view bytes);

    // The unsure rows (sure = no) first, then the others, each group in the file's order.
    const std::vector<Row>& Rows() const { return rows_; }
    std::size_t UnsureCount() const { return unsure_; }

private:
    std::vector<Row> rows_;
    std::size_t unsure_ = 0;
};
