#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

// Words that keep their hyphen when split at a line end, as byte strings: "socio-" matches
// only "socio-" (case and blanks count). Filled from the word list file at every Start.
class ExceptionWordSet {
public:
    // Adds every entry of the list file (WordListFile). A file that cannot be opened, or is no
    // regular file, adds nothing and is not reported; a read error throws std::system_error.
    void LoadExceptionWords(const std::string& hostPath);

    void Add(std::string_view word);
    bool Contains(std::string_view key) const;
    bool IsEmpty() const { return words_.empty(); }
    std::size_t Size() const { return words_.size(); }
    void Clear() { words_.clear(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> words_;
};
