/*
 * Loads a tab-separated decision table and gives access to its fields by row and column. The whole
 * file is read into one string, its first line is compared with the expected header, and the start
 * offset of each non-empty line after it is recorded, unsure rows first. Fields are not split up
 * front: a lookup cuts the line and then the field out of the stored bytes each time.
 */
#include "conversion/DecisionReport.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/FileSystem.h"

namespace {

constexpr std::size_t kSureColumn = 4;

[[noreturn]] void ThrowIoError(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Every byte of a regular file. Opened without blocking, so that a pipe by that name is refused
// rather than waited on.
std::string ReadRegularFile(const std::string& hostPath) {
    FileSystem& fs = FileSystem::Current();
    const int fd = fs.Open(hostPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0)
        ThrowIoError(errno, "opening " + hostPath);
    struct stat info {};
    if (fs.Fstat(fd, info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        fs.Close(fd);
        ThrowIoError(error, "opening " + hostPath + " (not a regular file)");
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = fs.Read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved first, since closing the descriptor may change errno.
            const int error = errno;
            fs.Close(fd);
            ThrowIoError(error, "reading " + hostPath);
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    fs.Close(fd);
    return bytes;
}

// The line that starts at `start`, without its line end.
std::string_view LineAt(std::string_view bytes, std::size_t start) {
    // Without a further LF, find gives npos and the length stays huge; substr then clamps it to
    // the end of the bytes.
    std::string_view line = bytes.substr(start, bytes.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Skips `column` tabs and takes what follows up to the next tab or the line's end: column 1 of
// "a\tb\tc" is "b", column 3 is empty.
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
    return Parse(ReadRegularFile(hostPath));
}

std::optional<DecisionReport> DecisionReport::Parse(std::string bytes) {
    const std::string_view all = bytes;
    if (!IsHeader(LineAt(all, 0)))
        return std::nullopt;

    DecisionReport report;
    std::vector<std::size_t> sure;
    // Each row starts after a line end; the unsure ones go straight to the front group.
    std::size_t start = all.find('\n');
    // A final LF starts no row: the header is 46 bytes, so in a file of just it and an LF, start
    // goes from 46 to 47, the size, and the loop ends.
    while (start != std::string_view::npos && ++start < all.size()) {
        const std::string_view line = LineAt(all, start);
        // Only an exact "no" counts as unsure; a row too short to have the field goes with the
        // sure ones.
        if (!line.empty())
            (FieldOf(line, kSureColumn) == "no" ? report.rows_ : sure).push_back(start);
        start = all.find('\n', start);
    }
    // Taken before the sure rows are appended, while rows_ holds the unsure ones alone.
    report.unsure_ = report.rows_.size();
    report.rows_.insert(report.rows_.end(), sure.begin(), sure.end());
    // Rows are offsets, not views, so they stay valid when the string moves.
    report.bytes_ = std::move(bytes);
    return report;
}

std::string_view DecisionReport::Field(std::size_t row, std::size_t column) const {
    if (row >= rows_.size() || column >= Columns().size())
        return {};
    return FieldOf(LineAt(bytes_, rows_[row]), column);
}
