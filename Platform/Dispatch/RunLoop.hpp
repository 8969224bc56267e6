#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class DispatchQueue;
class VirtualClock;

// The loop that drains the main queue and fires main-queue timers and delayed work.
// The process owns one, like the phone's main run loop. Tests install a TestRunLoop
// (virtual time) before anything posts to the main queue.
class RunLoop {
public:
    using Work = std::function<void()>;
    virtual ~RunLoop() = default;

    // Enqueue work to run as soon as possible, FIFO.
    virtual void post(Work work) = 0;
    // Enqueue work to run when Clock::current()->monotonicSeconds() reaches `deadline`.
    // Items with equal deadlines run in the order they were posted.
    virtual void postAt(double deadline, Work work) = 0;
    // As postAt, returning a token for cancel(), which withdraws the item if it
    // has not run yet. A loop that cannot withdraw items returns 0 and ignores cancel().
    virtual std::uint64_t postAtCancellable(double deadline, Work work) {
        postAt(deadline, std::move(work));
        return 0;
    }
    virtual void cancel(std::uint64_t token) {}

    // A descriptor the loop's thread waits on besides its work: whenever the
    // loop waits, or has run work for a while without waiting, and `fd` is
    // readable, `ready` runs on the loop's thread (it must take what made the
    // descriptor readable, else it runs again). Returns a token for unwatch(),
    // or 0 when this loop does not wait on descriptors (the caller then waits
    // on it itself). Call it on the loop's thread; unwatch() from any thread.
    virtual std::uint64_t watchReadable(int fd, std::function<void()> ready) { return 0; }
    virtual void unwatch(std::uint64_t token) {}

    // Product loop: runs until stop() is called. (TestRunLoop: runUntilIdle.)
    virtual void run() = 0;
    virtual void stop() = 0;

    // The main run loop of the process; created on first use (a real RunLoop)
    // unless one was installed with setMain().
    static std::shared_ptr<RunLoop> main();
    static void setMain(std::shared_ptr<RunLoop> loop);
    // The main run loop if one exists already (never creates one).
    static std::shared_ptr<RunLoop> mainIfExists();
};

// The product run loop: blocks in run() waiting for work, timers by Clock::current().
// post()/postAt()/stop() may be called from any thread. stop() ends the current
// run() after the item in progress; a stop() made while not running ends the
// next run() (or runFor()) at once, so a stop cannot be lost to a race.
class SystemRunLoop final : public RunLoop {
public:
    SystemRunLoop();
    ~SystemRunLoop() override;
    void post(Work work) override;
    void postAt(double deadline, Work work) override;
    std::uint64_t postAtCancellable(double deadline, Work work) override;
    void cancel(std::uint64_t token) override;
    std::uint64_t watchReadable(int fd, std::function<void()> ready) override;
    void unwatch(std::uint64_t token) override;
    void run() override;
    void stop() override;
    // Runs due work until `seconds` of real time have passed or stop() is called.
    void runFor(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Deterministic loop for tests. Installing it with RunLoop::setMain also
// installs a VirtualClock (Clock::setCurrent) and makes global and serial
// queues execute their work on this loop (still reporting themselves as the
// current queue while their items run), so a test never needs a real thread.
//   runUntilIdle(): runs every item that is due now, including items posted
//     while running, until nothing due is left. Does not move time.
//   advance(s): moves virtual time forward by s seconds in steps, firing each
//     delayed item and timer at its own deadline in deadline order (equal
//     deadlines in posting order), including items scheduled during the advance
//     whose deadline falls inside it; then runUntilIdle().
//   Watched descriptors (watchReadable) are looked at in runUntilIdle() and
//     waited on in runUntil().
// Safe to post from other threads (e.g. a real transport thread); use
// runUntil(predicate, maxRealSeconds) to wait for such work without sleeping in
// the test itself.
class TestRunLoop final : public RunLoop {
public:
    TestRunLoop();
    ~TestRunLoop() override;

    // Installs a new TestRunLoop as the main loop with a VirtualClock starting at
    // `start` (wall time) in the given time zone; returns it.
    static std::shared_ptr<TestRunLoop> install(double startUnixSeconds = 1'550'000'000.0,
                                                const char* timeZoneId = "UTC");

    void post(Work work) override;
    void postAt(double deadline, Work work) override;
    std::uint64_t postAtCancellable(double deadline, Work work) override;
    void cancel(std::uint64_t token) override;
    std::uint64_t watchReadable(int fd, std::function<void()> ready) override;
    void unwatch(std::uint64_t token) override;
    void run() override;   // = runUntilIdle()
    void stop() override;  // no-op

    // Returns the number of items run.
    std::size_t runUntilIdle();
    std::size_t advance(double seconds);
    // Runs posted work (blocking on a condition variable while nothing is queued)
    // until predicate() is true or maxRealSeconds of real time have passed.
    // For tests that involve a real network thread. Returns predicate().
    // The predicate is asked again only once work posted to this loop has
    // run, as a real loop wakes only for its work: another thread that
    // changes what it reads posts to the main queue, else the wait lasts
    // to the limit.
    bool runUntil(const std::function<bool()>& predicate, double maxRealSeconds = 10.0);

    std::size_t pendingCount() const;
    // With `onThreads`, work handed to a global queue to run at once (not
    // after a delay) runs on the thread pool, as in the application, rather
    // than on this loop: for a benchmark that measures how long the main
    // thread keeps a click waiting while workers decode. Off at install().
    void setGlobalWorkOnThreads(bool onThreads);
    bool globalWorkOnThreads() const;
    // The loop's virtual clock (the one install() makes current).
    std::shared_ptr<VirtualClock> clock() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
