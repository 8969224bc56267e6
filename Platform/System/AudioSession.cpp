/*
 * Holds the current route under a mutex and announces each change, with the route it replaced, on
 * the default notification centre.
 */
#include "Platform/System/AudioSession.hpp"

#include "Platform/System/SharedService.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

#include <utility>

namespace platform {

std::vector<std::string> AudioSession::currentRouteOutputs() const {
    std::lock_guard lock(mutex_);
    return outputs_;
}

void AudioSession::changeRoute(std::vector<std::string> outputs, AudioRouteChangeReason reason) {
    std::vector<std::string> previous;
    {
        std::lock_guard lock(mutex_);
        // Old and new route are swapped under one lock, so each of two concurrent changes reports
        // the route it really replaced.
        previous = std::exchange(outputs_, std::move(outputs));
    }
    // Posted with the mutex released, because an observer on this thread may call
    // currentRouteOutputs(), which locks it again.
    NotificationCenter::defaultCenter()->post(
        Notification{kRouteChangeNotification,
                     {{"reason", static_cast<unsigned>(reason)}, {"previousRouteOutputs", previous}}});
}

std::shared_ptr<AudioSession> AudioSession::shared() {
    return SharedService<AudioSession>::get([] { return std::make_shared<AudioSession>(); });
}

void AudioSession::setShared(std::shared_ptr<AudioSession> session) {
    SharedService<AudioSession>::set(std::move(session));
}

} // namespace platform
