#include "VeltroCommon/Data/Connectivity/NetworkActivityIndicator.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

NetworkActivityIndicator& NetworkActivityIndicator::sharedIndicator() {
    static NetworkActivityIndicator indicator;
    return indicator;
}

void NetworkActivityIndicator::setVisible(bool visible) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        visible_ = visible;
        activitiesCount_ += visible ? 1 : -1;
        if (activitiesCount_ < 0) {
            activitiesCount_ = 0;
        }
    }
    platform::DispatchQueue::main()->asyncAfter(checkDelaySeconds, [] {
        VeltroCommon::shared()->displayActivityIndicator(sharedIndicator().activitiesCount() > 0);
    });
}

bool NetworkActivityIndicator::visible() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return visible_;
}

std::int64_t NetworkActivityIndicator::activitiesCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return activitiesCount_;
}

} // namespace veltro
