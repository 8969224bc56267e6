#include "Platform/Qt/QtRunLoop.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DeadlineQueue.hpp"
#include "Platform/Dispatch/DispatchContext.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {
// Longest stretch of queued work run in one go (a frame's time), so input and
// painting keep up: Qt's events wait for no more than one item beyond it.
constexpr auto kDrainBudget = std::chrono::milliseconds(16);
// Longest timer wait, so a replaced clock is noticed.
constexpr double kMaxWait = 60.0;
} // namespace

struct QtRunLoop::Impl {
    std::mutex mutex;
    DeadlineQueue items;
    bool wakePending = false;
    bool held = false;
    bool stopRequested = false;
    bool running = false;
    QObject receiver;  // lives on the main thread; wakes are queued to it
    QTimer timer;
    std::uint64_t nextWatch = 1;
    struct Watch {
        std::unique_ptr<QSocketNotifier> notifier;
        std::shared_ptr<std::atomic<bool>> live;  // false once unwatched
    };
    std::map<std::uint64_t, Watch> watches;

    // Asks Qt to drain on its thread; one request at a time.
    void wakeLocked() {
        if (wakePending) return;
        wakePending = true;
        QMetaObject::invokeMethod(&receiver, [this] { owner->drain(); }, Qt::QueuedConnection);
    }

    QtRunLoop* owner = nullptr;
};

QtRunLoop::QtRunLoop() : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    impl_->timer.setSingleShot(true);
    impl_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->receiver, [this] { drain(); });
}

QtRunLoop::~QtRunLoop() {
    std::vector<Work> dropped;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        dropped = impl_->items.takeAll();
    }
}

void QtRunLoop::post(Work work) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->items.push(Clock::current()->monotonicSeconds(), std::move(work));
    impl_->wakeLocked();
}

void QtRunLoop::postAt(double deadline, Work work) { postAtCancellable(deadline, std::move(work)); }

std::uint64_t QtRunLoop::postAtCancellable(double deadline, Work work) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto token = impl_->items.push(deadline, std::move(work));
    impl_->wakeLocked();  // the drain re-arms the timer for the earliest deadline
    return token;
}

void QtRunLoop::cancel(std::uint64_t token) {
    Work removed;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    removed = impl_->items.remove(token);
}

std::uint64_t QtRunLoop::watchReadable(int fd, std::function<void()> ready) {
    if (fd < 0 || !ready || QThread::currentThread() != impl_->receiver.thread()) return 0;
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    auto live = std::make_shared<std::atomic<bool>>(true);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &impl_->receiver,
                     [live, ready = std::move(ready)] {
                         if (live->load()) ready();
                     });
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const std::uint64_t token = impl_->nextWatch++;
    impl_->watches.emplace(token, Impl::Watch{std::move(notifier), std::move(live)});
    return token;
}

void QtRunLoop::unwatch(std::uint64_t token) {
    std::unique_ptr<QSocketNotifier> removed;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        auto found = impl_->watches.find(token);
        if (found == impl_->watches.end()) return;
        found->second.live->store(false);
        removed = std::move(found->second.notifier);
        impl_->watches.erase(found);
    }
    if (QThread::currentThread() == removed->thread()) {
        removed.reset();
    } else {
        // A notifier is let go on its own thread (until then it calls nothing).
        removed.release()->deleteLater();
    }
}

void QtRunLoop::hold() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->held = true;
}

void QtRunLoop::release() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->held = false;
    impl_->wakeLocked();
}

std::size_t QtRunLoop::drain() {
    DispatchContext::LoopScope scope(this);
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->wakePending = false;
        if (impl_->held) return 0;
    }
    const auto started = std::chrono::steady_clock::now();
    std::size_t ran = 0;
    for (;;) {
        Work work;
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            work = impl_->items.popUpTo(Clock::current()->monotonicSeconds());
            // The first due item always runs: a drain that started late (the
            // thread held off the processor on a busy machine) still does
            // what it was called for, as show() counts on it.
            if (work && ran > 0 && std::chrono::steady_clock::now() - started > kDrainBudget) {
                // Out of budget: put the item back first in line and come back after Qt's events.
                impl_->items.push(-HUGE_VAL, std::move(work));
                impl_->wakeLocked();
                return ran;
            }
        }
        if (!work) break;
        DispatchContext::QueueScope queueScope(scope.itemQueue());
        work();
        work = nullptr;
        ++ran;
    }
    std::optional<double> next;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        next = impl_->items.nextDeadline();
    }
    if (next) {
        const double wait = std::clamp(*next - Clock::current()->monotonicSeconds(), 0.0, kMaxWait);
        impl_->timer.start(static_cast<int>(std::ceil(wait * 1000.0)));
    } else {
        impl_->timer.stop();
    }
    return ran;
}

void QtRunLoop::run() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->stopRequested) {
            impl_->stopRequested = false;
            return;
        }
        impl_->running = true;
        impl_->wakeLocked();
    }
    QCoreApplication::exec();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->running = false;
    impl_->stopRequested = false;
}

void QtRunLoop::stop() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->running) {
        impl_->stopRequested = true;
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

} // namespace platform
