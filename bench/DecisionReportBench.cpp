#include <benchmark/benchmark.h>

#include <string>

#include "decide/DecisionReport.h"

namespace {

// A report of `rows` rows as a run of the vocabulary mode might write it: one row in 40 unsure,
// fragments of 2 to 9 letters, Windows-style paths.
std::string ReportBytes(std::size_t rows) {
    std::string bytes = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string left(2 + i % 8, 'a' + static_cast<char>(i % 26));
        const std::string right(2 + i % 7, 'z' - static_cast<char>(i % 26));
        const bool unsure = i % 40 == 0;
        bytes += "C:\\SCANS\\PAGE" + std::to_string(i / 500) + ".TXT\t" + std::to_string(i) +
                 (unsure ? "\tjoin\tfallback\tno\t" : "\tjoin\tdocument\tyes\t") + left + "\t" +
                 right + "\t" + left + right + "\n";
    }
    return bytes;
}

// Reading a report of state.range(0) rows from memory into the table's rows.
void BM_ParseReport(benchmark::State& state) {
    const std::string bytes = ReportBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto report = DecisionReport::Parse(bytes);
        benchmark::DoNotOptimize(report);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ParseReport)->Arg(10'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

// One screenful of cells (40 rows of 8 columns) as the table asks for them while scrolling.
void BM_ReportScreenful(benchmark::State& state) {
    const auto report = DecisionReport::Parse(ReportBytes(2'000'000));
    std::size_t top = 0;
    for (auto _ : state) {
        for (std::size_t row = top; row < top + 40; ++row) {
            for (std::size_t column = 0; column < 8; ++column)
                benchmark::DoNotOptimize(report->Field(row, column));
        }
        top = (top + 40'011) % (report->RowCount() - 40);
    }
}
BENCHMARK(BM_ReportScreenful);

}  // namespace
