#include "KZQLocationSDK/KZQLocation.hpp"

#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"
#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "KZQLocationSDK/KZQDataManager.hpp"
#include "KZQLocationSDK/KZQVersion.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "KZQLocationSDK/Support/KZQSession.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

#include <atomic>
#include <filesystem>
#include <system_error>

namespace kzq {
namespace {

void storeOrRemove(const char* key, const std::optional<std::string>& value) {
    auto defaults = platform::UserDefaults::standard();
    if (value) {
        defaults->setString(key, *value);
    } else {
        defaults->removeObject(key);
    }
}

} // namespace

// ---- The application's interface

void KZQLocation::start(std::optional<std::string> subscriberId, std::optional<std::string> baseURL) {
    sharedInstance()->startSharing(std::move(subscriberId), std::move(baseURL));
}

void KZQLocation::startWithIdentifier(std::optional<std::string> appIdentifier,
                                      std::optional<std::string> subscriberId) {
    sharedInstance()->startSharingWithIdentifier(std::move(appIdentifier), std::move(subscriberId));
}

namespace {

std::atomic<bool>& sharedInstanceMade() {
    static std::atomic<bool> made{false};
    return made;
}

} // namespace

void KZQLocation::stop() {
    // Not made in this run, the framework opens no store just to be stopped;
    // what an earlier run left (the subscriber it collected for, a store of
    // records) is withdrawn all the same.
    if (!sharedInstanceMade().load()) {
        platform::UserDefaults::standard()->removeObject(kSubscriberIdKey);
        std::error_code error;
        const auto store = platform::AppContainer::documentsDirectory() / KZQStorageManager::kStoreFileName;
        if (!std::filesystem::exists(store, error)) return;
    }
    sharedInstance()->stopInstance();
}

bool KZQLocation::running() { return sharedInstanceMade().load() && sharedInstance()->started(); }

std::shared_ptr<KZQLocation> KZQLocation::sharedInstance() {
    // Never destroyed, like every shared object of the framework: nothing of
    // it runs at exit, when the statics it reaches may be gone.
    static const auto* instance = new std::shared_ptr<KZQLocation>(make());
    sharedInstanceMade().store(true);
    return *instance;
}

const std::vector<KZQDataType>& KZQLocation::allowedDataTypes() {
    return kzq::allowedDataTypes();
}

std::string KZQLocation::sdkVersion() {
    return kzq::sdkVersion();
}

// ---- Making

std::shared_ptr<KZQLocation> KZQLocation::make(Parts parts) {
    KZQLLog("Start KZQLocationSDK v. " + kzq::sdkVersion());
    auto location = std::make_shared<KZQLocation>(Passkey{}, std::move(parts));
    location->storageManager_->clearAllBatches();
    return location;
}

KZQLocation::KZQLocation(Passkey, Parts parts)
    : configManager_(parts.configManager ? std::move(parts.configManager) : KZQConfigManager::sharedInstance()),
      storageManager_(parts.storageManager ? std::move(parts.storageManager) : KZQStorageManager::make()),
      sendManager_(parts.sendManager ? std::move(parts.sendManager) : KZQSendManager::make()),
      prioritiesManager_(parts.prioritiesManager ? std::move(parts.prioritiesManager)
                                                 : KZQPrioritiesManager::make(configManager_)),
      schedulerDefaults_(parts.userDefaults),
      session_(std::make_shared<KZQSession>()) {
    for (KZQDataType type : kzq::allowedDataTypes()) {
        auto collector = parts.collectors.count(type) ? parts.collectors[type] : nullptr;
        dataManagers_.push_back(KZQDataManager::make(
            type, configManager_->configForDataType(type),
            KZQDataManager::Parts{storageManager_, sendManager_, prioritiesManager_, session_, collector,
                                  schedulerDefaults_}));
    }
}

KZQLocation::~KZQLocation() {
    std::lock_guard lock(mutex_);
    auto center = platform::NotificationCenter::defaultCenter();
    for (auto token : configObservers_) {
        center->removeObserver(token);
    }
    if (configUpdateScheduler_) {
        configUpdateScheduler_->stop();
    }
}

// ---- Lifecycle
//
// The application starts and stops the framework on the main thread, but the
// configuration notices reach the object on the download's answer queue and the
// "Config" scheduler runs updateConfig on a background queue. So start and
// stop hold lifecycle_ and run one at a time, and the object's fields are
// read and written under mutex_: unguarded, a start racing a notice could
// read a half-set identifier or scheduler.

void KZQLocation::startSharing(std::optional<std::string> subscriberId, std::optional<std::string> baseURL) {
    storeOrRemove(kBaseURLKey, baseURL);
    storeOrRemove(kSubscriberIdKey, subscriberId);
    startSharingWithIdentifier(std::nullopt, std::move(subscriberId));
}

void KZQLocation::startSharingWithIdentifier(std::optional<std::string> appIdentifier,
                                             std::optional<std::string> subscriberId) {
    std::lock_guard lifecycle(lifecycle_);
    setAppIdentifier(std::move(appIdentifier));
    {
        std::lock_guard lock(mutex_);
        appSubscriberId_ = std::move(subscriberId);
    }
    startInstance();
}

void KZQLocation::startInstance() {
    std::lock_guard lifecycle(lifecycle_);
    const std::string subscriber = subscriberId().value_or("");
    if (started()) {
        auto current = session_->current();
        if (current && current->subscriberId == subscriber) {
            return;
        }
        // Another subscriber: nothing collected for the previous one is kept.
        KZQLLog("The subscriber changed: stopping before starting again.");
        stopLocked();
    }
    {
        std::lock_guard lock(mutex_);
        started_ = true;
    }
    platform::SystemLog::write("lsdk Starting KZQLocation (" + kzq::sdkVersion() + ")");
    session_->begin(subscriber);
    // Records an earlier run kept for another subscriber (a run that ended
    // without a stop) are dropped: only the one who now shares is sent for.
    storageManager_->removeRecordsNotCollectedFor(subscriber, nullptr);

    std::weak_ptr<KZQLocation> weak = weak_from_this();
    auto scheduler = KZQScheduler::make(
        "Config", kConfigRefreshInterval,
        [weak] {
            if (auto self = weak.lock()) self->updateConfig();
        },
        schedulerDefaults_);
    // The configuration's notices are listened to before the data managers
    // start: a download still under way from an earlier start may answer
    // while they start, and its configuration must still reach them.
    std::vector<std::uint64_t> observers;
    auto center = platform::NotificationCenter::defaultCenter();
    for (const char* name : {KZQConfigManagerSuccessNotification, KZQConfigManagerErrorNotification}) {
        std::weak_ptr<const KZQConfigManager> manager = configManager_;
        observers.push_back(center->addObserver(name, [weak, manager](const platform::Notification& notification) {
            auto self = weak.lock();
            auto from = manager.lock();
            // Only this framework's own configuration manager.
            if (self && from && notification.object == from) self->configuUpdateNotificationHandler(notification);
        }));
    }
    {
        std::lock_guard lock(mutex_);
        configUpdateScheduler_ = scheduler;
        configObservers_ = std::move(observers);
    }
    for (const auto& manager : dataManagers_) {
        manager->start();
    }
    updateConfig();
    scheduler->start();
}

void KZQLocation::stopInstance() {
    std::lock_guard lifecycle(lifecycle_);
    stopLocked();
}

void KZQLocation::stopLocked() {
    session_->end();
    bool wasStarted = false;
    std::shared_ptr<KZQScheduler> scheduler;
    std::vector<std::uint64_t> observers;
    {
        std::lock_guard lock(mutex_);
        wasStarted = std::exchange(started_, false);
        scheduler = configUpdateScheduler_;
        observers.swap(configObservers_);
    }
    if (scheduler) {
        scheduler->stop();
    }
    for (const auto& manager : dataManagers_) {
        if (manager->started()) {
            manager->stop();
        } else {
            // Counts a crashed earlier run left behind go too.
            manager->collector()->stopMonitoring();
        }
    }
    auto center = platform::NotificationCenter::defaultCenter();
    for (auto token : observers) {
        center->removeObserver(token);
    }
    // Withdrawn consent: nothing collected so far is kept or sent.
    storageManager_->removeAllRecords(nullptr);
    platform::UserDefaults::standard()->removeObject(kSubscriberIdKey);
    if (wasStarted) {
        KZQLLog("KZQLocation stopped; stored records removed.");
    }
}

bool KZQLocation::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

// ---- Configuration

void KZQLocation::updateConfig() {
    std::weak_ptr<KZQLocation> weak = weak_from_this();
    configManager_->getConfigWithCompletion([weak](bool success, std::optional<std::string>) {
        auto self = weak.lock();
        // After a stop no request follows.
        if (success && self && self->started()) {
            self->prioritiesManager_->updatePrioritiesListWithCompletion(nullptr);
        }
    });
}

void KZQLocation::configuUpdateNotificationHandler(const platform::Notification&) {
    for (const auto& manager : dataManagers_) {
        manager->setConfiguration(configManager_->configForDataType(manager->dataType()));
    }
}

// ---- Properties

void KZQLocation::setTestMode(bool on) {
    setEnvironment(on ? 1 : 0);
    KZQLLog(std::string("Test Mode: ") + (on ? "enabled" : "disabled"));
}

bool KZQLocation::testMode() const {
    return environment() == 1;
}

unsigned KZQLocation::environment() const {
    std::lock_guard lock(mutex_);
    return environment_;
}

void KZQLocation::setEnvironment(unsigned environment) {
    std::lock_guard lock(mutex_);
    environment_ = environment;
}

void KZQLocation::setPowerSaveMode(bool on) {
    {
        std::lock_guard lock(mutex_);
        powerSaveMode_ = on;
    }
    for (const auto& manager : dataManagers_) {
        manager->setPowerSaveMode(on);
    }
    KZQLLog(std::string("PowerSaveMode set to ") + (on ? "true" : "false"));
}

bool KZQLocation::powerSaveMode() const {
    std::lock_guard lock(mutex_);
    return powerSaveMode_;
}

void KZQLocation::setAppIdentifier(std::optional<std::string> identifier) {
    {
        std::lock_guard lock(mutex_);
        appIdentifier_ = identifier;
    }
    configManager_->setAppIdentifier(std::move(identifier));
}

std::optional<std::string> KZQLocation::appIdentifier() const {
    std::lock_guard lock(mutex_);
    return appIdentifier_;
}

void KZQLocation::setSubscriberIdentifier(std::optional<std::string> subscriberId) {
    {
        std::lock_guard lock(mutex_);
        appSubscriberId_ = subscriberId;
    }
    configManager_->setAppSubscriberId(std::move(subscriberId));
}

std::optional<std::string> KZQLocation::subscriberId() const {
    std::lock_guard lock(mutex_);
    return appSubscriberId_;
}

std::optional<std::string> KZQLocation::publisherId() const {
    std::lock_guard lock(mutex_);
    return publisherId_;
}

void KZQLocation::setPublisherId(std::optional<std::string> publisherId) {
    std::lock_guard lock(mutex_);
    publisherId_ = std::move(publisherId);
}

void KZQLocation::setLastSendStatus(std::optional<std::string> status) {
    {
        std::lock_guard lock(mutex_);
        lastSendStatus_ = std::move(status);
    }
    platform::Notification notification{KZQLocationLastSendStatusChangedNotification};
    notification.object = weak_from_this().lock();
    platform::NotificationCenter::defaultCenter()->post(notification);
}

std::optional<std::string> KZQLocation::lastSendStatus() const {
    std::lock_guard lock(mutex_);
    return lastSendStatus_;
}

std::optional<platform::TimePoint> KZQLocation::lastSendDate() const {
    std::lock_guard lock(mutex_);
    return lastSendDate_;
}

void KZQLocation::setLastSendDate(std::optional<platform::TimePoint> date) {
    std::lock_guard lock(mutex_);
    lastSendDate_ = date;
}

std::shared_ptr<KZQRecord> KZQLocation::lastCollectedRecord() const {
    std::lock_guard lock(mutex_);
    return lastCollectedRecord_;
}

void KZQLocation::setLastCollectedRecord(std::shared_ptr<KZQRecord> record) {
    std::lock_guard lock(mutex_);
    lastCollectedRecord_ = std::move(record);
}

void KZQLocation::enableDebugLogging(bool on) {
    KZQLLogger::setDebugMode(on);
}

std::vector<std::shared_ptr<KZQRecord>> KZQLocation::getAllRecords() const {
    return storageManager_->getAllRecords();
}

std::shared_ptr<KZQScheduler> KZQLocation::configUpdateScheduler() const {
    std::lock_guard lock(mutex_);
    return configUpdateScheduler_;
}

} // namespace kzq
