#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {
class Timer;
class UserDefaults;
}

namespace kzq {

// A named repeating timer on the main run loop whose handler runs on the
// global background queue. It remembers its last fire in the user defaults
// ("KZQScheduler-<name>-lastFireDate"), so a schedule carries on across
// launches: started again, it first fires when a whole interval has passed
// since the last fire (at once when that is already the case). An interval
// below 0.001 seconds disables it. All state changes are guarded, so the
// scheduler may be driven from any thread. Use through std::shared_ptr.
class KZQScheduler : public std::enable_shared_from_this<KZQScheduler> {
    struct Passkey {};

public:
    using Handler = std::function<void()>;

    static constexpr double kDisabledBelow = 0.001;

    // Made with a name, an interval and a handler; nullptr defaults: the
    // standard user defaults.
    static std::shared_ptr<KZQScheduler> make(std::string name, double interval, Handler handler,
                                              std::shared_ptr<platform::UserDefaults> userDefaults = nullptr);
    KZQScheduler(Passkey, std::string name, double interval, Handler handler,
                 std::shared_ptr<platform::UserDefaults> userDefaults);
    ~KZQScheduler();
    KZQScheduler(const KZQScheduler&) = delete;
    KZQScheduler& operator=(const KZQScheduler&) = delete;

    const std::string& name() const { return name_; }
    double interval() const;
    // A running scheduler starts again, measured from its last fire.
    void setInterval(double seconds);

    void start();
    void stop();
    // Forgets the last fire (the timer is not touched).
    void reset();
    void resetTimer();
    void fireEvent();

    bool isRunning() const;
    // Last fire plus the interval while running; nothing otherwise.
    std::optional<platform::TimePoint> nextEventDate() const;

    std::string lastIntervalStartDateKey() const;
    // A stored date in the future (after a clock change) is removed and reads as nothing.
    std::optional<platform::TimePoint> lastIntervalStartDate() const;
    void setLastIntervalStartDate(std::optional<platform::TimePoint> date);

private:
    // With mutex_ held; the start, fire, repeating-timer and reset steps,
    // named for the lock they need.
    void startLocked();
    void fireLocked();
    void setupRepeatingTimerLocked();
    void dropTimerLocked();
    // A timer fired: told whether it was the
    // one-shot timer rather than handed the timer with its marker.
    void timerHandler(bool oneShot);

    const std::string name_;
    const Handler handler_;
    const std::shared_ptr<platform::UserDefaults> userDefaults_;
    mutable std::recursive_mutex mutex_;
    double interval_;
    std::shared_ptr<platform::Timer> timer_;
};

} // namespace kzq
