#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "conversion/HyphenForms.h"
#include "conversion/LineChunkReader.h"
#include "conversion/TokenTally.h"
#include "conversion/WordCounts.h"

class WorkerPool;

// The words of a run's files, read once before the first file is converted: the counts of the
// whole folder, and of each file the counts of the two forms of each of its line-end hyphens
// (which is all its decisions ask of it). The two fragments around a line-end hyphen are left
// out: they are what is being decided. Each such split is counted instead under the keys of
// HyphenSite, in the folder and in its file. Shift-JIS text contributes no word. A file is read
// in chunks that end after a line end, counted on several cores; a line longer than a read of
// the conversion counts as the one line it is.
class Vocabulary {
public:
    static constexpr std::size_t kChunkSize = 1 << 20;

    // Lines that end in one of `forms` are hyphenated, as the conversion sees them.
    explicit Vocabulary(std::size_t chunkSize = kChunkSize, const HyphenForms& forms = {});
    ~Vocabulary();

    // Counts the words of one file. A file that cannot be opened adds nothing (the run tells
    // of it when it comes to convert it); a read error throws std::system_error.
    void ReadFile(const std::string& hostPath);
    // After the last file: makes the folder's counts.
    void Finish();

    const WordCounts& Folder() const { return folder_; }
    // The counts of the file read from that path; empty for another path.
    const WordCounts& File(const std::string& hostPath) const;

private:
    struct Chunk;
    void Count(Chunk& chunk, TokenTally& tally) const;

    const std::size_t chunkSize_;
    const HyphenForms forms_;
    std::unique_ptr<WorkerPool> pool_;
    // One a thread of the pool and one for the calling thread.
    std::vector<TokenTally> tallies_;
    std::uint32_t fileNumber_ = 0;
    std::vector<ChunkBytes> spare_;  // the buffers of chunks counted, for the next
    WordCounts folder_;
    std::unordered_map<std::string, WordCounts> files_;
    WordCounts none_;
};
