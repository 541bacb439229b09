/*
 * Takes posted tasks in the order they came, on threads started only as the need shows. Post
 * queues a task under the mutex, starts a thread if too few are idle and wakes a waiter; Work
 * waits, takes the front task and runs it unlocked. Tasks are held by pointer, so each must
 * outlive its run.
 */
#include "pipeline/WorkerPool.h"

#include <system_error>

#include "platform/CoreCount.h"

unsigned WorkerPool::ForMachine() {
    const unsigned cores = UsableCoreCount();
    return cores <= 1 ? 0 : cores;
}

WorkerPool::WorkerPool(unsigned most) : most_(most) {
    threads_.reserve(most);
}

WorkerPool::~WorkerPool() {
    // Asking all of them first lets them wind down together; the joins come when threads_ is
    // destroyed.
    for (std::jthread& thread : threads_)
        thread.request_stop();
    // A stop request wakes the sleepers itself; the spinners see it.
}

bool WorkerPool::Post(Task& task) {
    if (most_ == 0)
        return false;
    bool start;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(&task);
        queued_.store(tasks_.size(), std::memory_order_release);
        // With 2 threads started and 1 busy, one queued task starts none (1 > 1 fails); a second
        // does, if most_ allows.
        start = tasks_.size() > threads_.size() - busy_ && threads_.size() < most_;
        if (start) {
            try {
                const auto worker = static_cast<unsigned>(threads_.size());
                threads_.emplace_back([this, worker](std::stop_token stop) { Work(stop, worker); });
            } catch (const std::system_error&) {
                // No thread to be had: those there are do the work, or else nobody.
                if (threads_.empty()) {
                    tasks_.pop_back();
                    queued_.store(tasks_.size(), std::memory_order_release);
                    return false;
                }
            }
        }
    }
    posted_.NotifyOne();
    return true;
}

void WorkerPool::Work(const std::stop_token& stop, unsigned worker) {
    for (;;) {
        if (!posted_.Await([&] { return queued_.load(std::memory_order_acquire) > 0; }, stop))
            return;
        Task* task;
        {
            std::lock_guard lock(mutex_);
            // Another worker may have emptied the queue between the wait and the lock.
            if (tasks_.empty())
                continue;
            task = tasks_.front();
            tasks_.pop_front();
            queued_.store(tasks_.size(), std::memory_order_release);
            ++busy_;
        }
        task->Run(worker);
        std::lock_guard lock(mutex_);
        --busy_;
    }
}
