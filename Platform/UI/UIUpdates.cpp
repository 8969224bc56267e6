/*
 * Collapses a burst of changes into one observer call: the first change queues a main-queue task,
 * later ones see it scheduled, and an earlier flush leaves that task nothing to do.
 */
#include "Platform/UI/UIUpdates.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <memory>

namespace platform {

namespace {
struct State {
    std::uint64_t revision = 0;
    std::uint64_t changes = 0;
    bool pending = false;
    bool scheduled = false;
    std::shared_ptr<UIUpdates::Observer> observer;
};

State& state() {
    // Allocated once and left undestroyed, so it stays usable during static destruction.
    static State* s = new State;
    return *s;
}
} // namespace

void UIUpdates::noteChange() {
    State& s = state();
    ++s.changes;
    s.pending = true;
    if (!s.observer || s.scheduled) {
        return;
    }
    s.scheduled = true;
    DispatchQueue::main()->async([] {
        state().scheduled = false;
        flush();
    });
}

std::uint64_t UIUpdates::changeCount() { return state().changes; }

std::uint64_t UIUpdates::nextRevision() { return ++state().revision; }

void UIUpdates::setObserver(Observer observer) {
    State& s = state();
    s.observer = observer ? std::make_shared<Observer>(std::move(observer)) : nullptr;
}

void UIUpdates::flush() {
    State& s = state();
    if (!s.pending || !s.observer) {
        return;
    }
    // Cleared before the call, so a change noted inside the observer stays pending for another
    // run.
    s.pending = false;
    auto observer = s.observer;  // the observer may replace itself
    (*observer)();
}

} // namespace platform
