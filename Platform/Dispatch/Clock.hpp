#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

// A point in wall time, as the phone's Date: seconds since 1970 in double
// precision would lose nothing we use, but a typed time point keeps units honest.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
using Seconds = std::chrono::duration<double>;

// The one source of "now" and of the device's time zone. Everything that reads
// the time asks Clock::current(), so tests can install a VirtualClock.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall time now.
    virtual TimePoint now() const = 0;
    // Monotonic seconds since an arbitrary origin; drives delayed work and timers.
    virtual double monotonicSeconds() const = 0;
    // The device's current time zone: an IANA name ("America/Chicago"), or a
    // rule in the form of the TZ variable ("CST6CDT,M3.2.0,M11.1.0") when TZ
    // holds one.
    virtual std::string timeZoneId() const = 0;

    static std::shared_ptr<Clock> current();
    // current()->now() without handing the clock out: now() is called with
    // the installed clock held under its slot's lock, so a clock's now() never
    // asks for the current clock itself.
    static TimePoint currentNow();
    // Installs a clock for the whole process (tests); nullptr restores the system clock.
    static void setCurrent(std::shared_ptr<Clock> clock);
};

// Real time: system_clock, steady_clock, and the zone of TZ (a zone name, a
// zone file path or a rule, as the C library reads it), else /etc/localtime.
class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    double monotonicSeconds() const override;
    std::string timeZoneId() const override;
};

// Settable clock for tests. advance() moves wall and monotonic time together.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(TimePoint start = TimePoint{}, std::string timeZoneId = "UTC");

    TimePoint now() const override;
    double monotonicSeconds() const override;
    std::string timeZoneId() const override;

    void setNow(TimePoint t);
    void setTimeZoneId(std::string id);
    void advance(double seconds);
    // Moves time forward to the given monotonic reading (never backwards);
    // wall time moves by the same amount.
    void advanceTo(double monotonicSeconds);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform
