#include "KZQLocationSDK/Support/KZQScheduler.hpp"

#include <chrono>

#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/System/UserDefaults.hpp"

namespace kzq {

std::shared_ptr<KZQScheduler> KZQScheduler::make(std::string name, double interval, Handler handler,
                                                 std::shared_ptr<platform::UserDefaults> userDefaults) {
    return std::make_shared<KZQScheduler>(Passkey{}, std::move(name), interval, std::move(handler),
                                          userDefaults ? std::move(userDefaults) : platform::UserDefaults::standard());
}

KZQScheduler::KZQScheduler(Passkey, std::string name, double interval, Handler handler,
                           std::shared_ptr<platform::UserDefaults> userDefaults)
    : name_(std::move(name)), handler_(std::move(handler)), userDefaults_(std::move(userDefaults)),
      interval_(interval) {}

KZQScheduler::~KZQScheduler() {
    if (timer_) {
        timer_->invalidate();
    }
}

double KZQScheduler::interval() const {
    std::lock_guard lock(mutex_);
    return interval_;
}

void KZQScheduler::setInterval(double seconds) {
    std::lock_guard lock(mutex_);
    interval_ = seconds;
    if (timer_) {
        KZQLLogD("Scheduler " + name_ + ": change interval to " + KZQFormat::fixed(seconds, 1));
        dropTimerLocked();
        startLocked();
    }
}

void KZQScheduler::start() {
    std::lock_guard lock(mutex_);
    startLocked();
}

void KZQScheduler::startLocked() {
    if (timer_) {
        KZQLLogW("Scheduler " + name_ + ": already started.");
        return;
    }
    if (!(interval_ >= kDisabledBelow)) {
        KZQLLog("Scheduler " + name_ + ": the interval is below the threshold. The scheduler is disabled.");
        return;
    }
    KZQLLogD("Scheduler " + name_ + ": start with interval: " + KZQFormat::fixed(interval_, 1));
    auto last = lastIntervalStartDate();
    if (!last) {
        setupRepeatingTimerLocked();
        return;
    }
    const double since = std::chrono::duration<double>(platform::Clock::current()->now() - *last).count();
    const double remaining = interval_ - since;
    if (remaining < 0) {
        fireLocked();
        return;
    }
    KZQLLogD("Scheduler " + name_ + ": setting up a non-repeating timer for " + KZQFormat::fixed(remaining, 1) +
             " seconds.");
    std::weak_ptr<KZQScheduler> weak = weak_from_this();
    timer_ = platform::Timer::scheduled(remaining, false, [weak](platform::Timer&) {
        if (auto self = weak.lock()) {
            self->timerHandler(true);
        }
    });
}

void KZQScheduler::timerHandler(bool oneShot) {
    std::lock_guard lock(mutex_);
    if (oneShot) {
        dropTimerLocked();
    }
    fireLocked();
}

void KZQScheduler::fireEvent() {
    std::lock_guard lock(mutex_);
    fireLocked();
}

void KZQScheduler::fireLocked() {
    KZQLLogD("Scheduler " + name_ + ": fire");
    setLastIntervalStartDate(platform::Clock::current()->now());
    if (handler_) {
        platform::DispatchQueue::global(platform::QualityOfService::background)->async(handler_);
    }
    if (!timer_) {
        setupRepeatingTimerLocked();
    }
}

void KZQScheduler::setupRepeatingTimerLocked() {
    KZQLLogD("Scheduler " + name_ + ": setting up a repeating timer.");
    std::weak_ptr<KZQScheduler> weak = weak_from_this();
    timer_ = platform::Timer::scheduled(interval_, true, [weak](platform::Timer&) {
        if (auto self = weak.lock()) {
            self->timerHandler(false);
        }
    });
    setLastIntervalStartDate(platform::Clock::current()->now());
}

void KZQScheduler::dropTimerLocked() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

void KZQScheduler::stop() {
    std::lock_guard lock(mutex_);
    dropTimerLocked();
}

void KZQScheduler::resetTimer() {
    std::lock_guard lock(mutex_);
    dropTimerLocked();
}

void KZQScheduler::reset() {
    KZQLLogD("Scheduler " + name_ + ": reset.");
    setLastIntervalStartDate(std::nullopt);
}

bool KZQScheduler::isRunning() const {
    std::lock_guard lock(mutex_);
    return timer_ != nullptr;
}

std::optional<platform::TimePoint> KZQScheduler::nextEventDate() const {
    std::lock_guard lock(mutex_);
    if (!timer_) {
        return std::nullopt;
    }
    auto last = lastIntervalStartDate();
    if (!last) {
        return std::nullopt;
    }
    return *last + std::chrono::duration_cast<platform::TimePoint::duration>(std::chrono::duration<double>(interval_));
}

std::string KZQScheduler::lastIntervalStartDateKey() const {
    return "KZQScheduler-" + name_ + "-lastFireDate";
}

std::optional<platform::TimePoint> KZQScheduler::lastIntervalStartDate() const {
    const auto key = lastIntervalStartDateKey();
    auto date = userDefaults_->dateForKey(key);
    if (date && *date > platform::Clock::current()->now()) {
        userDefaults_->removeObject(key);
        return std::nullopt;
    }
    return date;
}

void KZQScheduler::setLastIntervalStartDate(std::optional<platform::TimePoint> date) {
    if (date) {
        userDefaults_->setDate(lastIntervalStartDateKey(), *date);
    } else {
        userDefaults_->removeObject(lastIntervalStartDateKey());
    }
}

} // namespace kzq
