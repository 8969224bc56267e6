/*
 * Runs queued work on the calling thread against a virtual clock that moves only when told to.
 * runUntilIdle() and runUntil() run what is due at the present virtual time, while advance() steps
 * the clock from deadline to deadline. Posting from other threads is guarded by the mutex and
 * wakes runUntil(), the one method here that blocks for work, in real time. As in the product
 * loop, waitingOnDescriptors tells a poster whether the waiter sits in the watch or on the
 * condition variable.
 */
#include "Platform/Dispatch/RunLoop.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DeadlineQueue.hpp"
#include "Platform/Dispatch/DescriptorWatch.hpp"
#include "Platform/Dispatch/DispatchContext.hpp"

namespace platform {

struct TestRunLoop::Impl {
    // Guards items and waitingOnDescriptors, and is free while work runs, so work may post or
    // cancel. globalWorkOnThreads is atomic and is read without it.
    mutable std::mutex mutex;
    std::condition_variable posted;
    DeadlineQueue items;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    DescriptorWatch watch;
    // runUntil() waits in watch.wait(): what is posted meanwhile wakes it there.
    bool waitingOnDescriptors = false;
    std::atomic<bool> globalWorkOnThreads{false};

    // Wakes runUntil(); call after releasing `mutex`, with what was taken of
    // `waitingOnDescriptors` under it.
    void notify(bool waitingOnWatch) {
        if (waitingOnWatch) watch.wake();
        posted.notify_all();
    }

    std::size_t drain(const DispatchContext::LoopScope& scope);

    // Next item whose deadline is <= limit, or empty.
    Work take(double limit, double* deadline = nullptr) {
        std::lock_guard<std::mutex> lock(mutex);
        return items.popUpTo(limit, deadline);
    }

    // Call with `mutex` held. An empty queue, or one whose next deadline is still ahead in virtual
    // time, gives false.
    bool hasDueLocked() const {
        auto next = items.nextDeadline();
        return next && *next <= clock->monotonicSeconds();
    }
};

namespace {
void runItem(const DispatchContext::LoopScope& scope, std::function<void()>& work) {
    DispatchContext::QueueScope queueScope(scope.itemQueue());
    work();
    // Frees what the closure holds while its queue is still current, as the product loop does.
    work = nullptr;
}
} // namespace

std::size_t TestRunLoop::Impl::drain(const DispatchContext::LoopScope& scope) {
    std::size_t count = 0;
    // Each item is taken singly, with the clock read anew, so work posted by an item is due at
    // once and runs in this same drain. An item that keeps posting itself would keep the drain
    // from returning.
    while (Work work = take(clock->monotonicSeconds())) {
        runItem(scope, work);
        ++count;
    }
    return count;
}

TestRunLoop::TestRunLoop() : impl_(std::make_unique<Impl>()) {}

TestRunLoop::~TestRunLoop() {
    std::vector<Work> dropped;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Moved out under the lock and destroyed after it, since destroying a closure may call
        // back into this loop.
        dropped = impl_->items.takeAll();
    }
}

std::shared_ptr<TestRunLoop> TestRunLoop::install(double startUnixSeconds, const char* timeZoneId) {
    auto loop = std::make_shared<TestRunLoop>();
    auto clock = loop->clock();
    // Rounded to whole microseconds: 1550000000.5 becomes 1550000000500000.
    clock->setNow(TimePoint(std::chrono::microseconds(std::llround(startUnixSeconds * 1e6))));
    clock->setTimeZoneId(timeZoneId != nullptr ? timeZoneId : "UTC");
    // The clock goes in before the loop, so code that finds this loop as the main one already
    // computes its deadlines in virtual time.
    Clock::setCurrent(clock);
    RunLoop::setMain(loop);
    return loop;
}

// The waiter is woken after the lock is released: woken under it, it would
// find the lock still taken and sleep once more.
void TestRunLoop::post(Work work) {
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // The present virtual time as deadline makes the item due without any advance().
        impl_->items.push(impl_->clock->monotonicSeconds(), std::move(work));
        waitingOnWatch = std::exchange(impl_->waitingOnDescriptors, false);
    }
    impl_->notify(waitingOnWatch);
}

void TestRunLoop::postAt(double deadline, Work work) {
    postAtCancellable(deadline, std::move(work));
}

std::uint64_t TestRunLoop::postAtCancellable(double deadline, Work work) {
    std::uint64_t token = 0;
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        token = impl_->items.push(deadline, std::move(work));
        waitingOnWatch = std::exchange(impl_->waitingOnDescriptors, false);
    }
    impl_->notify(waitingOnWatch);
    return token;
}

void TestRunLoop::cancel(std::uint64_t token) {
    Work removed;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    removed = impl_->items.remove(token);
    // `removed` is declared first so it is destroyed after the lock is released.
}

std::uint64_t TestRunLoop::watchReadable(int fd, std::function<void()> ready) {
    // Registered before the wake, so that a descriptor wait cut short here starts again with the
    // new descriptor included.
    const auto token = impl_->watch.add(fd, std::move(ready));
    bool waitingOnWatch = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        waitingOnWatch = std::exchange(impl_->waitingOnDescriptors, false);
    }
    impl_->notify(waitingOnWatch);
    return token;
}

void TestRunLoop::unwatch(std::uint64_t token) {
    impl_->watch.remove(token);
}

void TestRunLoop::run() {
    runUntilIdle();
}

// Nothing to end: runUntilIdle() returns by itself once no item is due.
void TestRunLoop::stop() {}

std::size_t TestRunLoop::runUntilIdle() {
    DispatchContext::LoopScope scope(this);
    if (impl_->watch.any()) {
        // One look without waiting, ahead of the drain, so work posted by the callbacks runs in
        // this call. The callbacks are not part of the returned count.
        DescriptorWatch::runAll(impl_->watch.wait(std::chrono::nanoseconds(0)));
    }
    return impl_->drain(scope);
}

std::size_t TestRunLoop::advance(double seconds) {
    if (!(seconds > 0)) {
        seconds = 0;  // time never runs backwards (also ignores NaN)
    }
    DispatchContext::LoopScope scope(this);
    const double target = impl_->clock->monotonicSeconds() + seconds;
    std::size_t count = 0;
    double deadline = 0;
    // From time 10, advance(5) sets the target to 15. An item due at 12 runs with the clock at 12;
    // if it posts another for 14, that runs too, at 14, while one for 16 stays queued.
    while (Work work = impl_->take(target, &deadline)) {
        impl_->clock->advanceTo(deadline);
        runItem(scope, work);
        ++count;
    }
    // The last item usually falls short of the target, so the clock is taken the rest of the way,
    // and then whatever is due there runs.
    impl_->clock->advanceTo(target);
    return count + runUntilIdle();
}

bool TestRunLoop::runUntil(const std::function<bool()>& predicate, double maxRealSeconds) {
    auto end = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(std::max(0.0, maxRealSeconds)));
    {
        DispatchContext::LoopScope scope(this);
        for (;;) {
            // Virtual time does not move here: an item due one virtual second ahead neither runs
            // nor ends the wait, however long the real wait lasts.
            impl_->drain(scope);
            if (predicate()) {
                return true;
            }
            std::unique_lock<std::mutex> lock(impl_->mutex);
            if (impl_->watch.any()) {
                // The watched descriptors and the posted work, in one wait.
                if (impl_->hasDueLocked()) continue;
                const auto now = std::chrono::steady_clock::now();
                if (now >= end) break;
                impl_->waitingOnDescriptors = true;
                lock.unlock();
                auto readies = impl_->watch.wait(std::chrono::duration_cast<std::chrono::nanoseconds>(end - now));
                lock.lock();
                // Cleared under the lock in case the wait ended without a post. The callbacks then
                // run unlocked, as they may post here.
                impl_->waitingOnDescriptors = false;
                lock.unlock();
                DescriptorWatch::runAll(readies);
            } else if (!impl_->posted.wait_until(lock, end, [this] { return impl_->hasDueLocked(); })) {
                break;
            }
        }
    }
    // At the limit, descriptors and work that became ready in the last moment get one more turn
    // before the final answer.
    runUntilIdle();
    return predicate();
}

std::size_t TestRunLoop::pendingCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->items.size();
}

void TestRunLoop::setGlobalWorkOnThreads(bool onThreads) { impl_->globalWorkOnThreads = onThreads; }

bool TestRunLoop::globalWorkOnThreads() const { return impl_->globalWorkOnThreads; }

std::shared_ptr<VirtualClock> TestRunLoop::clock() const {
    return impl_->clock;
}

} // namespace platform
