#include "Platform/Dispatch/ThreadPool.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

namespace {
thread_local bool tlsPoolThread = false;
// How long process exit waits for workers still running an item.
constexpr auto kExitGrace = std::chrono::seconds(2);
// Longest single wait of the delay thread, so a replaced clock is noticed.
constexpr double kMaxTimerWait = 60.0;
} // namespace

ThreadPool& ThreadPool::shared() {
    // Never destroyed: detached workers may still touch it during exit.
    static ThreadPool* pool = [] {
        auto* p = new ThreadPool;
        std::atexit(&ThreadPool::shutdownAtExit);
        return p;
    }();
    return *pool;
}

ThreadPool::ThreadPool() : workerCount_(std::max(2u, std::thread::hardware_concurrency())) {}

bool ThreadPool::isPoolThread() {
    return tlsPoolThread;
}

void ThreadPool::launchLocked(void (ThreadPool::*body)()) {
    try {
        // The thread reaches its pool through shared(), the one pool, which is
        // never destroyed: nothing it holds can outlive what it points at.
        std::thread([body] {
            tlsPoolThread = true;
            ThreadPool& pool = ThreadPool::shared();
            (pool.*body)();
            pool.threadExited();
        }).detach();
        ++liveThreads_;
        if (body == &ThreadPool::workerLoop) {
            ++startedWorkers_;
            ++freeWorkers_;
        } else {
            timerStarted_ = true;
        }
    } catch (const std::system_error&) {
        // Out of threads: the pool runs with what it has.
    }
}

void ThreadPool::growLocked() {
    while (ready_.size() > freeWorkers_ && startedWorkers_ < workerCount_) {
        const std::size_t before = startedWorkers_;
        launchLocked(&ThreadPool::workerLoop);
        if (startedWorkers_ == before) return;
    }
}

std::size_t ThreadPool::busyWorkers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return startedWorkers_ - freeWorkers_;
}

std::size_t ThreadPool::startedWorkers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return startedWorkers_;
}

void ThreadPool::submit(Work work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!stopping_) {
            ready_.push_back(std::move(work));
            growLocked();
            workReady_.notify_one();
            return;
        }
    }
    // Exiting: the item is dropped (destroyed here, outside the lock).
}

void ThreadPool::submitAt(double deadline, Work work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!stopping_) {
            if (!timerStarted_) launchLocked(&ThreadPool::timerLoop);
            delayed_.push(deadline, std::move(work));
            timerWake_.notify_one();
            return;
        }
    }
}

void ThreadPool::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        workReady_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
        if (stopping_) {
            return;
        }
        {
            Work work = std::move(ready_.front());
            ready_.pop_front();
            --freeWorkers_;
            lock.unlock();
            work();
        }
        lock.lock();
        ++freeWorkers_;
    }
}

void ThreadPool::timerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        auto next = delayed_.nextDeadline();
        if (!next) {
            timerWake_.wait(lock);
            continue;
        }
        double now = Clock::current()->monotonicSeconds();
        bool released = false;
        while (Work work = delayed_.popUpTo(now)) {
            ready_.push_back(std::move(work));
            released = true;
        }
        if (released) {
            growLocked();
            workReady_.notify_all();
            continue;
        }
        double wait = std::min(*next - now, kMaxTimerWait);
        timerWake_.wait_for(lock, std::chrono::duration<double>(wait));
    }
}

void ThreadPool::threadExited() {
    std::lock_guard<std::mutex> lock(mutex_);
    --liveThreads_;
    exited_.notify_all();
}

void ThreadPool::shutdown() {
    std::vector<Work> dropped;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        stopping_ = true;
        for (auto& work : ready_) {
            dropped.push_back(std::move(work));
        }
        ready_.clear();
        for (auto& work : delayed_.takeAll()) {
            dropped.push_back(std::move(work));
        }
        workReady_.notify_all();
        timerWake_.notify_all();
        // A worker calling exit() cannot wait for itself.
        int self = tlsPoolThread ? 1 : 0;
        exited_.wait_for(lock, kExitGrace, [&] { return liveThreads_ <= self; });
    }
    dropped.clear();
}

void ThreadPool::shutdownAtExit() {
    shared().shutdown();
}

} // namespace platform
