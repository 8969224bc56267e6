#include "KZQLocationSDK/Collection/KZQUserActivitiesDataCollector.hpp"

#include "KZQLocationSDK/Collection/Monitors/KZQAudioMonitor.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQCallsMonitor.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQUserActivitiesData.hpp"
#include "Platform/System/Battery.hpp"

namespace kzq {

std::shared_ptr<KZQAudioMonitor> KZQUserActivitiesDataCollector::audioMonitor() const {
    std::lock_guard lock(monitorsMutex_);
    return audioMonitor_ ? audioMonitor_ : KZQAudioMonitor::sharedInstance();
}

std::shared_ptr<KZQCallsMonitor> KZQUserActivitiesDataCollector::callsMonitor() const {
    std::lock_guard lock(monitorsMutex_);
    return callsMonitor_ ? callsMonitor_ : KZQCallsMonitor::sharedInstance();
}

void KZQUserActivitiesDataCollector::setAudioMonitor(std::shared_ptr<KZQAudioMonitor> monitor) {
    bool monitoring = false;
    {
        std::lock_guard lock(monitorsMutex_);
        audioMonitor_ = std::move(monitor);
        monitoring = monitoring_;
    }
    if (monitoring) {
        audioMonitor()->startMonitoring();
    }
}

void KZQUserActivitiesDataCollector::setCallsMonitor(std::shared_ptr<KZQCallsMonitor> monitor) {
    bool monitoring = false;
    {
        std::lock_guard lock(monitorsMutex_);
        callsMonitor_ = std::move(monitor);
        monitoring = monitoring_;
    }
    if (monitoring) {
        callsMonitor()->startMonitoring();
    }
}

void KZQUserActivitiesDataCollector::startMonitoring() {
    {
        std::lock_guard lock(monitorsMutex_);
        monitoring_ = true;
    }
    audioMonitor()->startMonitoring();
    callsMonitor()->startMonitoring();
}

void KZQUserActivitiesDataCollector::stopMonitoring() {
    {
        std::lock_guard lock(monitorsMutex_);
        monitoring_ = false;
    }
    audioMonitor()->stopMonitoring();
    callsMonitor()->stopMonitoring();
}

void KZQUserActivitiesDataCollector::collectSpecificDataTypeWithCompletion(DataCompletion completion) {
    auto data = std::make_shared<KZQUserActivitiesData>();
    auto battery = platform::Battery::shared();
    battery->setMonitoringEnabled(true);
    const float level = battery->level();
    battery->setMonitoringEnabled(false);
    data->batteryPercent = std::to_string(static_cast<int>(level * 100.0f));

    const auto usage = audioMonitor()->takeUsage();
    const auto calls = callsMonitor()->takeCounters();
    data->audioUseDuration = std::to_string(static_cast<int>(usage.audioUseDuration));
    data->audioUseCount = std::to_string(usage.audioUseCount);
    data->callReceived = std::to_string(calls.callReceived);
    data->callOut = std::to_string(calls.callOut);
    if (completion) {
        completion(data);
    }
}

} // namespace kzq
