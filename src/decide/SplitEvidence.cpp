/*
 * Reads four counts for one split word and weighs the splits here between its kept and joined
 * forms. The constructor separates splits here from those elsewhere, and the two shares are
 * computed from these.
 */
#include "decide/SplitEvidence.h"

#include <algorithm>

#include "decide/HyphenSite.h"
#include "decide/WordCounts.h"

SplitEvidence::Keys::Keys(const HyphenSite& site)
    : kept(site.KeptForm()),
      joined(site.JoinedForm()),
      here(site.SplitHereKey()),
      anywhere(site.SplitAnywhereKey()) {}

SplitEvidence::SplitEvidence(const WordCounts& counts, const Keys& keys)
    : kept_(counts.Count(keys.kept)),
      joined_(counts.Count(keys.joined)),
      here_(std::max<std::uint32_t>(counts.Count(keys.here), 1)) {
    const std::uint64_t anywhere = counts.Count(keys.anywhere);
    // Avoids unsigned wrap when the counts lack this split.
    elsewhere_ = anywhere > here_ ? anywhere - here_ : 0;
}

std::uint64_t SplitEvidence::KeptHere() const {
    return kept_ * (here_ + elsewhere_);
}

std::uint64_t SplitEvidence::JoinedHere() const {
    const std::uint64_t mine = here_ * joined_;
    // With here 3, elsewhere 2, kept 5 and joined 4, this gives 12 - 10 = 2 and KeptHere 25,
    // together 3 * 9.
    const std::uint64_t theirs = elsewhere_ * kept_;
    return mine > theirs ? mine - theirs : 0;
}
