#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "KZQLocationSDK/KZQDataType.hpp"

namespace platform {
class UserDefaults;
}

namespace kzq {

class KZQDataTypeConfiguration;
class KZQStorageManager;
class KZQSendManager;
class KZQPrioritiesManager;
class KZQDataCollector;
class KZQScheduler;
class KZQSession;

// Runs one data type: a collect scheduler that collects and stores a record
// for the current subscriber, and a send scheduler that uploads that
// subscriber's stored records batch after batch until none is left. Its
// intervals come from the type's configuration; without one both schedulers
// are disabled. Nothing is collected, stored or sent outside the session the
// work began in. Use through std::shared_ptr.
class KZQDataManager : public std::enable_shared_from_this<KZQDataManager> {
    struct Passkey {};

public:
    struct Parts {
        std::shared_ptr<KZQStorageManager> storageManager;
        std::shared_ptr<KZQSendManager> sendManager;
        std::shared_ptr<KZQPrioritiesManager> prioritiesManager;
        std::shared_ptr<KZQSession> session;
        // nullptr: the type's collector.
        std::shared_ptr<KZQDataCollector> collector;
        // nullptr: the standard user defaults (the schedulers' last fires).
        std::shared_ptr<platform::UserDefaults> userDefaults;
    };

    // The storage, send and priorities managers come in `parts` with the
    // session and the collector.
    static std::shared_ptr<KZQDataManager> make(KZQDataType type,
                                                std::shared_ptr<const KZQDataTypeConfiguration> configuration,
                                                Parts parts);
    KZQDataManager(Passkey, KZQDataType type, Parts parts);

    KZQDataType dataType() const { return dataType_; }
    std::shared_ptr<const KZQDataTypeConfiguration> configuration() const;
    // Applies the intervals (0 for nothing) and, while started, starts the
    // schedulers that are not running.
    void setConfiguration(std::shared_ptr<const KZQDataTypeConfiguration> configuration);

    // Start the schedulers and the collector's monitors; stop stops both and
    // the monitors forget what they counted.
    void start();
    void stop();
    bool started() const;

    void collectData();
    // One send cycle; `logWhenEmpty` logs when there is nothing to send.
    void sendData(bool logWhenEmpty);
    // Whether this collection must be skipped: a higher-priority application
    // is installed, or power-save mode is on and the battery is below 20 %
    // and not charging.
    bool shouldCancelCollection();

    bool powerSaveMode() const { return powerSaveMode_; }
    void setPowerSaveMode(bool on) { powerSaveMode_ = on; }

    const std::shared_ptr<KZQDataCollector>& collector() const { return parts_.collector; }
    const std::shared_ptr<KZQScheduler>& collectScheduler() const { return collectScheduler_; }
    const std::shared_ptr<KZQScheduler>& sendScheduler() const { return sendScheduler_; }
    const std::shared_ptr<KZQStorageManager>& storageManager() const { return parts_.storageManager; }

private:
    void sendBatches(std::uint64_t epoch, std::string subscriberId, bool logWhenEmpty);

    const KZQDataType dataType_;
    const std::string typeName_;
    Parts parts_;
    std::shared_ptr<KZQScheduler> collectScheduler_;
    std::shared_ptr<KZQScheduler> sendScheduler_;
    std::atomic<bool> powerSaveMode_{false};
    mutable std::mutex mutex_;
    bool started_ = false;
    std::shared_ptr<const KZQDataTypeConfiguration> configuration_;
};

} // namespace kzq
