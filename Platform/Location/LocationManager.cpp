/*
 * Forwards queries to a provider and relays its callbacks to a delegate. Callbacks hop to the main
 * queue and hold the manager weakly, so one that outlives it does nothing. State can change during
 * that hop, which is why locationsArrived() checks it again. mutex_ guards the delegate and the
 * update token, while provider_ is const and read without it.
 */
#include "Platform/Location/LocationManager.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

std::shared_ptr<LocationManager> LocationManager::make(std::shared_ptr<LocationProvider> provider) {
    auto manager = std::make_shared<LocationManager>(Passkey{}, provider ? provider : LocationProvider::shared());
    // Registration happens here and not in the constructor because no weak_ptr to the manager
    // exists until make_shared has returned.
    std::weak_ptr<LocationManager> weak = manager;
    manager->authorizationToken_ = manager->provider_->addAuthorizationListener([weak](AuthorizationStatus status) {
        DispatchQueue::main()->async([weak, status] {
            if (auto self = weak.lock()) {
                self->authorizationChanged(status);
            }
        });
    });
    return manager;
}

LocationManager::LocationManager(Passkey, std::shared_ptr<LocationProvider> provider)
    : provider_(std::move(provider)) {}

LocationManager::~LocationManager() {
    if (updates_) {
        provider_->stopUpdates(*updates_);
    }
    provider_->removeAuthorizationListener(authorizationToken_);
}

bool LocationManager::locationServicesEnabled() const {
    return provider_->locationServicesEnabled();
}

AuthorizationStatus LocationManager::authorizationStatus() const {
    return provider_->authorizationStatus();
}

void LocationManager::requestWhenInUseAuthorization() {
    provider_->requestWhenInUseAuthorization();
}

bool LocationManager::mayLocate() const {
    return provider_->locationServicesEnabled() && isAuthorized(provider_->authorizationStatus());
}

std::optional<Location> LocationManager::location() const {
    return mayLocate() ? provider_->lastLocation() : std::nullopt;
}

void LocationManager::setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

std::shared_ptr<LocationManagerDelegate> LocationManager::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void LocationManager::startUpdatingLocation() {
    // The provider may call the listener before startUpdates() returns, as SystemLocationProvider
    // does, with mutex_ still held. The listener therefore only queues work; handling the fix in
    // place would deadlock in isUpdatingLocation(). A handler already running on another thread
    // waits there until updates_ is set, so the first fix is not dropped.
    std::lock_guard lock(mutex_);
    if (updates_) {
        return;
    }
    std::weak_ptr<LocationManager> weak = weak_from_this();
    updates_ = provider_->startUpdates([weak](const std::vector<Location>& locations) {
        DispatchQueue::main()->async([weak, locations] {
            if (auto self = weak.lock()) {
                self->locationsArrived(locations);
            }
        });
    });
}

void LocationManager::stopUpdatingLocation() {
    std::optional<LocationProvider::Token> token;
    {
        std::lock_guard lock(mutex_);
        // Taking and clearing the token under one lock means that of two concurrent stops only one
        // passes it to the provider.
        token = updates_;
        updates_.reset();
    }
    if (token) {
        provider_->stopUpdates(*token);
    }
}

bool LocationManager::isUpdatingLocation() const {
    std::lock_guard lock(mutex_);
    return updates_.has_value();
}

void LocationManager::locationsArrived(const std::vector<Location>& locations) {
    // A batch queued before a stop or a loss of permission can still arrive here afterwards, and
    // is dropped.
    if (!isUpdatingLocation() || !mayLocate() || locations.empty()) {
        return;
    }
    if (auto target = delegate()) {
        target->locationManagerDidUpdateLocations(locations);
    }
}

void LocationManager::authorizationChanged(AuthorizationStatus status) {
    if (auto target = delegate()) {
        target->locationManagerDidChangeAuthorization(status);
    }
}

} // namespace platform
