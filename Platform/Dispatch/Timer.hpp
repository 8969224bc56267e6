#pragma once

#include <functional>
#include <memory>

namespace platform {

// A timer on the main run loop. One-shot or repeating; invalidate() stops it.
// The callback may call invalidate(), or setFireIn() to reschedule itself.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    // Schedules a timer on the main run loop; the returned handle keeps no
    // extra life: the run loop holds the timer while it is valid.
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Callback callback);

    void invalidate();
    bool isValid() const;
    // Next firing `seconds` from now (also revives a one-shot timer that already fired).
    void setFireIn(double seconds);
    double interval() const;
    bool repeats() const;
    // Fires now, synchronously; a one-shot timer is then invalid.
    void fire();

    Timer(double interval, bool repeats, Callback callback);

private:
    void arm(double deadline);
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform
