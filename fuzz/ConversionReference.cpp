/*
 * Works out on whole strings what a text-mode read, a filter pass and a write must yield, so that
 * faster code can be compared with it. Reads cuts the file bytes into pieces, FilterLine turns
 * them into output text, and TextModeBytes gives that text its on-disk form. Pieces must reach one
 * Filter in file order, because joinPending_ carries a hyphen join from one call to the next.
 */
#include "ConversionReference.h"

#include <algorithm>

namespace reference {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLowercase(char c) {
    return c >= 'a' && c <= 'z';
}

void BreakAtFirstSpace(std::string& text) {
    const std::size_t space = text.find(' ');
    if (space != std::string::npos) {
        text[space] = '\n';
    }
}

}  // namespace

std::vector<std::string> Reads(const std::string& fileBytes, std::size_t readSize) {
    std::string content = fileBytes.substr(0, fileBytes.find('\x1A'));
    std::string text;
    for (std::size_t i = 0; i < content.size(); ++i) {
        // A CR without an LF right after it stays: "a\r\r\n" becomes "a\r\n".
        if (!(content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')) {
            text += content[i];
        }
    }
    std::vector<std::string> reads;
    std::string read;
    for (const char c : text) {
        read += c;
        // readSize must be at least 2. With 4, "abcde\n" gives "abc" and "de\n".
        if (c == '\n' || read.size() == readSize - 1) {
            reads.push_back(read);
            read.clear();
        }
    }
    if (!read.empty()) {
        reads.push_back(read);
    }
    return reads;
}

std::string TextModeBytes(const std::string& text) {
    std::string bytes;
    for (const char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

std::string Filter::FilterLine(const std::string& read) {
    std::string line = read.substr(0, read.find('\0'));

    // 1. Trailing blanks, never the first byte.
    while (line.size() > 1 && IsBlank(line.back())) {
        // The LF goes too, which lets step 5 see a hyphen before blanks; it comes back at the
        // return.
        line.pop_back();
    }

    // 2. Leading blanks.
    std::size_t firstNonBlank = 0;
    std::size_t textStart = 0;
    if (options_.leadingBlankMode != LeadingBlankMode::None) {
        while (firstNonBlank < line.size() && IsBlank(line[firstNonBlank])) {
            ++firstNonBlank;
        }
        textStart = firstNonBlank;
        const std::size_t limit = static_cast<std::size_t>(std::max<int>(options_.columnLimit, 0));
        if (options_.leadingBlankMode == LeadingBlankMode::DeleteUpToColumn &&
            !(firstNonBlank < line.size() && IsLowercase(line[firstNonBlank])) &&
            firstNonBlank > limit) {
            // With limit 3, five blanks before "A" start the text at 2 and leave three; before "a"
            // it starts at 5.
            textStart = firstNonBlank - limit;
        }
    }

    // 3. Space runs, from the first non-blank position on.
    if (options_.collapseSpaceRuns) {
        // Leading blanks are copied unchanged, so textStart still fits the collapsed line.
        std::string collapsed = line.substr(0, firstNonBlank);
        for (std::size_t i = firstNonBlank; i < line.size(); ++i) {
            if (!(line[i] == ' ' && i > firstNonBlank && line[i - 1] == ' ')) {
                collapsed += line[i];
            }
        }
        line = collapsed;
    }

    // 4. The text, up to its first line end.
    std::string text = line.substr(std::min(textStart, line.size()));
    text = text.substr(0, text.find('\n'));

    // 5. to 7.
    const std::size_t n = text.size();
    const bool hyphenated = n > 0 && text[n - 1] == '-' && (n == 1 || text[n - 2] != '-');
    if (hyphenated) {
        std::size_t keyStart = n;
        while (keyStart > 0 && !IsBlank(text[keyStart - 1])) {
            --keyStart;
        }
        const std::string key = text.substr(keyStart);
        // The key includes its hyphen. A listed word keeps it, but the next line is joined either
        // way.
        if (std::find(words_.begin(), words_.end(), key) == words_.end()) {
            text.pop_back();
        }
        if (joinPending_) {
            BreakAtFirstSpace(text);
        }
        joinPending_ = true;
        return text;
    }
    if (joinPending_) {
        // "exam-" then "ple text" gives "exam" and "ple\ntext\n"; without a space only the final
        // LF is added.
        BreakAtFirstSpace(text);
        joinPending_ = false;
    }
    return text + '\n';
}

}  // namespace reference
