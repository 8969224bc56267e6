/*
 * Holds scripted location state behind one mutex and passes changes on to two observer lists. A
 * test sets the state through the setters and deliver(), while the code under test reads it
 * through the LocationProvider interface. Listeners run after mutex_ is released, so one may call
 * back into the provider without deadlocking.
 */
#include "Platform/Location/FakeLocationProvider.hpp"


namespace platform {

bool FakeLocationProvider::locationServicesEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

AuthorizationStatus FakeLocationProvider::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void FakeLocationProvider::requestWhenInUseAuthorization() {
    // The answer is copied out first because setAuthorizationStatus() takes the same non-recursive
    // mutex; calling it inside the block would deadlock.
    std::optional<AuthorizationStatus> answer;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        answer = answer_;
    }
    // The scripted answer is not used up: a second request applies it again, and then tells nobody
    // if the status already matches.
    if (answer) {
        setAuthorizationStatus(*answer);
    }
}

std::optional<Location> FakeLocationProvider::lastLocation() const {
    std::lock_guard lock(mutex_);
    return last_;
}

LocationProvider::Token FakeLocationProvider::startUpdates(UpdateListener listener) {
    {
        std::lock_guard lock(mutex_);
        ++starts_;
    }
    return updates_.add(std::move(listener));
}

void FakeLocationProvider::stopUpdates(Token token) {
    updates_.remove(token);
}

LocationProvider::Token FakeLocationProvider::addAuthorizationListener(AuthorizationListener listener) {
    return authorization_.add(std::move(listener));
}

void FakeLocationProvider::removeAuthorizationListener(Token token) {
    authorization_.remove(token);
}

void FakeLocationProvider::setLocationServicesEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void FakeLocationProvider::setAuthorizationStatus(AuthorizationStatus status) {
    {
        std::lock_guard lock(mutex_);
        if (status_ == status) {
            return;
        }
        status_ = status;
    }
    for (const auto& listener : authorization_.snapshot()) {
        (*listener)(status);
    }
}

void FakeLocationProvider::setAuthorizationAnswer(std::optional<AuthorizationStatus> answer) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
}

int FakeLocationProvider::authorizationRequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeLocationProvider::setLastLocation(std::optional<Location> location) {
    std::lock_guard lock(mutex_);
    last_ = location;
}

bool FakeLocationProvider::deliver(const std::vector<Location>& locations) {
    {
        std::lock_guard lock(mutex_);
        // An empty batch keeps the earlier fix, since back() on an empty vector is undefined, but
        // the listeners are still called with it.
        if (!locations.empty()) {
            last_ = locations.back();
        }
    }
    // The result comes from this same snapshot, so a listener that stops itself while being called
    // still counts as having listened.
    auto listeners = updates_.snapshot();
    for (const auto& listener : listeners) {
        (*listener)(locations);
    }
    return !listeners.empty();
}

std::size_t FakeLocationProvider::updatingCount() const {
    return updates_.size();
}

int FakeLocationProvider::startCount() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

} // namespace platform
