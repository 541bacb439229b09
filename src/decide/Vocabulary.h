#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "conversion/HyphenForms.h"
#include "decide/TokenTally.h"
#include "decide/WordCounts.h"
#include "pipeline/LineChunkReader.h"

class WorkerPool;

// The words of a run's files, read once before the first file is converted: the counts of the
// whole folder, and of each file the counts of the two forms of each of its line-end hyphens
// (which is all its decisions ask of it). The two fragments around a line-end hyphen are left
// out: they are what is being decided. Each such split is counted instead under the keys of
// HyphenSite, in the folder and in its file. The first half of each word with a hyphen of its
// own is counted too, with its hyphen ("dpkg-" of "dpkg-query"). Shift-JIS text contributes no
// word. A file is read in chunks that end after a line end, which several threads take in turn and
// count; a line longer than a read of the conversion counts as the one line it is.
class Vocabulary {
public:
    static constexpr std::size_t kChunkSize = 1 << 18;

    // Lines that end in one of `forms` are hyphenated, as the conversion sees them.
    explicit Vocabulary(std::size_t chunkSize = kChunkSize, const HyphenForms& forms = {});
    ~Vocabulary();

    // Counts the words of one file. A file that cannot be opened adds nothing (the run tells
    // of it when it comes to convert it); a read error throws std::system_error.
    void ReadFile(const std::string& hostPath);
    // After the last file: makes the folder's counts.
    void Finish();

    const WordCounts& Folder() const { return folder_; }
    // How many of the files read end in a split word, and how many were read.
    std::uint32_t FilesEndingInASplitWord() const { return filesEndingSplit_; }
    std::uint32_t FilesRead() const { return fileNumber_; }
    // The counts of the file read from that path; empty for another path.
    const WordCounts& File(const std::string& hostPath) const;

private:
    struct Chunk;
    // What one thread counts: the words, and the forms and keys of each split word that ends a
    // line (which the file's counts are then asked about), each listed once a file.
    struct Tallies {
        TokenTally words;
        TokenTally forms;
        std::vector<std::string> asked;      // the forms of the file being read, folded
        std::vector<const char*> fragments;  // where an ASCII chunk's split-word fragments start
    };
    struct Worker;
    struct FileRead;
    void Count(Chunk& chunk, Tallies& tallies) const;
    // Takes the next chunk of the file; false when none is left.
    static bool Take(FileRead& read, Chunk& chunk);
    // Takes and counts chunks until none is left.
    void CountShare(FileRead& read, Worker& worker) const;

    const std::size_t chunkSize_;
    const HyphenForms forms_;
    std::unique_ptr<WorkerPool> pool_;
    // One a thread of the pool and one for the calling thread.
    std::vector<Worker> workers_;
    std::uint32_t fileNumber_ = 0;
    std::uint32_t filesEndingSplit_ = 0;
    WordCounts folder_;
    std::unordered_map<std::string, WordCounts> files_;
    WordCounts none_;
};
