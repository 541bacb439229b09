/*
 * Keeps one shared pointer to the current hooks; each ScopedHooks puts back its predecessor, so
 * nested ones must end in reverse order.
 */
#include "fw/TestHooks.h"

namespace fw::test {
namespace {

Hooks*& Installed() {
    static Hooks* hooks = nullptr;
    return hooks;
}

}  // namespace

ScopedHooks::ScopedHooks() : previous_(Installed()) {
    Installed() = &hooks_;
}

ScopedHooks::~ScopedHooks() {
    Installed() = previous_;
}

Hooks* Current() {
    return Installed();
}

}  // namespace fw::test
