#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "Platform/Dispatch/DeadlineQueue.hpp"

namespace platform {

// The process's worker threads behind global and serial queues: up to
// max(2, hardware_concurrency) workers plus one thread that releases delayed
// work when its deadline (Clock::current()->monotonicSeconds()) is reached.
// A worker starts only when work is queued and every worker already started
// is busy (each thread keeps its stack and its own malloc arena for the rest
// of the process), the delay thread with the first delayed work. Threads are
// stopped at process exit; work still queued then is dropped.
class ThreadPool {
public:
    using Work = std::function<void()>;

    static ThreadPool& shared();

    void submit(Work work);
    void submitAt(double deadline, Work work);
    std::size_t workerCount() const { return workerCount_; }
    // Workers started and running an item now (one that has just finished an
    // item counts until it is back for the next).
    std::size_t busyWorkers();
    // The worker threads started so far (they are started as work needs them).
    std::size_t startedWorkers();
    // True on one of the pool's own threads.
    static bool isPoolThread();

private:
    ThreadPool();
    void launchLocked(void (ThreadPool::*body)());
    // Starts workers while queued work outnumbers the workers free to take it.
    void growLocked();
    void workerLoop();
    void timerLoop();
    void threadExited();
    void shutdown();
    static void shutdownAtExit();

    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable timerWake_;
    std::condition_variable exited_;
    std::deque<Work> ready_;
    DeadlineQueue delayed_;
    std::size_t workerCount_;
    int liveThreads_ = 0;
    std::size_t startedWorkers_ = 0;
    // Workers started and not running an item (waiting, or not yet waiting).
    std::size_t freeWorkers_ = 0;
    bool timerStarted_ = false;
    bool stopping_ = false;
};

} // namespace platform
