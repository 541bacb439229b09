#include "decide/DecisionReport.h"

#include <cerrno>
#include <system_error>

#include "platform/IoError.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {

constexpr std::size_t kSureColumn = 4;

// Every byte of the file as it is on disk, up to a Ctrl-Z as in every text file; only a regular
// file is read (a pipe by that name is never waited on).
std::string ReadReportFile(const std::string& hostPath) {
    TextReader reader;
    if (!reader.Open(hostPath))
        ThrowIoError({errno, std::generic_category()}, translation::Mark("opening %1"), hostPath);
    // Room for one byte more than the file holds, so that the read that finds the end fits.
    std::string bytes(static_cast<std::size_t>(reader.Info().st_size) + 1, '\0');
    std::size_t size = 0;
    while (const std::size_t got = reader.ReadBlock(bytes.data() + size, bytes.size() - size)) {
        size += got;
        if (size == bytes.size())
            bytes.resize(2 * size);
    }
    bytes.resize(size);
    return bytes;
}

// The line that starts at `start`, without its line end.
std::string_view LineAt(std::string_view bytes, std::size_t start) {
    std::string_view line = bytes.substr(start, bytes.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view FieldOf(std::string_view line, std::size_t column) {
    std::size_t start = 0;
    for (std::size_t skipped = 0; skipped < column; ++skipped) {
        start = line.find('\t', start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    return line.substr(start, line.find('\t', start) - start);
}

bool IsHeader(std::string_view line) {
    static const std::string header = [] {
        std::string joined;
        for (const std::string& column : DecisionReport::Columns())
            joined += (joined.empty() ? "" : "\t") + column;
        return joined;
    }();
    return line == header;
}

}  // namespace

const std::vector<std::string>& DecisionReport::Columns() {
    static const std::vector<std::string> columns{"file", "line", "decision", "rule",
                                                  "sure", "left", "right",    "result"};
    return columns;
}

std::optional<DecisionReport> DecisionReport::Load(const std::string& hostPath) {
    return Parse(ReadReportFile(hostPath));
}

std::optional<DecisionReport> DecisionReport::Parse(std::string bytes) {
    const std::string_view all = bytes;
    if (!IsHeader(LineAt(all, 0)))
        return std::nullopt;

    DecisionReport report;
    std::vector<std::size_t> sure;
    // Each row starts after a line end; the unsure ones go straight to the front group.
    std::size_t start = all.find('\n');
    while (start != std::string_view::npos && ++start < all.size()) {
        const std::string_view line = LineAt(all, start);
        if (!line.empty())
            (FieldOf(line, kSureColumn) == "no" ? report.rows_ : sure).push_back(start);
        start = all.find('\n', start);
    }
    report.unsure_ = report.rows_.size();
    report.rows_.insert(report.rows_.end(), sure.begin(), sure.end());
    report.bytes_ = std::move(bytes);
    return report;
}

std::string_view DecisionReport::RawField(std::size_t row, std::size_t column) const {
    if (row >= rows_.size() || column >= Columns().size())
        return {};
    return FieldOf(LineAt(bytes_, rows_[row]), column);
}

std::string DecisionReport::Field(std::size_t row, std::size_t column) const {
    const std::string_view written = RawField(row, column);
    std::string shown;
    shown.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        shown += written[i];
        if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == '\\')
            ++i;
    }
    return shown;
}
