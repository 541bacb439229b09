/*
 * Cuts a line into views of the caller's bytes; nothing is copied, so each result lives only as
 * long as that buffer. Content finds where the line ends, FirstWord and LastWord cut at blanks,
 * and LeadingToken narrows a word to its opening letters.
 */
#include "conversion/LineWords.h"

#include <cstring>

std::string_view LineWords::Content(const char* line) {
    std::size_t length = std::strcspn(line, "\n");
    while (length > 0 && IsBlank(line[length - 1]))
        --length;
    return {line, length};
}

std::string_view LineWords::FirstWord(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    return text.substr(start, end - start);
}

std::string_view LineWords::LeadingToken(std::string_view word) {
    std::string_view token;
    if (!word.empty() && IsLetter(word[0]))
        ForEachToken(word, [&](std::string_view t) {
            // ForEachToken cannot be stopped early, so later tokens are ignored here: "end(s)"
            // gives "end".
            if (token.empty() && t.data() == word.data())
                token = t;
        });
    return token;
}

std::string_view LineWords::LastWord(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && !IsBlank(text[start - 1]))
        --start;
    return text.substr(start);
}
