/*
 * Holds callbacks that run once when an interest ends, and a per-thread pointer to the interest
 * current there. end() and whenEnded() both decide under one mutex, so a callback is either taken
 * by end() or run at once by whenEnded(), never lost between the two. Callbacks run with the mutex
 * free, so they may call back into the interest.
 */
#include "Platform/Dispatch/Interest.hpp"

#include <utility>

namespace platform {

namespace {

std::shared_ptr<Interest>& currentOnThisThread() {
    thread_local std::shared_ptr<Interest> current;
    return current;
}

} // namespace

Interest::~Interest() { end(); }

std::shared_ptr<Interest> Interest::ended() {
    auto interest = std::make_shared<Interest>();
    interest->end();
    return interest;
}

void Interest::end() {
    std::map<Token, std::function<void()>> told;
    {
        std::lock_guard lock(mutex_);
        if (ended_) return;
        ended_ = true;
        // Emptying the map under the lock means a later forget() finds nothing: it cannot stop a
        // callback already taken here.
        told.swap(waiting_);
    }
    for (auto& [token, ended] : told) {
        if (ended) ended();
    }
}

bool Interest::hasEnded() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

Interest::Token Interest::whenEnded(std::function<void()> ended) {
    {
        std::lock_guard lock(mutex_);
        if (!ended_) {
            const Token token = ++next_;
            waiting_.emplace(token, std::move(ended));
            return token;
        }
    }
    if (ended) ended();
    return 0;
}

void Interest::forget(Token token) {
    std::function<void()> dropped;
    {
        std::lock_guard lock(mutex_);
        auto found = waiting_.find(token);
        if (found == waiting_.end()) return;
        dropped = std::move(found->second);
        waiting_.erase(found);
    }
    // What the closure held goes outside the lock.
}

std::shared_ptr<Interest> Interest::current() { return currentOnThisThread(); }

// Scopes on one thread must end in reverse order, since each puts back what it found.
Interest::Scope::Scope(std::shared_ptr<Interest> interest)
    : previous_(std::exchange(currentOnThisThread(), std::move(interest))) {}

Interest::Scope::~Scope() { currentOnThisThread() = std::move(previous_); }

} // namespace platform
