#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "conversion/HyphenForms.h"
#include "decide/TokenTally.h"
#include "decide/WordCounts.h"
#include "pipeline/ChunkConverter.h"

class Pipeline;
class TextReader;

// The words of a run's files, read once before the first file is converted: the counts of the
// whole folder, and of each file the counts of the two forms of each of its line-end hyphens
// (which is all its decisions ask of it). The two fragments around a line-end hyphen are left
// out: they are what is being decided. Each such split is counted instead under the keys of
// HyphenSite, in the folder and in its file. The first half of each word with a hyphen of its
// own is counted too, with its hyphen ("dpkg-" of "dpkg-query"). Shift-JIS text contributes no
// word. A file is read
// through the pipeline, whose threads count its chunks; its lines are taken as the conversion
// reads them, a line longer than a read as several, and a token longer than kMostWordBytes is
// text, not a word: it is not counted.
class Vocabulary {
public:
    static constexpr std::size_t kMostWordBytes = 64;

    // Lines that end in one of `forms` are hyphenated, as the conversion sees them.
    explicit Vocabulary(const HyphenForms& forms = {});
    ~Vocabulary();

    // Counts the words of one file. A file that cannot be opened adds nothing (the run tells
    // of it when it comes to convert it); a read error throws std::system_error.
    void ReadFile(Pipeline& pipeline, const std::string& hostPath);
    // Counts the words of an open input (standard input too), its counts kept under `key`.
    void Read(Pipeline& pipeline, TextReader& input, const std::string& key);
    // After the last file: makes the folder's counts.
    void Finish();

    const WordCounts& Folder() const { return folder_; }
    // How many of the files read end in a split word, and how many were read.
    std::uint32_t FilesEndingInASplitWord() const { return filesEndingSplit_; }
    std::uint32_t FilesRead() const { return fileNumber_; }
    // The counts of the file read from that path; empty for another path.
    const WordCounts& File(const std::string& hostPath) const;

private:
    class Counter;

    std::unique_ptr<Counter> counter_;
    std::uint32_t fileNumber_ = 0;
    std::uint32_t filesEndingSplit_ = 0;
    WordCounts folder_;
    std::unordered_map<std::string, WordCounts> files_;
    WordCounts none_;
};
