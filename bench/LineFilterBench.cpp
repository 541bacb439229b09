/*
 * Measures LineFilter's speed over about 1 MiB of generated lines, with a plain copy of the same
 * lines as the baseline. The lines are built once, on first use, and shared by the benchmarks. One
 * iteration is a pass over all of them, copying each into a static buffer before filtering it
 * there, so the filter figures include the copy. The captures at the end vary the options and
 * whether the word set is filled.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "OcrTextGenerator.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"

namespace {

// About 1 MiB of OCR-like lines, each with its line end, as the reader delivers them: enough
// lines that the branch predictor cannot learn them by heart.
const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> result;
        OcrTextGenerator text;
        std::size_t total = 0;
        // Line ends count too, so even a paragraph break adds one byte and the loop always ends;
        // the total overshoots 1 MiB by less than one line.
        while (total < 1024 * 1024) {
            std::string line;
            text.AppendLine(line);
            line += '\n';
            total += line.size();
            result.push_back(std::move(line));
        }
        return result;
    }();
    return lines;
}

std::size_t TotalBytes() {
    std::size_t total = 0;
    for (const auto& line : Lines()) {
        total += line.size();
    }
    return total;
}

// Either an empty set or 207 entries: the seven prefixes, which can match generated text such as
// "socio-economic", and word0- to word199- as bulk.
ExceptionWordSet Words(bool filled) {
    ExceptionWordSet words;
    if (filled) {
        for (const char* word : {"socio-", "well-", "co-", "non-", "self-", "ex-", "anti-"}) {
            words.Add(word);
        }
        for (int i = 0; i < 200; ++i) {
            words.Add("word" + std::to_string(i) + "-");
        }
    }
    return words;
}

// Copying each line into the buffer alone: the floor under every filter figure below.
void BM_CopyLine(benchmark::State& state) {
    static char buffer[LineFilter::kBufferSize];
    for (auto _ : state) {
        for (const auto& line : Lines()) {
            // The extra byte is the NUL that std::string keeps after its characters. Line and NUL
            // together must fit in kBufferSize.
            std::memcpy(buffer, line.data(), line.size() + 1);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Lines().size()));
}
BENCHMARK(BM_CopyLine);

void BM_FilterLine(benchmark::State& state, ConversionOptions options, bool withWords) {
    // Declared before the filter built from it, so it is destroyed after the filter.
    const ExceptionWordSet words = Words(withWords);
    LineFilter filter(options, words);
    static char buffer[LineFilter::kBufferSize];
    for (auto _ : state) {
        for (const auto& line : Lines()) {
            // Copied afresh on every pass, so the filter always starts from the original line;
            // FilterLine gets no length, only the NUL-terminated buffer.
            std::memcpy(buffer, line.data(), line.size() + 1);
            const std::string_view out = filter.FilterLine(buffer);
            benchmark::DoNotOptimize(out.data());
            benchmark::DoNotOptimize(out.size());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Lines().size()));
}

BENCHMARK_CAPTURE(BM_FilterLine, Defaults, ConversionOptions{}, false);
BENCHMARK_CAPTURE(BM_FilterLine, DefaultsWithWords, ConversionOptions{}, true);
BENCHMARK_CAPTURE(BM_FilterLine, DeleteAllCollapse,
                  ConversionOptions{LeadingBlankMode::DeleteAll, 4, true}, false);
BENCHMARK_CAPTURE(BM_FilterLine, UpToColumnCollapseWithWords,
                  ConversionOptions{LeadingBlankMode::DeleteUpToColumn, 4, true}, true);

}  // namespace
