#include "platform/TemporaryFiles.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace temporary_files {
namespace {

// A handler may only use what is safe in a signal: fixed storage, atomics and unlink().
struct Slot {
    std::atomic<bool> claimed{false};
    std::atomic<bool> used{false};
    char path[PATH_MAX]{};
};

std::array<Slot, 16> slots;

std::atomic<int> holds{0};
std::atomic<int> pending{0};

void RemoveAndDie(int signal) {
    for (Slot& slot : slots) {
        if (slot.used.load())
            ::unlink(slot.path);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// A signal during a hold is left for the hold's end; the hold may have ended on another thread
// between the two looks, and then nobody else will take it.
void OnStopSignal(int signal) {
    const int error = errno;
    if (holds.load() > 0 && pending.exchange(signal) == 0) {
        if (holds.load() > 0 || pending.exchange(0) == 0) {
            errno = error;
            return;
        }
    }
    RemoveAndDie(signal);
}

}  // namespace

void InstallSignalCleanup() {
    ::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    // A write interrupted by a signal that waits for a hold goes on.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        // A signal ignored by whoever started the program (nohup) stays ignored.
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int Register(const std::string& path) {
    if (path.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // Claimed first, so two threads never take one slot; the path is written before the
        // slot is marked for the handler.
        bool free = false;
        if (!slot.claimed.compare_exchange_strong(free, true))
            continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used.store(true);
        return static_cast<int>(i);
    }
    return -1;
}

void Forget(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size())
        return;
    Slot& freed = slots[static_cast<std::size_t>(slot)];
    freed.used.store(false);
    freed.claimed.store(false);
}

StopHold::StopHold() {
    holds.fetch_add(1);
}

StopHold::~StopHold() {
    if (holds.fetch_sub(1) == 1) {
        if (const int signal = pending.exchange(0); signal != 0)
            RemoveAndDie(signal);
    }
}

}  // namespace temporary_files
