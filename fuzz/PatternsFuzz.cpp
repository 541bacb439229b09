// Hyphenation patterns from fuzzed files: the first bytes are a word, the rest the file. No
// break is allowed at the word's ends, and the patterns of a file answer as those of the same
// file with its lines in CR LF.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "decide/HyphenPatterns.h"

namespace {

std::string WithCrLf(const std::string& text) {
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    std::string word;
    for (const char c : in.Text(24))
        word += static_cast<char>('a' + static_cast<unsigned char>(c) % 26);
    const std::string file = in.Rest();
    HyphenPatterns patterns;
    patterns.Add(file);
    HyphenPatterns crlf;
    crlf.Add(WithCrLf(file));
    Check(!patterns.AllowsBreak(word, 0), "no break before the first letter");
    Check(!patterns.AllowsBreak(word, word.size()), "no break after the last letter");
    for (std::size_t at = 1; at < word.size(); ++at)
        Check(patterns.AllowsBreak(word, at) == crlf.AllowsBreak(word, at),
              "CR LF line ends change no pattern");
    return 0;
}
