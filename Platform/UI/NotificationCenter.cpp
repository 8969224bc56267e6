/*
 * Registers observers under tokens and calls the matching ones on the thread that posts. The mutex
 * guards the list and the token counter, but is not held while an observer runs. A post therefore
 * works on a copy of the matching entries and looks each token up again just before its call.
 */
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

#include <algorithm>

namespace platform {

std::shared_ptr<NotificationCenter> NotificationCenter::defaultCenter() {
    // Never destroyed: objects that live to the end of the process (and their
    // observers' closures) may still reach it while the process exits.
    static const auto* center = new std::shared_ptr<NotificationCenter>(std::make_shared<NotificationCenter>());
    return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(std::string name, Observer observer) {
    std::lock_guard lock(mutex_);
    const Token token = nextToken_++;
    // The function sits behind a shared_ptr, so the copies post() makes share it and it outlives
    // its own removal during a call.
    entries_.push_back({token, std::move(name), std::make_shared<Observer>(std::move(observer))});
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; });
}

bool NotificationCenter::isRegistered(Token token) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [token](const Entry& entry) { return entry.token == token; });
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<Entry> matching;
    {
        // Held for the copying alone: std::mutex is not recursive, and an observer may itself add,
        // remove or post.
        std::lock_guard lock(mutex_);
        for (const auto& entry : entries_) {
            if (entry.name.empty() || entry.name == notification.name) {
                matching.push_back(entry);
            }
        }
    }
    for (const auto& entry : matching) {
        // If A and B match and A removes B, B is skipped here; an observer A adds is not in the
        // copy and waits for the next post.
        if (isRegistered(entry.token) && *entry.observer) {
            (*entry.observer)(notification);
        }
    }
}

} // namespace platform
