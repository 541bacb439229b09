#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/DosNamespace.h"

namespace {

constexpr int kFiles = 10'000;

// A folder of lower-case names (file00000.txt ...), as a big scan folder on Linux holds them,
// while the run and the output naming ask for upper-cased ones.
class BigFolder {
public:
    explicit BigFolder(int files = kFiles) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
        for (int i = 0; i < files; ++i)
            std::ofstream(path_ + "/" + Name(i, "file%05d.txt"));
    }
    ~BigFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    static std::string Name(int i, const char* format) {
        char name[32];
        std::snprintf(name, sizeof name, format, i);
        return name;
    }
    DriveMap Drives() const {
        DriveMap drives;
        drives.Set('C', path_);
        return drives;
    }

private:
    std::string path_;
};

const BigFolder& Folder() {
    static const BigFolder folder;
    return folder;
}

void BM_ResolveUpperCasedName(benchmark::State& state) {
    const DosNamespace dos(Folder().Drives());
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dos.ToHost("C:\\" + BigFolder::Name(i, "FILE%05d.TXT")));
        i = (i + 1) % kFiles;
    }
}
BENCHMARK(BM_ResolveUpperCasedName);

// The output naming's existence test, where every candidate exists under another case.
void BM_ExistenceTestOfACaseTwin(benchmark::State& state) {
    const DosNamespace dos(Folder().Drives());
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dos.ListFiles("C:\\" + BigFolder::Name(i, "FILE%05d.TXT")));
        i = (i + 1) % kFiles;
    }
}
BENCHMARK(BM_ExistenceTestOfACaseTwin);

void BM_ExistenceTestOfAFreeName(benchmark::State& state) {
    const DosNamespace dos(Folder().Drives());
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dos.ListFiles("C:\\" + BigFolder::Name(i, "FILE00000.%03d")));
        i = (i + 1) % 1000;
    }
}
BENCHMARK(BM_ExistenceTestOfAFreeName);

void BM_ListEveryFile(benchmark::State& state) {
    const DosNamespace dos(Folder().Drives());
    for (auto _ : state)
        benchmark::DoNotOptimize(dos.ListFiles("C:\\*.*"));
}
BENCHMARK(BM_ListEveryFile)->Unit(benchmark::kMillisecond);

// What every lookup would cost without the cache: one reading of the folder.
void BM_ReadTheFolderAfresh(benchmark::State& state) {
    for (auto _ : state) {
        const DosNamespace dos(Folder().Drives());
        benchmark::DoNotOptimize(dos.ToHost("C:\\FILE09999.TXT"));
    }
}
BENCHMARK(BM_ReadTheFolderAfresh)->Unit(benchmark::kMillisecond);

// A run that writes every output beside its input: each new output changes the folder, so the
// next upper-cased name that misses its exact spelling reads the folder again.
void BM_RunIntoTheSameFolder(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<BigFolder>(files);
        const DosNamespace dos(folder->Drives());
        state.ResumeTiming();
        for (int i = 0; i < files; ++i) {
            benchmark::DoNotOptimize(dos.ToHost("C:\\" + BigFolder::Name(i, "FILE%05d.TXT")));
            benchmark::DoNotOptimize(dos.ListFiles("C:\\" + BigFolder::Name(i, "FILE%05d.TXT")));
            const std::string output = "C:\\" + BigFolder::Name(i, "FILE%05d.000");
            benchmark::DoNotOptimize(dos.ListFiles(output));
            std::ofstream(dos.ToHost(output));
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(BM_RunIntoTheSameFolder)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
