/*
 * Holds the one program-wide set of texts; SetTexts replaces it whole, and references from Texts
 * then show the new contents.
 */
#include "fw/FrameworkTexts.h"

#include <utility>

namespace fw {
namespace {

FrameworkTexts& Current() {
    static FrameworkTexts texts;
    return texts;
}

}  // namespace

void SetTexts(FrameworkTexts texts) {
    Current() = std::move(texts);
}

const FrameworkTexts& Texts() {
    return Current();
}

}  // namespace fw
