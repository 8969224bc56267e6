/*
 * Counts entered work and releases the waiting notifications when the count returns to zero. Count
 * and waiters share one mutex, so a notify() that races with the last leave() is either stored
 * before the swap or dispatched directly, and is not lost. Queues receive the work only after the
 * lock is released.
 */
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

struct DispatchGroup::State {
    mutable std::mutex mutex;
    int count = 0;
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> waiters;
};

DispatchGroup::DispatchGroup() : state_(std::make_shared<State>()) {}

void DispatchGroup::enter() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    ++state_->count;
}

void DispatchGroup::leave() {
    decltype(State::waiters) ready;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->count == 0) {
            return;  // unbalanced leave
        }
        if (--state_->count == 0) {
            // The swap also empties the stored list, so a group that is entered again does not
            // repeat old notifications.
            ready.swap(state_->waiters);
        }
    }
    for (auto& [queue, work] : ready) {
        queue->async(std::move(work));
    }
}

void DispatchGroup::notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> work) {
    if (!queue) {
        queue = DispatchQueue::main();
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->count > 0) {
            state_->waiters.emplace_back(std::move(queue), std::move(work));
            return;
        }
    }
    queue->async(std::move(work));
}

int DispatchGroup::count() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->count;
}

} // namespace platform
