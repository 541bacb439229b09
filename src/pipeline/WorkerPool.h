#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// A few threads that run jobs handed to them, for work cut in pieces that the caller then
// takes in its own order. With no threads (one core) every job runs in the caller at Submit.
class WorkerPool {
public:
    // One thread a core, up to `most`; none on one core.
    static unsigned DefaultSize(unsigned most);

    explicit WorkerPool(unsigned threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    unsigned Size() const { return static_cast<unsigned>(threads_.size()); }

    // Runs `job(worker)` on one of the threads; `worker` is that thread's number, from 0 (the
    // caller's own number is Size()). Returns a ticket for Wait.
    std::size_t Submit(std::function<void(unsigned)> job);
    // Waits until the job of the ticket has run; rethrows what it threw.
    void Wait(std::size_t ticket);

private:
    struct Job {
        std::function<void(unsigned)> run;
        std::size_t ticket;
    };
    void Work(std::stop_token stop, unsigned worker);
    // Waking a sleeping thread costs the caller about as much as a small job, and the next job
    // is usually on its way: so a thread looks out for it a while before it sleeps.
    void AwaitJobBriefly(const std::stop_token& stop) const;

    std::mutex mutex_;
    std::condition_variable_any work_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::atomic<std::size_t> queued_ = 0;  // jobs_.size(), read without the lock
    std::vector<std::size_t> finished_;    // tickets run, not yet waited for
    std::vector<std::exception_ptr> errors_;
    std::vector<std::size_t> failed_;
    std::size_t next_ = 0;
    // Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> threads_;
};
