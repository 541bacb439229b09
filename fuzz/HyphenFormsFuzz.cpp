// The line filter with hyphen forms on fuzzed lines: the first bytes choose the options, the
// forms and an exception word, the rest are lines cut at LF as reads give them. Every filtered
// line must lie within its read and terminator and grow by one line end at most; with ascii
// alone the bytes must be the line filter's own.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzChoices.h"
#include "FuzzInput.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/HyphenFormFilter.h"
#include "conversion/LineFilter.h"

namespace {

// The reads of the text: up to and including each LF, at most 5119 bytes.
std::vector<std::string> Reads(const std::string& text) {
    std::vector<std::string> reads;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        end = std::min(end, start + LineFilter::kReadSize - 1);
        reads.push_back(text.substr(start, end - start));
        start = end;
    }
    return reads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const ConversionOptions options = FuzzedOptions(in);
    const HyphenForms forms = FuzzedForms(in);
    ExceptionWordSet words;
    words.Add(in.Text(8));
    const std::vector<std::string> reads = Reads(in.Rest());

    const LineFilter plain(options, words);
    HyphenFormFilter withForms(plain, forms);
    HyphenFormFilter asciiOnly(plain, HyphenForms());
    LineFilter reference(plain);
    withForms.StartFile();
    asciiOnly.StartFile();
    reference.StartFile();
    for (const std::string& read : reads) {
        // Exactly the read and its terminator, so that any write past them is caught.
        auto line = std::make_unique<char[]>(read.size() + 1);
        std::memcpy(line.get(), read.c_str(), read.size() + 1);
        const std::string_view out = withForms.FilterLine(line.get());
        Check(out.data() >= line.get() && out.data() + out.size() <= line.get() + read.size() + 1,
              "output lies in the line buffer");
        Check(out.size() <= read.size() + 1, "a line grows by one line end at most");

        std::memcpy(line.get(), read.c_str(), read.size() + 1);
        const std::string ascii(asciiOnly.FilterLine(line.get()));
        std::memcpy(line.get(), read.c_str(), read.size() + 1);
        Check(ascii == reference.FilterLine(line.get()), "ascii alone gives the filter's bytes");
    }
    return 0;
}
