#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

// A change that threads wait for and another thread makes. A waiter looks out for it a while,
// spinning without a system call, before it sleeps: waking a sleeper costs the thread that
// wakes it a system call, and the change is usually close.
class LookOut {
public:
    // Waits until `ready()` holds; false when stop was requested first.
    template <typename Ready>
    bool Await(Ready ready, const std::stop_token& stop = {}) {
        if (Spin([&] { return ready() || stop.stop_requested(); }) && ready())
            return true;
        std::unique_lock lock(mutex_);
        ++sleepers_;
        const bool got = wake_.wait(lock, stop, ready);
        --sleepers_;
        return got;
    }

    // After a change that waiters may wait for. The lock orders the change before a sleeper's
    // last look at it.
    void Notify() { Wake(Whom::All); }
    // After a change that one waiter suffices for, such as one more task for any of them.
    void NotifyOne() { Wake(Whom::One); }

private:
    enum class Whom { One, All };

    void Wake(Whom whom) {
        bool asleep;
        {
            std::lock_guard lock(mutex_);
            asleep = sleepers_ > 0;
        }
        if (!asleep)
            return;
        if (whom == Whom::One)
            wake_.notify_one();
        else
            wake_.notify_all();
    }

    static constexpr std::chrono::microseconds kLookOut{20};

    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    template <typename Ready>
    static bool Spin(Ready ready) {
        const auto until = std::chrono::steady_clock::now() + kLookOut;
        for (;;) {
            if (ready())
                return true;
            for (int i = 0; i < 16; ++i)
                Pause();
            if (std::chrono::steady_clock::now() >= until)
                return ready();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    int sleepers_ = 0;
};
