#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "pipeline/LookOut.h"

// The threads that convert chunks, sized once for the machine: one a core, none on one core.
// A thread starts only when a task finds every started one busy (starting one costs about as
// much as converting a chunk, which matters for files of a few chunks) and then lasts as long
// as the pool.
class WorkerPool {
public:
    // Work handed to a thread. Run must not throw.
    class Task {
    public:
        virtual void Run(unsigned worker) = 0;

    protected:
        ~Task() = default;
    };

    // For this machine: the cores this process may use, none when that is one.
    static unsigned ForMachine();

    explicit WorkerPool(unsigned most = ForMachine());
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // The most threads it starts; a worker's number is below it.
    unsigned Size() const { return most_; }
    // The threads started so far.
    unsigned Started() const { return static_cast<unsigned>(threads_.size()); }

    // Runs `task.Run(worker)` on one of the threads. False, with the task not taken, when there
    // is no thread to run it: a pool of none, or none could be started.
    bool Post(Task& task);

private:
    void Work(const std::stop_token& stop, unsigned worker);

    const unsigned most_;
    std::mutex mutex_;
    std::deque<Task*> tasks_;
    std::atomic<std::size_t> queued_ = 0;  // tasks_.size(), read without the lock
    unsigned busy_ = 0;
    LookOut posted_;
    // Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> threads_;
};
