#include "Platform/Dispatch/RunLoop.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DeadlineQueue.hpp"
#include "Platform/Dispatch/DispatchContext.hpp"

namespace platform {

namespace {
// Longest single wait for a deadline, so a replaced clock is noticed.
constexpr double kMaxWait = 60.0;
} // namespace

struct SystemRunLoop::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    DeadlineQueue items;
    bool stopRequested = false;

    void drive(const RunLoop* self, std::optional<std::chrono::steady_clock::time_point> end) {
        DispatchContext::LoopScope scope(self);
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (stopRequested) {
                stopRequested = false;
                return;
            }
            double now = Clock::current()->monotonicSeconds();
            if (Work work = items.popUpTo(now)) {
                lock.unlock();
                {
                    DispatchContext::QueueScope queueScope(scope.itemQueue());
                    work();
                    work = nullptr;
                }
                lock.lock();
                continue;
            }
            auto realNow = std::chrono::steady_clock::now();
            if (end && realNow >= *end) {
                return;
            }
            std::optional<std::chrono::steady_clock::duration> wait;
            if (auto next = items.nextDeadline()) {
                double seconds = std::clamp(*next - now, 0.0, kMaxWait);
                wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(seconds));
            }
            if (end) {
                auto untilEnd = *end - realNow;
                wait = wait ? std::min(*wait, untilEnd) : untilEnd;
            }
            if (wait) {
                wake.wait_for(lock, *wait);
            } else {
                wake.wait(lock);
            }
        }
    }
};

SystemRunLoop::SystemRunLoop() : impl_(std::make_unique<Impl>()) {}

SystemRunLoop::~SystemRunLoop() {
    std::vector<Work> dropped;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        dropped = impl_->items.takeAll();
    }
}

// The loop's thread is woken after the lock is released: woken under it, it
// would find the lock still taken and sleep once more.
void SystemRunLoop::post(Work work) {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Read under the lock so items from one thread keep their order.
        impl_->items.push(Clock::current()->monotonicSeconds(), std::move(work));
    }
    impl_->wake.notify_all();
}

void SystemRunLoop::postAt(double deadline, Work work) {
    postAtCancellable(deadline, std::move(work));
}

std::uint64_t SystemRunLoop::postAtCancellable(double deadline, Work work) {
    std::uint64_t token = 0;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        token = impl_->items.push(deadline, std::move(work));
    }
    impl_->wake.notify_all();
    return token;
}

void SystemRunLoop::cancel(std::uint64_t token) {
    Work removed;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    removed = impl_->items.remove(token);
    // `removed` is declared first so it is destroyed after the lock is released.
}

void SystemRunLoop::run() {
    impl_->drive(this, std::nullopt);
}

void SystemRunLoop::stop() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopRequested = true;
    impl_->wake.notify_all();
}

void SystemRunLoop::runFor(double seconds) {
    auto end = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(std::max(0.0, seconds)));
    impl_->drive(this, end);
}

} // namespace platform
