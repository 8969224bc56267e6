/*
 * Drives queued work, deadlines, watched descriptors and stop requests from one loop on the thread
 * that calls run() or runFor(). Other threads change the queue or the stop flag under the mutex,
 * then wake the loop through notify() once the mutex is free. The loop sleeps either on the
 * condition variable or, when descriptors are watched, inside the watch, and waitingOnDescriptors
 * tells posters which wake is needed. After any wake it starts again from the top, so an early or
 * needless wake does no harm.
 */
#include "Platform/Dispatch/RunLoop.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DeadlineQueue.hpp"
#include "Platform/Dispatch/DescriptorWatch.hpp"
#include "Platform/Dispatch/DispatchContext.hpp"

namespace platform {

namespace {
// Longest single wait for a deadline, so a replaced clock is noticed.
constexpr double kMaxWait = 60.0;
// Longest run of work without a look at the watched descriptors.
constexpr auto kLookEvery = std::chrono::milliseconds(5);
} // namespace

struct SystemRunLoop::Impl {
    // Guards items, stopRequested and waitingOnDescriptors. Work and descriptor callbacks run
    // without it, since they may post to this loop and the mutex is not recursive.
    std::mutex mutex;
    std::condition_variable wake;
    DeadlineQueue items;
    bool stopRequested = false;
    DescriptorWatch watch;
    // The loop waits in watch.wait(): what is posted meanwhile wakes it there.
    bool waitingOnDescriptors = false;

    // Wakes the loop's thread; call after releasing `mutex`, with what
    // takeWaitingOnDescriptors() said under it.
    void notify(bool waitingOnWatch) {
        if (waitingOnWatch) watch.wake();
        wake.notify_all();
    }
    // Call with `mutex` held. Reading also clears the flag, so of several posts during one
    // descriptor wait only the first calls watch.wake().
    bool takeWaitingOnDescriptors() { return std::exchange(waitingOnDescriptors, false); }

    void drive(const RunLoop* self, std::optional<std::chrono::steady_clock::time_point> end) {
        DispatchContext::LoopScope scope(self);
        std::unique_lock<std::mutex> lock(mutex);
        auto lastLook = std::chrono::steady_clock::now();
        for (;;) {
            // Looked at before due work, so items still queued stay for the next run. Clearing the
            // flag as it is used lets one stop() end one run.
            if (stopRequested) {
                stopRequested = false;
                return;
            }
            double now = Clock::current()->monotonicSeconds();
            if (Work work = items.popUpTo(now)) {
                lock.unlock();
                // A steady stream of due work would never reach the waits below, so the
                // descriptors are polled here with a zero timeout.
                if (watch.any() && std::chrono::steady_clock::now() - lastLook >= kLookEvery) {
                    DescriptorWatch::runAll(watch.wait(std::chrono::nanoseconds(0)));
                    lastLook = std::chrono::steady_clock::now();
                }
                {
                    DispatchContext::QueueScope queueScope(scope.itemQueue());
                    work();
                    // Frees the closure while its queue is still current and the mutex is free, as
                    // destructors of what it holds may run code that posts.
                    work = nullptr;
                }
                lock.lock();
                continue;
            }
            auto realNow = std::chrono::steady_clock::now();
            // Reached only when nothing is due, so runFor(0) still runs the work already due
            // before it returns.
            if (end && realNow >= *end) {
                return;
            }
            std::optional<std::chrono::steady_clock::duration> wait;
            if (auto next = items.nextDeadline()) {
                // A deadline 90 s ahead waits 60 s, then the clock is read again. In runFor(5) the
                // same wait is cut to what is left of the 5 s. With neither a deadline nor an end,
                // `wait` stays empty and the loop sleeps until woken.
                double seconds = std::clamp(*next - now, 0.0, kMaxWait);
                wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(seconds));
            }
            if (end) {
                auto untilEnd = *end - realNow;
                wait = wait ? std::min(*wait, untilEnd) : untilEnd;
            }
            if (watch.any()) {
                // Set before the mutex is released: a post that gets in before the wait begins
                // sees the flag and wakes the watch.
                waitingOnDescriptors = true;
                lock.unlock();
                auto readies = watch.wait(wait ? std::optional(std::chrono::duration_cast<std::chrono::nanoseconds>(*wait))
                                               : std::nullopt);
                lock.lock();
                // The wait may have ended by timeout or by a descriptor, with the flag still set.
                waitingOnDescriptors = false;
                lock.unlock();
                DescriptorWatch::runAll(readies);
                // Drops the callbacks before the mutex is taken again.
                readies.clear();
                lastLook = std::chrono::steady_clock::now();
                lock.lock();
            } else if (wait) {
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
        // The closures are moved out and destroyed after the lock is released, because destroying
        // one may call back into this loop.
        dropped = impl_->items.takeAll();
    }
}

// The loop's thread is woken after the lock is released: woken under it, it
// would find the lock still taken and sleep once more.
void SystemRunLoop::post(Work work) {
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Read under the lock so items from one thread keep their order.
        impl_->items.push(Clock::current()->monotonicSeconds(), std::move(work));
        waitingOnWatch = impl_->takeWaitingOnDescriptors();
    }
    impl_->notify(waitingOnWatch);
}

void SystemRunLoop::postAt(double deadline, Work work) {
    postAtCancellable(deadline, std::move(work));
}

std::uint64_t SystemRunLoop::postAtCancellable(double deadline, Work work) {
    std::uint64_t token = 0;
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        token = impl_->items.push(deadline, std::move(work));
        waitingOnWatch = impl_->takeWaitingOnDescriptors();
    }
    impl_->notify(waitingOnWatch);
    return token;
}

void SystemRunLoop::cancel(std::uint64_t token) {
    Work removed;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // An item the loop has already popped is no longer in the queue and runs regardless. The loop
    // needs no wake: at worst it wakes at the old deadline and finds nothing due.
    removed = impl_->items.remove(token);
    // `removed` is declared first so it is destroyed after the lock is released.
}

std::uint64_t SystemRunLoop::watchReadable(int fd, std::function<void()> ready) {
    // Added before the wake, so a loop sleeping on the condition variable finds watch.any() true
    // on its next turn and waits on the descriptors instead.
    const auto token = impl_->watch.add(fd, std::move(ready));
    // A wait in progress started without it.
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        waitingOnWatch = impl_->takeWaitingOnDescriptors();
    }
    impl_->notify(waitingOnWatch);
    return token;
}

void SystemRunLoop::unwatch(std::uint64_t token) {
    impl_->watch.remove(token);
}

void SystemRunLoop::run() {
    impl_->drive(this, std::nullopt);
}

void SystemRunLoop::stop() {
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopRequested = true;
        waitingOnWatch = impl_->takeWaitingOnDescriptors();
    }
    impl_->notify(waitingOnWatch);
}

void SystemRunLoop::runFor(double seconds) {
    // Real time, whatever clock the deadlines use. A negative or NaN length counts as 0.
    auto end = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(std::max(0.0, seconds)));
    impl_->drive(this, end);
}

} // namespace platform
