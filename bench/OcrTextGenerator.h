#pragma once

#include <cstdint>
#include <random>
#include <string>

// Text as OCR leaves it: lines of 40 to 80 bytes, about one in ten ending in a hyphenated
// word, a few indented lines, double spaces and paragraph breaks. The same seed gives the
// same text, so benchmark runs compare.
class OcrTextGenerator {
public:
    explicit OcrTextGenerator(std::uint32_t seed = 1) : random_(seed) {}

    // Appends the next line, without its line end, to `line`.
    void AppendLine(std::string& line);

private:
    int Roll(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }
    const char* NextWord();

    std::minstd_rand random_;
    std::string carry_;  // the rest of the word hyphenated at the end of the last line
};
