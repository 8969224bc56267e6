/*
 * Provides the main, global and serial queues behind one interface and sends their items to a run
 * loop or to the thread pool. The main queue posts to the main loop; the others use the pool
 * unless a TestRunLoop is installed, which is looked up anew at each submission. A serial queue
 * gets its order from single drain steps, each of which schedules the next. While an item runs, a
 * QueueScope records its queue for the thread, and current() and isMainThread() read that record.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <mutex>
#include <optional>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchContext.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/ThreadPool.hpp"

namespace platform {

namespace {

using Work = DispatchQueue::Work;

// The installed TestRunLoop, if the main loop is one: global and serial queues
// then run their items there.
std::shared_ptr<TestRunLoop> testLoop() {
    return std::dynamic_pointer_cast<TestRunLoop>(RunLoop::mainIfExists());
}

double deadlineIn(double seconds) {
    // Turns a delay into an absolute monotonic reading: at 12.0, a delay of 0.5 gives 12.5.
    return Clock::current()->monotonicSeconds() + seconds;
}

// Runs `work` on the pool (or the test loop), reporting `queue` as current.
void submitConcurrent(DispatchQueue* queue, Work work, std::optional<double> deadline) {
    // The item holds its queue as a plain pointer, which relies on the global queues never being
    // destroyed.
    auto item = [queue, work = std::move(work)] {
        DispatchContext::QueueScope scope(queue);
        work();
    };
    auto loop = testLoop();
    // Only work without a deadline can leave the test loop for pool threads; delayed work stays on
    // the loop even when globalWorkOnThreads() is true.
    if (loop && !deadline && loop->globalWorkOnThreads()) loop = nullptr;
    if (loop) {
        if (deadline) {
            loop->postAt(*deadline, std::move(item));
        } else {
            loop->post(std::move(item));
        }
    } else if (deadline) {
        ThreadPool::shared().submitAt(*deadline, std::move(item));
    } else {
        ThreadPool::shared().submit(std::move(item));
    }
}

class MainQueue final : public DispatchQueue {
public:
    void async(Work work) override {
        RunLoop::main()->post(wrap(std::move(work)));
    }
    void asyncAfter(double seconds, Work work) override {
        RunLoop::main()->postAt(deadlineIn(seconds), wrap(std::move(work)));
    }
    const std::string& label() const override { return label_; }
    bool isMain() const override { return true; }

private:
    Work wrap(Work work) {
        return [this, work = std::move(work)] {
            DispatchContext::QueueScope scope(this);
            work();
        };
    }
    const std::string label_ = "main";
};

class GlobalQueue final : public DispatchQueue {
public:
    explicit GlobalQueue(std::string label) : label_(std::move(label)) {}
    void async(Work work) override {
        submitConcurrent(this, std::move(work), std::nullopt);
    }
    void asyncAfter(double seconds, Work work) override {
        submitConcurrent(this, std::move(work), deadlineIn(seconds));
    }
    const std::string& label() const override { return label_; }

private:
    const std::string label_;
};

// FIFO, one item at a time. At most one drain step is outstanding on the
// pool (or the test loop); each step runs one item and schedules the next.
// Pending items keep the queue alive.
class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(std::string label) : label_(std::move(label)) {}

    void async(Work work) override {
        bool schedule = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            items_.push_back(std::move(work));
            // The flag is tested and set under the same lock as the push, so when several threads
            // add to an idle queue, just one of them schedules a drain step.
            if (!draining_) {
                draining_ = true;
                schedule = true;
            }
        }
        if (schedule) {
            scheduleDrain();
        }
    }

    void asyncAfter(double seconds, Work work) override {
        auto self = std::static_pointer_cast<SerialQueue>(shared_from_this());
        // The item joins the FIFO only when its deadline has come, behind whatever is queued by
        // then. The captured self keeps the queue alive until that moment; the lambda is mutable
        // because it moves the work out, so it is good for one run.
        Work enqueue = [self, work = std::move(work)]() mutable { self->async(std::move(work)); };
        double deadline = deadlineIn(seconds);
        if (auto loop = testLoop()) {
            loop->postAt(deadline, std::move(enqueue));
        } else {
            ThreadPool::shared().submitAt(deadline, std::move(enqueue));
        }
    }

    const std::string& label() const override { return label_; }

private:
    void scheduleDrain() {
        // The step shares ownership of the queue, so pending items still run after the last
        // outside reference is gone. shared_from_this() needs a queue owned by a shared_ptr, as
        // makeSerial() creates it.
        auto self = std::static_pointer_cast<SerialQueue>(shared_from_this());
        Work step = [self] { self->drainOne(); };
        if (auto loop = testLoop()) {
            loop->post(std::move(step));
        } else {
            ThreadPool::shared().submit(std::move(step));
        }
    }

    void drainOne() {
        Work work;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (items_.empty()) {
                draining_ = false;
                return;
            }
            // The item is moved out and run without the mutex, so it may call async() on its own
            // queue.
            work = std::move(items_.front());
            items_.pop_front();
        }
        {
            DispatchContext::QueueScope scope(this);
            work();
            // Destroys the item's captures while this queue is still reported as current and
            // before the next item can start.
            work = nullptr;
        }
        bool more = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            more = !items_.empty();
            // The flag stays true while items remain, so an async() arriving before
            // scheduleDrain() only appends. With A and B queued, A's step finds B and schedules
            // again; B's step finds nothing and clears the flag, and the next async() starts a new
            // chain.
            draining_ = more;
        }
        if (more) {
            scheduleDrain();
        }
    }

    const std::string label_;
    std::mutex mutex_;
    std::deque<Work> items_;
    bool draining_ = false;
};

const char* qosName(QualityOfService qos) {
    switch (qos) {
    case QualityOfService::userInteractive: return "global.userInteractive";
    case QualityOfService::userInitiated: return "global.userInitiated";
    case QualityOfService::defaultQoS: return "global.default";
    case QualityOfService::utility: return "global.utility";
    case QualityOfService::background: return "global.background";
    }
    return "global.default";
}

} // namespace

std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    // Never destroyed: work may be posted during static destruction.
    static auto* queue = new std::shared_ptr<DispatchQueue>(std::make_shared<MainQueue>());
    return *queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(QualityOfService qos) {
    static auto* queues = [] {
        auto* all = new std::array<std::shared_ptr<DispatchQueue>, 5>;
        // Casts 0 to 4 back to QualityOfService, so the enumerators must keep those values and the
        // array its matching size.
        for (int i = 0; i < 5; ++i) {
            (*all)[i] = std::make_shared<GlobalQueue>(qosName(static_cast<QualityOfService>(i)));
        }
        return all;
    }();
    auto index = static_cast<std::size_t>(qos);
    // A value outside the enumeration falls back to the default queue instead of reading past the
    // array.
    return index < queues->size() ? (*queues)[index]
                                  : (*queues)[static_cast<std::size_t>(QualityOfService::defaultQoS)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(const std::string& label) {
    return std::make_shared<SerialQueue>(label);
}

std::shared_ptr<DispatchQueue> DispatchQueue::current() {
    DispatchQueue* queue = DispatchContext::currentQueue();
    // weak_from_this() yields null, without throwing, for a queue whose last owner has already
    // gone.
    return queue != nullptr ? queue->weak_from_this().lock() : nullptr;
}

std::shared_ptr<DispatchQueue> DispatchQueue::currentOrMain() {
    auto queue = current();
    return queue ? queue : main();
}

bool DispatchQueue::isMainThread() {
    // Within an item the queue alone decides: a global item that a test loop runs on the main
    // thread still reports false.
    if (DispatchQueue* queue = DispatchContext::currentQueue()) {
        return queue->isMain();
    }
    // Outside any queue item: the thread driving the main loop, or the
    // process's initial thread (which drives it in the product). A thread
    // stays what it is: asked once per thread.
    thread_local const bool initialThread = ::syscall(SYS_gettid) == ::getpid();
    return DispatchContext::drivesMainLoop() || initialThread;
}

} // namespace platform
