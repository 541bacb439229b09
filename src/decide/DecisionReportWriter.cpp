/*
 * Collects the rows of a decision report in two unnamed temporary files, one for unsure and one
 * for sure rows, and joins them behind a header when the report is asked for. Add formats a row
 * and appends it to its group's buffer, which is flushed to the file as it fills. A failure while
 * rows are added is only remembered; it surfaces as an exception when the group is read back. The
 * escaping here keeps each row on one line, and Unescaped reverses it.
 */
#include "decide/DecisionReportWriter.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// A TMPDIR that is set but empty counts as unset.
std::string SystemTemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace

// One group of rows in a temporary file without a name, written through a buffer. The first
// error is kept and the rows after it are dropped.
class DecisionReportWriter::Staged {
public:
    // Tries the given folder, then the system's. A success clears the error of the first try; if
    // both fail, the last error and its folder are kept for ReadBack to report.
    explicit Staged(const std::string& hostFolder) {
        for (const std::string& folder : {hostFolder, SystemTemporaryFolder()}) {
            if (folder.empty())
                continue;
            fd_ = FileSystem::Current().Open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            if (fd_ >= 0) {
                where_ = folder;
                error_.clear();
                return;
            }
            error_ = {errno, std::generic_category()};
            where_ = folder;
        }
    }
    // The descriptor has one owner, which closes it; a copy would close it twice.
    Staged(const Staged&) = delete;
    Staged& operator=(const Staged&) = delete;
    ~Staged() {
        if (fd_ >= 0)
            FileSystem::Current().Close(fd_);
    }

    void Append(std::string_view bytes) {
        if (error_)
            return;
        // Flushes before the limit would be passed: with 65,000 bytes held, a row of 1,000 would
        // make 66,000, over 65,536, so the 65,000 go out first. A single row longer than the limit
        // is still buffered whole.
        if (buffer_.size() + bytes.size() > kBufferSize)
            Flush();
        buffer_ += bytes;
    }

    // Hands every byte written, in pieces, to `put`.
    template <typename Put>
    void ReadBack(Put&& put) {
        // Rows still in the buffer must reach the file first, since the loop below reads only up
        // to written_.
        Flush();
        if (error_)
            ThrowIoError(error_, translation::Mark("keeping the decision report in %1"), where_);
        std::string piece(kBufferSize, '\0');
        for (std::uint64_t at = 0; at < written_;) {
            // Pread takes its own offset and leaves the file position at the end, so the report
            // can be read back again and rows added afterwards still go behind the earlier ones.
            const ssize_t got = FileSystem::Current().Pread(fd_, piece.data(), piece.size(),
                                                            static_cast<off_t>(at));
            if (got < 0 && errno == EINTR)
                continue;
            // Zero bytes before written_ is reached means the file is shorter than what was put in
            // it; errno says nothing then, so EIO stands in.
            if (got <= 0)
                ThrowIoError(std::error_code(got < 0 ? errno : EIO, std::generic_category()),
                             translation::Mark("reading the decision report kept in %1"), where_);
            put(std::string_view(piece.data(), static_cast<std::size_t>(got)));
            at += static_cast<std::uint64_t>(got);
        }
    }

private:
    void Flush() {
        // A write may take only part of the buffer, so the loop goes on from what is done, and an
        // interrupted call is repeated.
        for (std::size_t done = 0; done < buffer_.size() && !error_;) {
            const ssize_t put =
                FileSystem::Current().Write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (put < 0 && errno == EINTR)
                continue;
            // A write that takes nothing sets no errno; it is treated as a full disk, which also
            // keeps the loop from spinning.
            if (put <= 0)
                error_ = {put < 0 ? errno : ENOSPC, std::generic_category()};
            else
                done += static_cast<std::size_t>(put);
        }
        if (!error_)
            written_ += buffer_.size();
        // Cleared after an error too: the group is lost by then, and Append takes no more rows.
        buffer_.clear();
    }

    int fd_ = -1;
    std::string where_;
    std::error_code error_;
    std::string buffer_;
    std::uint64_t written_ = 0;
};

DecisionReportWriter::DecisionReportWriter(const std::string& hostFolder)
    : unsure_(std::make_unique<Staged>(hostFolder)), sure_(std::make_unique<Staged>(hostFolder)) {}

DecisionReportWriter::~DecisionReportWriter() = default;

void DecisionReportWriter::Add(DecisionRow row) {
    row_.clear();
    AppendRow(row_, row);
    (row.decision.sure ? sure_ : unsure_)->Append(row_);
}

// Shared by both WriteTo forms. The header and the unsure rows have already been handed to put if
// reading the sure group throws, so the output can be left partial.
template <typename Put>
void DecisionReportWriter::Write(Put&& put) {
    put(std::string(kHeader) + "\n");
    unsure_->ReadBack(put);
    sure_->ReadBack(put);
}

void DecisionReportWriter::WriteTo(TextWriter& output) {
    Write([&](std::string_view bytes) { output.WriteRaw(bytes.data(), bytes.size()); });
}

void DecisionReportWriter::WriteTo(std::ostream& output) {
    Write([&](std::string_view bytes) {
        output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

std::string DecisionReportWriter::Text() {
    std::ostringstream text;
    WriteTo(text);
    return std::move(text).str();
}

std::string DecisionReportWriter::Escaped(std::string_view field) {
    std::string escaped;
    AppendEscaped(escaped, field);
    return escaped;
}

// The backslash is escaped as well, so that a backslash and a t in the text are not read back as a
// tab.
void DecisionReportWriter::AppendEscaped(std::string& escaped, std::string_view field) {
    // Most fields hold nothing to escape: they go in whole.
    if (field.find_first_of("\t\n\r\\") == std::string_view::npos) {
        escaped += field;
        return;
    }
    for (const char c : field) {
        switch (c) {
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            default:
                escaped += c;
        }
    }
}

std::string DecisionReportWriter::Unescaped(std::string_view field) {
    std::string plain;
    plain.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        // Each pair is consumed together from the left, so two backslashes and a t give one
        // backslash and a t, not a tab. A lone backslash at the end is copied as it is.
        if (c == '\\' && i + 1 < field.size()) {
            switch (field[i + 1]) {
                case 't':
                    c = '\t';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case '\\':
                    break;
                default:
                    // Only the backslash is added here; the byte after it is handled in the next
                    // round.
                    plain += c;
                    continue;
            }
            ++i;
        }
        plain += c;
    }
    return plain;
}

// The fields must keep the order of kHeader, as DecisionReport finds them by position and compares
// the fifth with "no". The action name and the rule go in unescaped, so they must hold no tab or
// line end.
void DecisionReportWriter::AppendRow(std::string& text, const DecisionRow& row) {
    AppendEscaped(text, row.file);
    text += '\t';
    text += std::to_string(row.line);
    text += '\t';
    text += HyphenDecision::ActionName(row.decision.action);
    text += '\t';
    text += row.decision.rule;
    text += row.decision.sure ? "\tyes\t" : "\tno\t";
    AppendEscaped(text, row.left);
    text += '\t';
    AppendEscaped(text, row.right);
    text += '\t';
    AppendEscaped(text, row.result);
    text += '\n';
}
