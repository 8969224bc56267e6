#include "KZQLocationSDK/KZQDataManager.hpp"

#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"
#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "KZQLocationSDK/Support/KZQSession.hpp"
#include "Platform/System/Battery.hpp"

namespace kzq {

std::shared_ptr<KZQDataManager> KZQDataManager::make(KZQDataType type,
                                                     std::shared_ptr<const KZQDataTypeConfiguration> configuration,
                                                     Parts parts) {
    auto manager = std::make_shared<KZQDataManager>(Passkey{}, type, std::move(parts));
    manager->setConfiguration(std::move(configuration));
    // The schedulers' handlers reach the manager weakly: it owns the
    // schedulers, so a strong hold would keep a manager whose framework object
    // is gone collecting and sending on timers that nothing can stop any more.
    std::weak_ptr<KZQDataManager> weak = manager;
    manager->collectScheduler_ = KZQScheduler::make(
        "Collect-" + manager->typeName_, 0,
        [weak] {
            if (auto self = weak.lock()) self->collectData();
        },
        manager->parts_.userDefaults);
    manager->sendScheduler_ = KZQScheduler::make(
        "Send-" + manager->typeName_, 0,
        [weak] {
            if (auto self = weak.lock()) self->sendData(true);
        },
        manager->parts_.userDefaults);
    return manager;
}

KZQDataManager::KZQDataManager(Passkey, KZQDataType type, Parts parts)
    : dataType_(type), typeName_(kzqDataTypeToString(type)), parts_(std::move(parts)) {
    if (!parts_.session) {
        parts_.session = std::make_shared<KZQSession>();
    }
    if (!parts_.collector) {
        parts_.collector = KZQDataCollector::dataCollectorForDataType(type);
    }
}

std::shared_ptr<const KZQDataTypeConfiguration> KZQDataManager::configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void KZQDataManager::setConfiguration(std::shared_ptr<const KZQDataTypeConfiguration> configuration) {
    KZQLLogD("Updating " + typeName_ + " data manager config.");
    // Held across the schedulers' changes, so a stop on another thread never
    // sees them started again behind it.
    std::lock_guard lock(mutex_);
    configuration_ = configuration;
    if (!collectScheduler_ || !sendScheduler_) {
        return;  // still being made
    }
    collectScheduler_->setInterval(configuration ? configuration->collectDataInterval() : 0);
    sendScheduler_->setInterval(configuration ? configuration->sendDataInterval() : 0);
    if (started_) {
        if (!collectScheduler_->isRunning()) {
            collectScheduler_->start();
        }
        if (!sendScheduler_->isRunning()) {
            sendScheduler_->start();
        }
    }
}

void KZQDataManager::start() {
    {
        std::lock_guard lock(mutex_);
        if (started_) {
            KZQLLogW("Attempting to start " + typeName_ + " data manager (already started: ignoring).");
            return;
        }
        KZQLLog("Starting " + typeName_ + " data manager");
        started_ = true;
        collectScheduler_->start();
        sendScheduler_->start();
    }
    parts_.collector->startMonitoring();
}

void KZQDataManager::stop() {
    {
        std::lock_guard lock(mutex_);
        if (!started_) {
            KZQLLogW("Attempting to stop " + typeName_ + " data manager (already stopped: ignoring).");
            return;
        }
        KZQLLog("Stopping " + typeName_ + " data manager");
        started_ = false;
        collectScheduler_->stop();
        sendScheduler_->stop();
    }
    parts_.collector->stopMonitoring();
}

bool KZQDataManager::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void KZQDataManager::collectData() {
    auto ticket = parts_.session->current();
    auto configuration = this->configuration();
    if (!ticket || !configuration) {
        return;
    }
    if (shouldCancelCollection()) {
        KZQLLog(typeName_ + " collection cancelled.");
        return;
    }
    KZQLLog("Collect " + typeName_ + " data");
    std::weak_ptr<KZQDataManager> weak = weak_from_this();
    const std::uint64_t epoch = ticket->epoch;
    parts_.collector->collectWithCompletion(
        ticket->subscriberId, [weak, epoch, configuration](std::shared_ptr<KZQRecord> record) {
            auto self = weak.lock();
            if (!self || !record) {
                return;
            }
            auto current = self->configuration();
            auto session = self->parts_.session;
            self->parts_.storageManager->storeRecord(
                record, current ? *current : *configuration,
                [weak](bool success, std::optional<std::string> error) {
                    auto owner = weak.lock();
                    if (!success && owner) {
                        KZQLLogE("Error while storing a " + owner->typeName_ +
                                 " record: " + error.value_or("unknown error"));
                    }
                },
                // Checked inside the store's transaction, so a stop that ran
                // meanwhile (and purged the store) also drops this record.
                [session, epoch] { return session->isCurrent(epoch); });
        });
}

void KZQDataManager::sendData(bool logWhenEmpty) {
    auto ticket = parts_.session->current();
    if (!ticket || !configuration()) {
        return;
    }
    sendBatches(ticket->epoch, ticket->subscriberId, logWhenEmpty);
}

void KZQDataManager::sendBatches(std::uint64_t epoch, std::string subscriberId, bool logWhenEmpty) {
    auto configuration = this->configuration();
    if (!configuration || !parts_.session->isCurrent(epoch)) {
        return;
    }
    KZQLLog("Send " + typeName_ + " data");
    std::weak_ptr<KZQDataManager> weak = weak_from_this();
    parts_.storageManager->getBatchWithConfig(
        *configuration, subscriberId,
        [weak, epoch, subscriberId, configuration, logWhenEmpty](std::optional<std::string> batchId,
                                                                 std::vector<std::shared_ptr<KZQRecord>> records) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (!batchId || records.empty()) {
                if (logWhenEmpty) {
                    KZQLLog(self->typeName_ + ": No records to send.");
                }
                return;
            }
            if (!self->parts_.session->isCurrent(epoch)) {
                self->parts_.storageManager->clearBatch(*batchId);
                return;
            }
            self->parts_.sendManager->sendRecords(
                records, *configuration,
                [weak, epoch, subscriberId, batch = *batchId](bool sent, std::optional<KZQError> error) {
                    auto owner = weak.lock();
                    if (!owner) {
                        return;
                    }
                    auto store = owner->parts_.storageManager;
                    if (!sent) {
                        KZQLLogE("Error while sending " + owner->typeName_ + " records: " +
                                 (error ? error->description + " (" + std::to_string(error->code) + ")"
                                        : std::string("unknown error")));
                        store->clearBatch(batch);
                        return;
                    }
                    store->removeBatch(batch, [weak, epoch, subscriberId, batch](bool removed,
                                                                                 std::optional<std::string> why) {
                        auto manager = weak.lock();
                        if (!manager) {
                            return;
                        }
                        if (!removed) {
                            KZQLLogE("Failed to remove batch " + batch + ": " + why.value_or("unknown error"));
                            return;
                        }
                        manager->sendBatches(epoch, subscriberId, false);
                    });
                });
        });
}

bool KZQDataManager::shouldCancelCollection() {
    if (parts_.prioritiesManager && parts_.prioritiesManager->areHigherPriorityAppsInstalled()) {
        KZQLLog("Priorities: a higher priority app is installed (" + typeName_ + ").");
        return true;
    }
    if (!powerSaveMode_) {
        return false;
    }
    KZQLLog("PowerSaveMode enabled, check battery power before collecting (" + typeName_ + ").");
    auto battery = platform::Battery::shared();
    battery->setMonitoringEnabled(true);
    const float level = battery->level();
    const platform::BatteryState state = battery->state();
    battery->setMonitoringEnabled(false);
    if (state == platform::BatteryState::unknown) {
        KZQLLog("can not get battery info (" + typeName_ + ")");
        return false;
    }
    const bool charging = state == platform::BatteryState::charging || state == platform::BatteryState::full;
    const float power = level * 100.0f;
    KZQLLog(std::string("battery info: isCharging = ") + (charging ? "YES" : "NO") +
            ", power = " + KZQFormat::fixed(power) + " (" + typeName_ + ")");
    if (!charging && power < 20.0f) {
        KZQLLog("battery not charging and power less than " + KZQFormat::fixed(20.0) + " percent (" + typeName_ +
                ")");
        return true;
    }
    return false;
}

} // namespace kzq
