// Converts one file the way the run does with the defaults, without a window: the run's
// pipeline with the line filter's fast path, and a pump that does nothing.
// For timing against plain copies.
//   convert_file [--delete-all | --column N] [--collapse] [--words LIST] [--workers N]
//                [--write-here] INPUT OUTPUT
// --workers and --write-here change the machine's defaults, for choosing them.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"
#include "run/FilterConverter.h"

namespace {

class IdlePump : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

int Usage() {
    std::fprintf(stderr,
                 "usage: convert_file [--delete-all | --column N] [--collapse] [--words LIST] "
                 "[--workers N] [--write-here] INPUT OUTPUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ConversionOptions options;
    ExceptionWordSet words;
    std::vector<std::string> paths;
    Pipeline::Shape shape = Pipeline::Shape::ForMachine();
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--delete-all") {
                options.leadingBlankMode = LeadingBlankMode::DeleteAll;
            } else if (arg == "--column" && i + 1 < argc) {
                options.leadingBlankMode = LeadingBlankMode::DeleteUpToColumn;
                options.columnLimit = static_cast<std::int16_t>(std::atoi(argv[++i]));
            } else if (arg == "--collapse") {
                options.collapseSpaceRuns = true;
            } else if (arg == "--words" && i + 1 < argc) {
                words.LoadExceptionWords(argv[++i]);
            } else if (arg == "--workers" && i + 1 < argc) {
                shape.workers = static_cast<unsigned>(std::atoi(argv[++i]));
            } else if (arg == "--write-here") {
                shape.writing = Pipeline::Writing::Here;
            } else if (arg.starts_with("--")) {
                return Usage();
            } else {
                paths.push_back(arg);
            }
        }
        if (paths.size() != 2) {
            return Usage();
        }
        TextReader input;
        TextWriter output;
        if (!input.Open(paths[0])) {
            std::perror(paths[0].c_str());
            return 1;
        }
        if (!output.Open(paths[1])) {
            std::perror(paths[1].c_str());
            return 1;
        }
        LineFilter filter(options, words);
        FilterConverter converter(filter);
        IdlePump pump;
        Pipeline pipeline(shape);
        pipeline.Run(input, &output, converter, pump);
        output.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "convert_file: %s\n", e.what());
        return 1;
    }
    return 0;
}
