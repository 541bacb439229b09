/*
 * Next fills a buffer from the input, cuts it after its last line end and carries the remainder
 * over to the next call. The two static helpers find where reads begin and end by running the read
 * splitter over bytes already in memory.
 */
#include "conversion/LineChunkReader.h"

#include <cstring>
#include <memory>

#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

bool LineChunkReader::Next(std::string& bytes) {
    bytes.assign(carry_);
    carry_.clear();
    std::size_t size = bytes.size();
    while (!ended_) {
        // The buffer is full. With a chunk size of 4, "ab", a line end and "c" are cut after the
        // line end and "c" is carried; with no line end the buffer doubles and reading goes on.
        if (size == bytes.size()) {
            if (size >= chunkSize_) {
                if (const void* lf = ::memrchr(bytes.data(), '\n', size)) {
                    const auto cut =
                        static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
                    carry_.assign(bytes, cut, std::string::npos);
                    bytes.resize(cut);
                    return true;
                }
            }
            bytes.resize(std::max(size * 2, chunkSize_));
        }
        const std::size_t got = input_.ReadBlock(bytes.data() + size, bytes.size() - size);
        ended_ = got == 0;
        size += got;
    }
    bytes.resize(size);
    return size > 0;
}

std::string LineChunkReader::LastRead(const std::string& bytes) {
    if (bytes.empty())
        return {};
    const std::size_t last = bytes.back() == '\n' ? bytes.size() - 1 : bytes.size();
    // With last at 0, last - 1 would wrap round and the search would find the final line end
    // itself.
    const std::size_t before = last == 0 ? std::string::npos : bytes.rfind('\n', last - 1);
    const char* read = bytes.data() + (before == std::string::npos ? 0 : before + 1);
    const char* const end = bytes.data() + bytes.size();
    const auto scratch = std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize);
    // A long line makes several reads, so it is split from its start until the last one is
    // reached.
    for (const char* next = read;;) {
        read = next;
        TextReader::SplitRead(next, end, scratch.get(), LineFilter::kReadSize);
        if (next == end)
            return std::string(read, end);
    }
}

std::string LineChunkReader::FirstReads(const std::string& bytes, int count) {
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    const auto scratch = std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize);
    for (int i = 0; i < count && next != end; ++i)
        TextReader::SplitRead(next, end, scratch.get(), LineFilter::kReadSize);
    return std::string(bytes.data(), next);
}
