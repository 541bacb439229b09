#pragma once

#include <cstddef>
#include <memory>

class ChunkConverter;
class ChunkPump;
class TextReader;
class TextWriter;

// The one way the program reads its inputs, whatever it does with them: the thread that runs
// a file cuts it into chunks (ChunkReader), the workers convert them with the converter handed
// in, and they are taken in order, written by a thread of its own or by the running thread.
// The pipeline knows no mode: a mode is a converter. Made once per run: its threads and
// buffers last as long as it does, so memory does not grow with the size of a file.
class Pipeline {
public:
    static constexpr std::size_t kChunkSize = 256 * 1024;

    // Who takes the converted chunks of a file read in turn when there is an output: the
    // running thread, between its reads, or a thread of its own, so that reading, converting
    // and writing overlap. Without an output the running thread takes them.
    enum class Writing { Here, OwnThread };

    // How a file's chunks after the first are read: in turn by the running thread, which
    // hands them to the workers; or, where the file allows it, each by the worker that then
    // converts it, at its place in the file, so that the copies out of the system's cache are
    // the workers' too and the bytes are in the converting core's cache. Then the running
    // thread takes the chunks.
    enum class Reading { InTurn, AtPlaces };

    struct Shape {
        std::size_t chunkSize = kChunkSize;
        unsigned workers = 0;
        Writing writing = Writing::Here;
        Reading reading = Reading::AtPlaces;

        // For this machine: on one core the running thread does everything; beyond that a
        // worker a core and a writing thread.
        static Shape ForMachine();
    };

    explicit Pipeline(const Shape& shape = Shape::ForMachine());
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline();

    // Reads `input` to its end, converts it with `converter` and has the chunks taken into
    // `output` (null: nothing is written), pumping once a chunk on the calling thread. Read and
    // write errors, and what a conversion throws, propagate; what was taken before them stays
    // taken, and the pipeline is ready for the next file.
    void Run(TextReader& input, TextWriter* output, ChunkConverter& converter, ChunkPump& pump);

    // Threads that may convert at once: the workers and the running thread.
    unsigned Threads() const;

private:
    class Lanes;
    std::unique_ptr<Lanes> lanes_;
};
