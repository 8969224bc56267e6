#pragma once

#include <functional>
#include <memory>

namespace platform {

class DispatchQueue;

// enter()/leave() pairs; notify() runs its work on `queue` once the count is
// back to zero (at once, asynchronously, when it is zero already). Several
// notify blocks may be registered; each runs once. leave() without enter() is
// ignored (the phone would trap). Copies share one group.
class DispatchGroup {
public:
    DispatchGroup();
    void enter();
    void leave();
    void notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> work);
    int count() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform
