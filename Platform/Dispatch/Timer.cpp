#include "Platform/Dispatch/Timer.hpp"

#include <cmath>
#include <cstdint>
#include <mutex>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace platform {

namespace {
// Shortest period of a repeating timer; a zero period would never let the loop go idle.
constexpr double kMinimumRepeatInterval = 0.0001;
} // namespace

// While armed, the pending run-loop item holds the Timer; invalidate() withdraws
// that item and releases the callback, so nothing keeps the timer alive after.
struct Timer::State {
    std::mutex mutex;
    double interval = 0;
    bool repeats = false;
    std::shared_ptr<Callback> callback;
    bool invalidated = false;
    bool spent = false;  // one-shot that has fired
    std::uint64_t generation = 0;
    double deadline = 0;
    std::weak_ptr<RunLoop> loop;
    std::uint64_t token = 0;

    // Detaches the pending item, for the caller to cancel outside the lock.
    std::pair<std::shared_ptr<RunLoop>, std::uint64_t> takePendingLocked() {
        auto pending = std::make_pair(loop.lock(), token);
        loop.reset();
        token = 0;
        return pending;
    }
};

namespace {
void cancelPending(const std::pair<std::shared_ptr<RunLoop>, std::uint64_t>& pending) {
    if (pending.first && pending.second != 0) {
        pending.first->cancel(pending.second);
    }
}
} // namespace

Timer::Timer(double interval, bool repeats, Callback callback) : state_(std::make_shared<State>()) {
    if (std::isnan(interval) || interval < 0) {
        interval = 0;
    }
    if (repeats && interval < kMinimumRepeatInterval) {
        interval = kMinimumRepeatInterval;
    }
    state_->interval = interval;
    state_->repeats = repeats;
    state_->callback = std::make_shared<Callback>(std::move(callback));
}

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Callback callback) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(callback));
    timer->setFireIn(timer->interval());
    return timer;
}

void Timer::invalidate() {
    std::shared_ptr<Callback> released;
    std::pair<std::shared_ptr<RunLoop>, std::uint64_t> pending;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->invalidated) {
            return;
        }
        state_->invalidated = true;
        ++state_->generation;
        released = std::move(state_->callback);
        pending = state_->takePendingLocked();
    }
    cancelPending(pending);
    // `released` goes here; a callback that is running holds its own reference.
}

bool Timer::isValid() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return !state_->invalidated && !state_->spent;
}

void Timer::setFireIn(double seconds) {
    if (std::isnan(seconds) || seconds < 0) {
        seconds = 0;
    }
    arm(Clock::current()->monotonicSeconds() + seconds);
}

double Timer::interval() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->interval;
}

bool Timer::repeats() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->repeats;
}

void Timer::fire() {
    std::shared_ptr<Callback> callback;
    std::pair<std::shared_ptr<RunLoop>, std::uint64_t> pending;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->invalidated || state_->spent) {
            return;
        }
        callback = state_->callback;
        if (!state_->repeats) {
            state_->spent = true;
            ++state_->generation;
            pending = state_->takePendingLocked();
        }
    }
    cancelPending(pending);
    // Keeps the timer alive through the callback even if the pending item was its last owner.
    auto self = weak_from_this().lock();
    if (callback && *callback) {
        (*callback)(*this);
    }
}

void Timer::arm(double deadline) {
    // Only a shared-owned timer can be held by the run loop.
    auto self = weak_from_this().lock();
    if (!self) {
        return;
    }
    auto loop = RunLoop::main();
    std::uint64_t generation = 0;
    std::pair<std::shared_ptr<RunLoop>, std::uint64_t> previous;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->invalidated) {
            return;
        }
        state_->spent = false;
        generation = ++state_->generation;
        state_->deadline = deadline;
        previous = state_->takePendingLocked();
    }
    cancelPending(previous);

    auto token = loop->postAtCancellable(deadline, [self, generation] {
        std::shared_ptr<Callback> callback;
        bool rearm = false;
        double next = 0;
        {
            std::lock_guard<std::mutex> lock(self->state_->mutex);
            State& state = *self->state_;
            if (state.invalidated || state.generation != generation) {
                return;
            }
            state.loop.reset();
            state.token = 0;
            callback = state.callback;
            if (state.repeats) {
                // Next period on the original schedule; periods missed while the
                // loop was busy are skipped, not fired in a burst.
                next = state.deadline + state.interval;
                double now = Clock::current()->monotonicSeconds();
                if (next <= now) {
                    next += state.interval * (std::floor((now - next) / state.interval) + 1);
                }
                rearm = true;
            } else {
                state.spent = true;
            }
        }
        // Re-armed before the callback, so invalidate() or setFireIn() inside it win.
        if (rearm) {
            self->arm(next);
        }
        if (callback && *callback) {
            (*callback)(*self);
        }
    });

    // If the timer was invalidated or re-armed meanwhile, the item's generation
    // check makes it inert and it is not recorded.
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->generation == generation && !state_->invalidated) {
        state_->loop = loop;
        state_->token = token;
    }
}

} // namespace platform
