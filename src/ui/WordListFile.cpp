/*
 * Reads the word list into one string per entry and writes such entries back as a whole file,
 * turning errno values into std::system_error.
 */
#include "ui/WordListFile.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/TextFile.h"
#include "platform/WholeFile.h"

namespace {

[[noreturn]] void ThrowIoError(int error, const char* operation, const std::string& path) {
    throw std::system_error(error, std::generic_category(), std::string(operation) + " " + path);
}

}  // namespace

std::vector<std::string> WordListFile::Load(const std::string& hostPath) {
    std::vector<std::string> entries;
    TextReader reader;
    // A missing file, or a path through something that is no folder, counts as an empty list;
    // another errno is an error.
    if (!reader.Open(hostPath)) {
        if (errno == ENOENT || errno == ENOTDIR)
            return entries;
        ThrowIoError(errno, "opening", hostPath);
    }
    std::array<char, kReadSize> buffer{};
    while (const std::size_t length = reader.ReadLine(buffer.data(), buffer.size())) {
        std::string entry(buffer.data(), length);
        // A last line without a line end is kept as it is.
        if (const std::size_t newline = entry.find('\n'); newline != std::string::npos)
            entry.erase(newline);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void WordListFile::Save(const std::string& hostPath, const std::vector<std::string>& entries) {
    // The rename would pass over the file's own protection, which an overwrite respects.
    if (::access(hostPath.c_str(), F_OK) == 0 && ::access(hostPath.c_str(), W_OK) != 0)
        ThrowIoError(errno, "writing", hostPath);
    // The complete content is built first, because the file is replaced in one step: the entry
    // "co-" becomes "co-" and a CR LF.
    std::string bytes;
    for (const std::string& entry : entries) {
        for (const char c : entry) {
            if (c == '\n')
                bytes += '\r';
            bytes += c;
        }
        bytes += "\r\n";
    }
    if (!ReplaceWholeFile(hostPath, bytes))
        ThrowIoError(errno, "writing", hostPath);
}
