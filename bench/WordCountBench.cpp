#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <string>

#include "OcrTextGenerator.h"
#include "conversion/BlockTokens.h"
#include "decide/TokenTally.h"
#include "decide/Vocabulary.h"
#include "pipeline/Pipeline.h"

namespace {

// About 4 MiB of OCR-like text, LF line ends: a few chunks of the word counts.
const std::string& Text() {
    static const std::string text = [] {
        std::string result;
        OcrTextGenerator generator;
        while (result.size() < 4 * 1024 * 1024) {
            generator.AppendLine(result);
            result += '\n';
        }
        return result;
    }();
    return text;
}

// Every token of the text counted into one tally, as one thread of the word counts does.
void BM_TallyTokens(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        TokenTally tally;
        BlockTokens::ForEach(text, text.data() + text.size(),
                             [&](const char* token, std::size_t n) {
                                 tally.Add({token, n}, 1, text.data() + text.size());
                             });
        benchmark::DoNotOptimize(tally);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TallyTokens)->Unit(benchmark::kMillisecond);

// A file's word counts on the calling thread alone (chunks as large as the file), from a warm
// page cache: the work that the counting threads share.
void BM_CountFileWords(benchmark::State& state) {
    const std::string& text = Text();
    char path[] = "/tmp/morvane-word-count-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        state.SkipWithError("cannot write the text");
        return;
    }
    ::close(fd);
    Pipeline pipeline({2 * text.size(), 0, Pipeline::Writing::Here});
    for (auto _ : state) {
        Vocabulary vocabulary;
        vocabulary.ReadFile(pipeline, path);
        vocabulary.Finish();
        benchmark::DoNotOptimize(vocabulary.Folder().Size());
    }
    ::unlink(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CountFileWords)->Unit(benchmark::kMillisecond);

// The word counts of a run over a file of 64 MiB (16 copies of the text), as the vocabulary
// mode reads it before converting: chunks of the run's size, counted on the pool's threads.
// Wall time, from a warm page cache.
void BM_CountRunWords(benchmark::State& state) {
    const std::string& text = Text();
    char path[] = "/tmp/morvane-word-count-XXXXXX";
    const int fd = ::mkstemp(path);
    bool written = fd >= 0;
    for (int i = 0; i < 16 && written; ++i)
        written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0)
        ::close(fd);
    if (!written) {
        ::unlink(path);
        state.SkipWithError("cannot write the text");
        return;
    }
    Pipeline pipeline;
    for (auto _ : state) {
        Vocabulary vocabulary;
        vocabulary.ReadFile(pipeline, path);
        vocabulary.Finish();
        benchmark::DoNotOptimize(vocabulary.Folder().Size());
    }
    ::unlink(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 16 * text.size()));
}
BENCHMARK(BM_CountRunWords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
