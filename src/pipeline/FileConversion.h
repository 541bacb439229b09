#pragma once

#include <cstddef>
#include <memory>

#include "pipeline/ChunkPump.h"

class LineFilter;
class TextReader;
class TextWriter;

// Who writes the converted chunks: the thread that reads them, or a thread of its own, so that
// reading, filtering and writing overlap.
enum class ChunkWriting { Here, OwnThread };

// Converts files with the result of converting them line by line: the input is read in chunks
// that end where a read ends, each chunk is filtered (by a worker when there are any) and the
// chunks are written in order. Made once per run: the threads and the buffers last as long as
// it does, so memory does not grow with the size of a file.
class FileConversion {
public:
    static constexpr std::size_t kChunkSize = 256 * 1024;

    // For this machine: on one core the calling thread does everything; beyond that a writing
    // thread, and workers only where the cores are there to run them.
    static unsigned DefaultWorkerCount();
    static ChunkWriting DefaultWriting();

    // Chunks of about `chunkSize` bytes (a chunk may take one read of a line more).
    explicit FileConversion(std::size_t chunkSize = kChunkSize,
                            unsigned workers = DefaultWorkerCount(),
                            ChunkWriting writing = DefaultWriting());
    FileConversion(const FileConversion&) = delete;
    FileConversion& operator=(const FileConversion&) = delete;
    ~FileConversion();

    // Converts one open input into one open output: reads lines of at most 5119 bytes,
    // filters them with copies of `filter` (as after StartFile) and writes them, pumping once
    // a chunk on the calling thread. Read and write errors propagate as std::system_error;
    // what was written before them stays written.
    void ConvertFile(TextReader& input, TextWriter& output, const LineFilter& filter,
                     ChunkPump& pump);

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline_;
};
