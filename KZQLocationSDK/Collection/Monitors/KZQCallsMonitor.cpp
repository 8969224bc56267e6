#include "KZQLocationSDK/Collection/Monitors/KZQCallsMonitor.hpp"

#include <utility>

#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/System/CallCenter.hpp"
#include "Platform/System/UserDefaults.hpp"

namespace kzq {

std::shared_ptr<KZQCallsMonitor> KZQCallsMonitor::sharedInstance() {
    static const auto* monitor = new std::shared_ptr<KZQCallsMonitor>(make());  // never destroyed
    return *monitor;
}

std::shared_ptr<KZQCallsMonitor> KZQCallsMonitor::make(std::shared_ptr<platform::UserDefaults> userDefaults,
                                                       std::shared_ptr<platform::CallCenter> callCenter) {
    return std::make_shared<KZQCallsMonitor>(
        Passkey{}, userDefaults ? std::move(userDefaults) : platform::UserDefaults::standard(),
        callCenter ? std::move(callCenter) : platform::CallCenter::shared());
}

KZQCallsMonitor::KZQCallsMonitor(Passkey, std::shared_ptr<platform::UserDefaults> userDefaults,
                                 std::shared_ptr<platform::CallCenter> callCenter)
    : userDefaults_(std::move(userDefaults)), callCenter_(std::move(callCenter)) {}

KZQCallsMonitor::~KZQCallsMonitor() {
    if (observer_) {
        callCenter_->removeObserver(*observer_);
    }
}

void KZQCallsMonitor::startMonitoring() {
    KZQLLogD("CallsMonitor: using iOS 10+ API.");
    std::weak_ptr<KZQCallsMonitor> weak = weak_from_this();
    auto token = callCenter_->addObserver([weak](const platform::Call& call) {
        if (auto self = weak.lock()) {
            self->callChanged(call);
        }
    });
    std::optional<std::uint64_t> previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(observer_, token);
    }
    if (previous) {
        callCenter_->removeObserver(*previous);
    }
}

void KZQCallsMonitor::stopMonitoring() {
    std::optional<std::uint64_t> previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(observer_, std::nullopt);
        userDefaults_->removeObject(kCallReceivedKey);
        userDefaults_->removeObject(kCallOutKey);
    }
    if (previous) {
        callCenter_->removeObserver(*previous);
    }
}

bool KZQCallsMonitor::isMonitoring() const {
    std::lock_guard lock(mutex_);
    return observer_.has_value();
}

void KZQCallsMonitor::callChanged(const platform::Call& call) {
    if (call.hasConnected || call.hasEnded || call.onHold) {
        return;
    }
    if (call.outgoing) {
        handleOutgoingCall();
    } else {
        handleIncomingCall();
    }
}

void KZQCallsMonitor::handleIncomingCall() {
    count(kCallReceivedKey, "incoming");
}

void KZQCallsMonitor::handleOutgoingCall() {
    count(kCallOutKey, "outgoing");
}

void KZQCallsMonitor::count(const char* key, const char* direction) {
    std::uint64_t total = 0;
    {
        std::lock_guard lock(mutex_);
        total = read(key) + 1;
        write(key, total);
    }
    KZQLLog(std::string("CallsMonitor: ") + direction + " (total: " + std::to_string(total) + ")");
}

std::uint64_t KZQCallsMonitor::callReceived() const {
    std::lock_guard lock(mutex_);
    return read(kCallReceivedKey);
}

std::uint64_t KZQCallsMonitor::callOut() const {
    std::lock_guard lock(mutex_);
    return read(kCallOutKey);
}

void KZQCallsMonitor::resetCounters() {
    std::lock_guard lock(mutex_);
    write(kCallReceivedKey, 0);
    write(kCallOutKey, 0);
}

KZQCallsMonitor::Counts KZQCallsMonitor::takeCounters() {
    std::lock_guard lock(mutex_);
    Counts counts{read(kCallReceivedKey), read(kCallOutKey)};
    write(kCallReceivedKey, 0);
    write(kCallOutKey, 0);
    return counts;
}

std::uint64_t KZQCallsMonitor::read(const char* key) const {
    auto value = userDefaults_->integerForKey(key);
    return value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

void KZQCallsMonitor::write(const char* key, std::uint64_t value) {
    userDefaults_->setInteger(key, static_cast<std::int64_t>(value));
}

} // namespace kzq
