#pragma once

#include <cstdint>
#include <string>

class WordCounts;
struct HyphenSite;

// What a text's counts tell of one word split at a line end: how often the text writes it
// with its hyphen and joined away from line ends, and how its line ends split it. A word
// written with its hyphen splits at a line end only at its hyphen, the joined word at any
// syllable, and either form falls on a line end as often as the other; so the joined word's
// splits elsewhere tell how many of those here are its own.
class SplitEvidence {
public:
    // The keys of one split word, made once for the file's counts and the folder's.
    struct Keys {
        explicit Keys(const HyphenSite& site);
        std::string kept, joined, here, anywhere;
    };

    SplitEvidence(const WordCounts& counts, const Keys& keys);

    std::uint32_t Kept() const { return kept_; }      // "left-right" away from line ends
    std::uint32_t Joined() const { return joined_; }  // "leftright" away from line ends
    // Line ends that split the word where this one does, this one among them, whether the
    // counts hold them or not; and that split the joined word elsewhere.
    std::uint64_t Here() const { return here_; }
    std::uint64_t Elsewhere() const { return elsewhere_; }

    // How many of the splits here are of the kept form and of the joined word, each times
    // Kept() + Joined(), so that they stay whole numbers: with equal shares of either form at
    // line ends, joined = (Here Joined - Elsewhere Kept) / (Kept + Joined), at least 0. With no
    // split elsewhere they divide Here() as Kept() and Joined() divide the counts.
    std::uint64_t KeptHere() const;
    std::uint64_t JoinedHere() const;

private:
    std::uint32_t kept_;
    std::uint32_t joined_;
    std::uint64_t here_;
    std::uint64_t elsewhere_;
};
