#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Work items ordered by deadline, equal deadlines in insertion order.
// Not thread-safe: owners guard it with their own mutex.
class DeadlineQueue {
public:
    using Work = std::function<void()>;

    // Returns the item's token (never 0) for remove().
    std::uint64_t push(double deadline, Work work);
    // Removes the item with that token, if still queued; returns it (empty when not found).
    Work remove(std::uint64_t token);
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    std::optional<double> nextDeadline() const;
    // Removes and returns the first item whose deadline is <= limit (empty when none).
    // `deadline` receives the item's deadline.
    Work popUpTo(double limit, double* deadline = nullptr);
    // Removes every item (callers destroy them outside their lock).
    std::vector<Work> takeAll();

private:
    std::map<std::pair<double, std::uint64_t>, Work> items_;
    std::uint64_t nextSequence_ = 1;
};

} // namespace platform
