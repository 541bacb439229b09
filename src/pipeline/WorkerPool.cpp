#include "pipeline/WorkerPool.h"

#include <algorithm>
#include <chrono>

#include "platform/CoreCount.h"

unsigned WorkerPool::DefaultSize(unsigned most) {
    const unsigned cores = UsableCoreCount();
    return cores <= 1 ? 0 : std::min(cores, most);
}

WorkerPool::WorkerPool(unsigned threads) {
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this, i](std::stop_token stop) { Work(stop, i); });
}

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : threads_)
        thread.request_stop();
    work_.notify_all();
}

std::size_t WorkerPool::Submit(std::function<void(unsigned)> job) {
    std::unique_lock lock(mutex_);
    const std::size_t ticket = next_++;
    if (threads_.empty()) {
        lock.unlock();
        std::exception_ptr error;
        try {
            job(0);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        finished_.push_back(ticket);
        if (error) {
            failed_.push_back(ticket);
            errors_.push_back(error);
        }
        return ticket;
    }
    jobs_.push_back({std::move(job), ticket});
    queued_.store(jobs_.size(), std::memory_order_relaxed);
    lock.unlock();
    work_.notify_one();
    return ticket;
}

void WorkerPool::Wait(std::size_t ticket) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] {
        return std::find(finished_.begin(), finished_.end(), ticket) != finished_.end();
    });
    finished_.erase(std::find(finished_.begin(), finished_.end(), ticket));
    if (const auto failed = std::find(failed_.begin(), failed_.end(), ticket);
        failed != failed_.end()) {
        const auto index = failed - failed_.begin();
        const std::exception_ptr error = errors_[static_cast<std::size_t>(index)];
        failed_.erase(failed);
        errors_.erase(errors_.begin() + index);
        std::rethrow_exception(error);
    }
}

void WorkerPool::Work(std::stop_token stop, unsigned worker) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (jobs_.empty()) {
            lock.unlock();
            AwaitJobBriefly(stop);
            lock.lock();
        }
        if (!work_.wait(lock, stop, [&] { return !jobs_.empty(); }))
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        queued_.store(jobs_.size(), std::memory_order_relaxed);
        lock.unlock();
        std::exception_ptr error;
        try {
            job.run(worker);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        finished_.push_back(job.ticket);
        if (error) {
            failed_.push_back(job.ticket);
            errors_.push_back(error);
        }
        lock.unlock();
        done_.notify_all();
    }
}

void WorkerPool::AwaitJobBriefly(const std::stop_token& stop) const {
    constexpr std::chrono::microseconds kAwaitJob{200};
    const auto until = std::chrono::steady_clock::now() + kAwaitJob;
    while (queued_.load(std::memory_order_relaxed) == 0 && !stop.stop_requested() &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}
