#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Callbacks registered under tokens. snapshot() hands out the callbacks held
// now, to be called outside the lock; only the list holds a callback strongly,
// so one removed while a snapshot is being called is still called once, and
// weakSnapshot() lets a caller that defers the calls skip removed ones.
// Thread-safe.
template <typename Callback>
class ObserverList {
public:
    using Token = std::uint64_t;

    Token add(Callback callback) {
        std::lock_guard lock(mutex_);
        Token token = nextToken_++;
        entries_[token] = std::make_shared<Callback>(std::move(callback));
        return token;
    }

    void remove(Token token) {
        std::shared_ptr<Callback> released;
        std::lock_guard lock(mutex_);
        if (auto it = entries_.find(token); it != entries_.end()) {
            released = std::move(it->second);
            entries_.erase(it);
        }
    }

    std::vector<std::shared_ptr<Callback>> snapshot() const {
        std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<Callback>> callbacks;
        for (const auto& [token, callback] : entries_) {
            callbacks.push_back(callback);
        }
        return callbacks;
    }

    std::vector<std::weak_ptr<Callback>> weakSnapshot() const {
        std::lock_guard lock(mutex_);
        std::vector<std::weak_ptr<Callback>> callbacks;
        for (const auto& [token, callback] : entries_) {
            callbacks.push_back(callback);
        }
        return callbacks;
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

private:
    mutable std::mutex mutex_;
    Token nextToken_ = 1;
    std::map<Token, std::shared_ptr<Callback>> entries_;
};

} // namespace platform
