#include "KZQLocationSDK/Collection/Monitors/KZQAudioMonitor.hpp"

#include <algorithm>
#include <chrono>

#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/System/ApplicationState.hpp"
#include "Platform/System/AudioSession.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

namespace kzq {
namespace {

bool hasWiredHeadphones(const std::vector<std::string>& outputs) {
    return std::find(outputs.begin(), outputs.end(), platform::AudioSession::kPortHeadphones) != outputs.end();
}

} // namespace

std::shared_ptr<KZQAudioMonitor> KZQAudioMonitor::sharedInstance() {
    // Never destroyed: its destructor would reach the notification centre
    // at exit.
    static const auto* monitor = new std::shared_ptr<KZQAudioMonitor>(make());
    return *monitor;
}

std::shared_ptr<KZQAudioMonitor> KZQAudioMonitor::make(std::shared_ptr<platform::UserDefaults> userDefaults,
                                                       std::shared_ptr<platform::AudioSession> audioSession) {
    return std::make_shared<KZQAudioMonitor>(
        Passkey{}, userDefaults ? std::move(userDefaults) : platform::UserDefaults::standard(),
        audioSession ? std::move(audioSession) : platform::AudioSession::shared());
}

KZQAudioMonitor::KZQAudioMonitor(Passkey, std::shared_ptr<platform::UserDefaults> userDefaults,
                                 std::shared_ptr<platform::AudioSession> audioSession)
    : userDefaults_(std::move(userDefaults)), audioSession_(std::move(audioSession)) {}

KZQAudioMonitor::~KZQAudioMonitor() {
    auto center = platform::NotificationCenter::defaultCenter();
    for (auto token : observers_) {
        center->removeObserver(token);
    }
}

void KZQAudioMonitor::startMonitoring() {
    std::lock_guard lock(mutex_);
    if (monitoring_) {
        return;
    }
    monitoring_ = true;
    auto center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<KZQAudioMonitor> weak = weak_from_this();
    observers_.push_back(center->addObserver(platform::ApplicationState::kWillEnterForegroundNotification,
                                             [weak](const platform::Notification&) {
                                                 if (auto self = weak.lock()) self->applicationWillEnterForegroundHandler();
                                             }));
    observers_.push_back(center->addObserver(platform::ApplicationState::kDidEnterBackgroundNotification,
                                             [weak](const platform::Notification&) {
                                                 if (auto self = weak.lock()) self->applicationDidEnterBackgroundHandler();
                                             }));
    observers_.push_back(center->addObserver(platform::AudioSession::kRouteChangeNotification,
                                             [weak](const platform::Notification& notification) {
                                                 if (auto self = weak.lock()) self->audioSessionRouteChangeHandler(notification);
                                             }));
}

void KZQAudioMonitor::stopMonitoring() {
    std::vector<std::uint64_t> observers;
    {
        std::lock_guard lock(mutex_);
        monitoring_ = false;
        observers.swap(observers_);
        lastAudioUseStart_.reset();
        userDefaults_->removeObject(kAudioUseCountKey);
        userDefaults_->removeObject(kSavedAudioUseDurationKey);
    }
    auto center = platform::NotificationCenter::defaultCenter();
    for (auto token : observers) {
        center->removeObserver(token);
    }
}

bool KZQAudioMonitor::monitoring() const {
    std::lock_guard lock(mutex_);
    return monitoring_;
}

bool KZQAudioMonitor::headphonesConnected() const {
    return hasWiredHeadphones(audioSession_->currentRouteOutputs());
}

std::optional<platform::TimePoint> KZQAudioMonitor::lastAudioUseStart() const {
    std::lock_guard lock(mutex_);
    return lastAudioUseStart_;
}

std::uint64_t KZQAudioMonitor::audioUseCount() const {
    std::lock_guard lock(mutex_);
    return countLocked();
}

double KZQAudioMonitor::savedAudioUseDuration() const {
    std::lock_guard lock(mutex_);
    return savedLocked();
}

double KZQAudioMonitor::pendingAudioUseDuration() const {
    std::lock_guard lock(mutex_);
    return pendingLocked();
}

double KZQAudioMonitor::audioUseDuration() const {
    std::lock_guard lock(mutex_);
    return savedLocked() + pendingLocked();
}

void KZQAudioMonitor::startAudioUse(const std::string& reason) {
    std::lock_guard lock(mutex_);
    startUseLocked(reason);
}

void KZQAudioMonitor::stopAudioUse(const std::string& reason) {
    std::lock_guard lock(mutex_);
    stopUseLocked(reason);
}

void KZQAudioMonitor::resetCounters() {
    std::lock_guard lock(mutex_);
    resetLocked();
}

KZQAudioMonitor::Usage KZQAudioMonitor::takeUsage() {
    std::lock_guard lock(mutex_);
    Usage usage{countLocked(), savedLocked() + pendingLocked()};
    resetLocked();
    return usage;
}

void KZQAudioMonitor::applicationWillEnterForegroundHandler() {
    if (headphonesConnected()) {
        startAudioUse("enter foreground");
    }
}

void KZQAudioMonitor::applicationDidEnterBackgroundHandler() {
    stopAudioUse("enter background");
}

void KZQAudioMonitor::audioSessionRouteChangeHandler(const platform::Notification& notification) {
    const auto& info = notification.userInfo;
    auto reason = info.find("reason");
    if (reason == info.end() || !reason->is_number_integer() || reason->get<long long>() < 0) {
        return;
    }
    const auto why = static_cast<platform::AudioRouteChangeReason>(reason->get<long long>());
    if (why == platform::AudioRouteChangeReason::newDeviceAvailable) {
        if (headphonesConnected()) {
            KZQLLogD("AudioMonitor: headphones connected notification");
            startAudioUse("connected");
        }
    } else if (why == platform::AudioRouteChangeReason::oldDeviceUnavailable) {
        auto previous = info.find("previousRouteOutputs");
        if (previous != info.end() && previous->is_array() &&
            hasWiredHeadphones(previous->get<std::vector<std::string>>())) {
            KZQLLogD("AudioMonitor: headphones disconnected notification");
            stopAudioUse("disconnected");
        }
    }
}

void KZQAudioMonitor::startUseLocked(const std::string& reason) {
    if (lastAudioUseStart_) {
        KZQLLogW("AudioMonitor: attempt to start audio use (" + reason + "), when it's already counting. Ignoring.");
        return;
    }
    setCountLocked(countLocked() + 1);
    lastAudioUseStart_ = platform::Clock::current()->now();
    KZQLLogD("AudioMonitor: start audio use (" + reason + ").");
}

void KZQAudioMonitor::stopUseLocked(const std::string& reason) {
    if (!lastAudioUseStart_) {
        return;
    }
    const double total = savedLocked() + pendingLocked();
    userDefaults_->setDouble(kSavedAudioUseDurationKey, total);
    lastAudioUseStart_.reset();
    KZQLLogD("AudioMonitor: stop adudio use (" + reason + "). Total: " + KZQFormat::number(total));
}

void KZQAudioMonitor::resetLocked() {
    stopUseLocked("reset");
    userDefaults_->setDouble(kSavedAudioUseDurationKey, 0);
    if (headphonesConnected()) {
        startUseLocked("reset");
    }
    setCountLocked(0);
}

std::uint64_t KZQAudioMonitor::countLocked() const {
    auto value = userDefaults_->integerForKey(kAudioUseCountKey);
    return value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

void KZQAudioMonitor::setCountLocked(std::uint64_t count) {
    userDefaults_->setInteger(kAudioUseCountKey, static_cast<std::int64_t>(count));
    KZQLLogD("AudioMonitor: audioUseCount = " + std::to_string(count));
}

double KZQAudioMonitor::savedLocked() const {
    return userDefaults_->doubleForKey(kSavedAudioUseDurationKey);
}

double KZQAudioMonitor::pendingLocked() const {
    if (!lastAudioUseStart_) {
        return 0;
    }
    return std::chrono::duration<double>(platform::Clock::current()->now() - *lastAudioUseStart_).count();
}

} // namespace kzq
