/*
 * Reads a word list into entries, merges new words into it and writes it back with CR LF line
 * ends. Merging loads from one path, sorts, inserts the words not yet listed and saves to the
 * other path only if something was added. Open errors come back as codes from the basic read,
 * while loading turns them into exceptions, except that a missing file gives an empty list.
 */
#include "conversion/WordListFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/AnsiText.h"
#include "platform/FileSystem.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"

namespace {

constexpr char kCtrlZ = 0x1A;

}  // namespace

std::error_code WordListFile::Read(const std::string& hostPath, std::vector<std::string>& entries) {
    entries.clear();
    std::string bytes;
    if (const std::error_code error = ReadWholeFile(hostPath, bytes))
        return error;
    // The first Ctrl-Z ends the text: it and everything after it are dropped.
    if (const std::size_t end = bytes.find(kCtrlZ); end != std::string::npos)
        bytes.erase(end);
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    std::array<char, kReadSize> buffer{};
    while (const std::size_t length =
               TextReader::SplitRead(next, end, buffer.data(), buffer.size())) {
        std::string& entry = entries.emplace_back(buffer.data(), length);
        // `length` is not 0 here, so back() is valid. An entry without a final line feed is the
        // last line or a piece of a longer one.
        if (entry.back() == '\n')
            entry.pop_back();
    }
    return {};
}

std::vector<std::string> WordListFile::Load(const std::string& hostPath) {
    std::vector<std::string> entries;
    const std::error_code error = Read(hostPath, entries);
    // A path that leads through something that is not a folder counts as a missing file too.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return {};
    if (error)
        ThrowIoError(error, translation::Mark("opening %1"), hostPath);
    return entries;
}

void WordListFile::Save(const std::string& hostPath, const std::vector<std::string>& entries) {
    // The rename would pass over the file's own protection, which an overwrite respects.
    if (FileSystem::Current().Access(hostPath, F_OK) == 0 &&
        FileSystem::Current().Access(hostPath, W_OK) != 0)
        ThrowIoError({errno, std::generic_category()}, translation::Mark("writing %1"), hostPath);
    std::string bytes;
    for (const std::string& entry : entries) {
        const std::size_t at = bytes.size();
        // Makes room for the worst case, each byte becoming two, then cuts back to the length
        // really written.
        bytes.resize(at + 2 * entry.size());
        bytes.resize(at + TextWriter::ToDiskLineEnds(entry.data(), entry.size(), &bytes[at]));
        bytes += "\r\n";
    }
    if (const std::error_code error = ReplaceWholeFile(hostPath, bytes))
        ThrowIoError(error, translation::Mark("writing %1"), hostPath);
}

std::vector<std::string> WordListFile::Add(const std::string& readPath, const std::string& savePath,
                                           const std::vector<std::string>& words) {
    std::vector<std::string> entries = Load(readPath);
    // The dialog's list shows the entries in this order, and saves them so.
    std::stable_sort(entries.begin(), entries.end(), LessNoCase{});
    std::vector<std::string> added;
    for (const std::string& word : words) {
        // Words inserted earlier in this loop are searched too, so "Apple" followed by "apple"
        // adds only the first.
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
            return EqualsNoCase(e, word);
        });
        if (listed || word.empty())
            continue;
        // upper_bound needs the order set by the sort above, and puts the word behind entries that
        // compare equal, keeping the list sorted for the next word.
        entries.insert(std::upper_bound(entries.begin(), entries.end(), word, LessNoCase{}), word);
        added.push_back(word);
    }
    if (!added.empty())
        Save(savePath, entries);
    return added;
}
