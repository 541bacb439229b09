#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "decide/WordCounts.h"

// A counts file that cannot be read as one, or not used: the file, and the fault with its line
// where it has one.
class CountsFileError : public std::runtime_error {
public:
    CountsFileError(const std::string& hostPath, const std::string& detail)
        : std::runtime_error(hostPath + ": " + detail), path_(hostPath), detail_(detail) {}
    const std::string& Path() const { return path_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string path_;
    std::string detail_;
};

// The counts that the vocabulary mode weighs, as a text file (morvane --count-words), so that
// they can be made where the text is and added up elsewhere. Tab-separated, lines ending in LF:
//
//   morvane-counts<TAB>1<TAB>ascii,soft      format, version, the hyphen forms counted with
//   <form><TAB><count>                       one a form, sorted by its bytes, each once
//
// A form is a folded word, a first or last half with its hyphen ("dpkg-", "-query"), or a
// split word's key ("-left-right" split here, "--leftright" split anywhere). Counts stop at
// 4294967295. The bytes depend on the counts alone, so equal counts give equal files. The
// forms are kept sorted, as the file has them: adding files is a merge of sorted lists.
struct CountsFile {
    using Form = std::pair<std::string, std::uint32_t>;

    static constexpr const char* kFormat = "morvane-counts";
    static constexpr int kVersion = 1;
    // The forms a file keeps unless told otherwise (KeepMostFrequent).
    static constexpr std::size_t kMostForms = std::size_t{1} << 22;

    // The hyphen forms' names as the header gives them: lower case, sorted, each once.
    static std::string HyphenNames(const std::vector<std::string>& names);

    std::string hyphens = "ascii";
    std::vector<Form> forms;  // sorted by the form's bytes, each once

    static CountsFile Of(const WordCounts& counts, std::string hyphens);
    // Throws CountsFileError when the file cannot be opened or read, or is no counts file.
    static CountsFile Read(const std::string& hostPath);
    // The sum of files read from `hostPaths`; throws CountsFileError as Read does, and for a
    // file counted with other hyphen forms than the first.
    static CountsFile Sum(const std::vector<std::string>& hostPaths);

    // The counts of the file at `hostPath` for a run that counts with the hyphen forms
    // `hyphens`; throws CountsFileError as Read and RequireHyphens do.
    static std::shared_ptr<const WordCounts> Vocabulary(const std::string& hostPath,
                                                        const std::vector<std::string>& hyphens);

    // Throws CountsFileError, naming the file at `hostPath`, when its counts were made with
    // other hyphen forms than `names` (as HyphenNames gives them).
    void RequireHyphens(const std::string& names, const std::string& hostPath) const;
    // Drops the forms of the lowest count, all of one count together, then those of the next,
    // until at most `most` remain: which go never depends on the order of counting.
    void KeepMostFrequent(std::size_t most);
    WordCounts Counts() const;
    void Write(std::ostream& out) const;
};
