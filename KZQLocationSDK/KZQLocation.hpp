#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "KZQLocationSDK/KZQDataType.hpp"
#include "Platform/Dispatch/Clock.hpp"

namespace platform {
class UserDefaults;
struct Notification;
}

namespace kzq {

class KZQConfigManager;
class KZQDataCollector;
class KZQDataManager;
class KZQPrioritiesManager;
class KZQRecord;
class KZQScheduler;
class KZQSendManager;
class KZQSession;
class KZQStorageManager;

// Posted on the default notification centre each time lastSendStatus is set,
// with the framework object as its object.
inline constexpr const char* KZQLocationLastSendStatusChangedNotification =
    "KZQLocationLastSendStatusChangedNotification";

// The location and device-data framework. The application starts it for the
// signed-in subscriber while the user allows location sharing and stops it
// when sharing is withdrawn or the user signs out.
//
// Consent comes first: making the object collects, counts and sends nothing.
// start() begins collecting for one subscriber: records collected for any
// other subscriber are deleted unsent, and every record is sent under the
// subscriber it was collected for. Starting for another subscriber while
// started is a stop followed by a start. stop() ends collecting, stops every
// monitor, deletes every stored record, the monitors' counts and the saved
// subscriber id, and no request follows it.
//
// While started, the collection configuration is refreshed every 30 minutes
// and handed to the data managers, one per data type.
class KZQLocation : public std::enable_shared_from_this<KZQLocation> {
    struct Passkey {};

public:
    static constexpr double kConfigRefreshInterval = 1800.0;
    static constexpr const char* kBaseURLKey = "baseURL";
    static constexpr const char* kSubscriberIdKey = "appSubscriberId";

    // What the object is made of; a part left empty is made as in the product.
    struct Parts {
        std::shared_ptr<KZQConfigManager> configManager;      // the shared one
        std::shared_ptr<KZQStorageManager> storageManager;    // the store in the documents folder
        std::shared_ptr<KZQSendManager> sendManager;
        std::shared_ptr<KZQPrioritiesManager> prioritiesManager;
        std::map<KZQDataType, std::shared_ptr<KZQDataCollector>> collectors;  // each type's own
        std::shared_ptr<platform::UserDefaults> userDefaults;  // where schedulers keep their last fires
    };

    // ---- The application's interface (on the shared object)

    // Saves the base URL of the content server and the subscriber id
    // ("baseURL", "appSubscriberId" in the standard user defaults; a value
    // not given removes its key), then starts for that subscriber.
    static void start(std::optional<std::string> subscriberId, std::optional<std::string> baseURL);
    static void startWithIdentifier(std::optional<std::string> appIdentifier, std::optional<std::string> subscriberId);
    // Stops the shared framework and withdraws what it kept; one not made in
    // this run is made only when an earlier run left a store on disk.
    static void stop();
    // Whether the shared framework runs, without making it to ask.
    static bool running();
    static std::shared_ptr<KZQLocation> sharedInstance();
    static const std::vector<KZQDataType>& allowedDataTypes();
    static std::string sdkVersion();

    // A framework object of its own (tests, a diagnostic host). Making it
    // returns the records of batches an earlier run left unsent to waiting.
    static std::shared_ptr<KZQLocation> make(Parts parts = {});
    KZQLocation(Passkey, Parts parts);
    ~KZQLocation();
    KZQLocation(const KZQLocation&) = delete;
    KZQLocation& operator=(const KZQLocation&) = delete;

    // start() and startWithIdentifier() on this object.
    void startSharing(std::optional<std::string> subscriberId, std::optional<std::string> baseURL);
    void startSharingWithIdentifier(std::optional<std::string> appIdentifier,
                                    std::optional<std::string> subscriberId);
    void startInstance();
    void stopInstance();
    bool started() const;

    // Downloads the configuration now; after a success the priorities list too.
    void updateConfig();
    // Observes the configuration manager's success and error notifications
    // while started: hands every data manager its type's configuration
    // (nothing after a failure).
    void configuUpdateNotificationHandler(const platform::Notification& notification);

    // The settings and readings below are for a host of the framework (a
    // diagnostic tool, tests): the application itself only starts and stops it.
    void setTestMode(bool on);
    bool testMode() const;
    unsigned environment() const;
    void setEnvironment(unsigned environment);
    void setPowerSaveMode(bool on);
    bool powerSaveMode() const;
    void setAppIdentifier(std::optional<std::string> identifier);
    std::optional<std::string> appIdentifier() const;
    // The subscriber is read by subscriberId(); there is no plain getter and
    // setter. The plain set, which leaves the configuration manager untold,
    // is a step of start alone (startSharingWithIdentifier sets the field
    // itself); from outside, setSubscriberIdentifier sets it and tells the
    // configuration manager too, so a caller cannot leave the two naming
    // different subscribers.
    void setSubscriberIdentifier(std::optional<std::string> subscriberId);
    std::optional<std::string> subscriberId() const;
    std::optional<std::string> publisherId() const;
    void setPublisherId(std::optional<std::string> publisherId);
    // Setting it posts KZQLocationLastSendStatusChangedNotification, every time.
    void setLastSendStatus(std::optional<std::string> status);
    std::optional<std::string> lastSendStatus() const;
    std::optional<platform::TimePoint> lastSendDate() const;
    void setLastSendDate(std::optional<platform::TimePoint> date);
    std::shared_ptr<KZQRecord> lastCollectedRecord() const;
    void setLastCollectedRecord(std::shared_ptr<KZQRecord> record);
    void enableDebugLogging(bool on);
    std::vector<std::shared_ptr<KZQRecord>> getAllRecords() const;

    // The framework's managers are read-only: they are made once with the
    // object (by make, which a host uses to give its own) and shared by every
    // data manager, so one set later would leave the data managers on the old
    // one. The "Config" scheduler is replaced only by startInstance, and
    // started() moves only with startInstance and stopInstance, which keep the
    // two in step.
    std::shared_ptr<KZQScheduler> configUpdateScheduler() const;
    const std::shared_ptr<KZQConfigManager>& configManager() const { return configManager_; }
    const std::shared_ptr<KZQStorageManager>& storageManager() const { return storageManager_; }
    const std::shared_ptr<KZQSendManager>& sendManager() const { return sendManager_; }
    const std::shared_ptr<KZQPrioritiesManager>& prioritiesManager() const { return prioritiesManager_; }
    const std::vector<std::shared_ptr<KZQDataManager>>& dataManagers() const { return dataManagers_; }
    const std::shared_ptr<KZQSession>& session() const { return session_; }

private:
    void stopLocked();

    std::shared_ptr<KZQConfigManager> configManager_;
    std::shared_ptr<KZQStorageManager> storageManager_;
    std::shared_ptr<KZQSendManager> sendManager_;
    std::shared_ptr<KZQPrioritiesManager> prioritiesManager_;
    std::shared_ptr<platform::UserDefaults> schedulerDefaults_;
    std::shared_ptr<KZQSession> session_;
    std::vector<std::shared_ptr<KZQDataManager>> dataManagers_;

    // Start and stop run one at a time.
    mutable std::recursive_mutex lifecycle_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::shared_ptr<KZQScheduler> configUpdateScheduler_;
    std::vector<std::uint64_t> configObservers_;  // on the default notification centre
    unsigned environment_ = 0;
    bool powerSaveMode_ = false;
    std::optional<std::string> appIdentifier_;
    std::optional<std::string> appSubscriberId_;
    std::optional<std::string> publisherId_;
    std::optional<std::string> lastSendStatus_;
    std::optional<platform::TimePoint> lastSendDate_;
    std::shared_ptr<KZQRecord> lastCollectedRecord_;
};

} // namespace kzq
