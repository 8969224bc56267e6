#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct Notification;

// Delivers named notifications to the observers of that name, synchronously on
// the posting thread, in the order the observers were added.
class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;
    using Token = std::uint64_t;

    static std::shared_ptr<NotificationCenter> defaultCenter();

    // An empty name observes every notification.
    Token addObserver(std::string name, Observer observer);
    // An observer removed while a post is under way gets no further call from it.
    void removeObserver(Token token);
    void post(const Notification& notification);

private:
    struct Entry {
        Token token;
        std::string name;
        std::shared_ptr<Observer> observer;
    };
    bool isRegistered(Token token) const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
};

} // namespace platform
