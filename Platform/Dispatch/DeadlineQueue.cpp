/*
 * Keeps work in a map keyed by deadline and token, so the first entry is the earliest and equal
 * deadlines come out in push order. Taking due work reads the front, while remove() has to scan
 * because the token is only the second half of the key.
 */
#include "Platform/Dispatch/DeadlineQueue.hpp"

#include <cmath>

namespace platform {

std::uint64_t DeadlineQueue::push(double deadline, Work work) {
    if (std::isnan(deadline)) {
        deadline = -HUGE_VAL;  // a NaN key would break the ordering; run it as soon as possible
    }
    std::uint64_t token = nextSequence_++;
    items_.emplace(std::make_pair(deadline, token), std::move(work));
    return token;
}

DeadlineQueue::Work DeadlineQueue::remove(std::uint64_t token) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->first.second == token) {
            Work work = std::move(it->second);
            items_.erase(it);
            return work;
        }
    }
    return {};
}

std::optional<double> DeadlineQueue::nextDeadline() const {
    if (items_.empty()) {
        return std::nullopt;
    }
    return items_.begin()->first.first;
}

DeadlineQueue::Work DeadlineQueue::popUpTo(double limit, double* deadline) {
    auto it = items_.begin();
    // The limit is inclusive: with deadlines 1.0 and 2.0, popUpTo(1.0) takes the first and leaves
    // the second. When nothing is due, `deadline` is not written.
    if (it == items_.end() || it->first.first > limit) {
        return {};
    }
    if (deadline != nullptr) {
        *deadline = it->first.first;
    }
    Work work = std::move(it->second);
    items_.erase(it);
    return work;
}

std::vector<DeadlineQueue::Work> DeadlineQueue::takeAll() {
    std::vector<Work> all;
    all.reserve(items_.size());
    for (auto& entry : items_) {
        all.push_back(std::move(entry.second));
    }
    items_.clear();
    return all;
}

} // namespace platform
