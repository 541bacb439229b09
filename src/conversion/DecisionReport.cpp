#include "conversion/DecisionReport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

constexpr std::size_t kSureColumn = 4;

[[noreturn]] void ThrowIoError(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Every byte of a regular file. Opened without blocking, so that a pipe by that name is refused
// rather than waited on.
std::string ReadRegularFile(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        ThrowIoError(errno, "opening " + hostPath);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        ThrowIoError(error, "opening " + hostPath + " (not a regular file)");
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            ThrowIoError(error, "reading " + hostPath);
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

}  // namespace

const DecisionReport::Row& DecisionReport::Columns() {
    static const Row columns{"file", "line", "decision", "rule", "sure", "left", "right", "result"};
    return columns;
}

std::optional<DecisionReport> DecisionReport::Load(const std::string& hostPath) {
    return Parse(ReadRegularFile(hostPath));
}

std::optional<DecisionReport> DecisionReport::Parse(std::string_view bytes) {
    std::vector<Row> lines;
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        std::string_view line = bytes.substr(0, newline);
        bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() || lines.empty())
            lines.push_back(SplitFields(line));
    }
    if (lines.empty() || lines.front() != Columns())
        return std::nullopt;

    DecisionReport report;
    report.rows_.assign(std::make_move_iterator(lines.begin() + 1),
                        std::make_move_iterator(lines.end()));
    for (Row& row : report.rows_)
        row.resize(Columns().size());
    const auto sure =
        std::stable_partition(report.rows_.begin(), report.rows_.end(),
                              [](const Row& row) { return row[kSureColumn] == "no"; });
    report.unsure_ = static_cast<std::size_t>(sure - report.rows_.begin());
    return report;
}
