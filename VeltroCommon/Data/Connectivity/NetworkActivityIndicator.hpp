#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace platform {
class Clock;
}

namespace veltro {

// Counts running requests and, half a second after each change, asks the
// application to show the network activity indicator while any is running.
class NetworkActivityIndicator {
public:
    // Delay between a change and the check that switches the indicator.
    static constexpr double checkDelaySeconds = 0.5;

    static NetworkActivityIndicator& sharedIndicator();

    // true: a request started; false: one ended. Every assignment counts and
    // has its own check on the main queue, at its own moment. Safe from any
    // thread.
    void setVisible(bool visible);
    bool visible() const;
    // Requests started and not yet ended; never below 0. Read only: the
    // count moves with the starts and ends told through setVisible alone,
    // and a count set from outside would no longer match the requests
    // running (the indicator would stay on, or go off while one runs).
    std::int64_t activitiesCount() const;

private:
    NetworkActivityIndicator() = default;
    // Runs the checks that are due, then waits for the next one.
    void runDueChecks();

    // The transport tells every change on the main queue, where the lock
    // costs nothing; it is there for a caller that does not (any code may
    // reach the shared indicator), whose change would otherwise race the
    // main queue's checks and leave the count wrong for the rest of the run.
    mutable std::mutex mutex_;
    std::int64_t activitiesCount_ = 0;
    bool visible_ = false;
    // Moments of the checks still to run, in order. One main-queue item at a
    // time waits for the first of them; the clock they were taken from tells
    // whether it still waits (a test's new run loop comes with a new clock).
    std::deque<double> checks_;
    std::weak_ptr<platform::Clock> waitingOn_;
};

} // namespace veltro
