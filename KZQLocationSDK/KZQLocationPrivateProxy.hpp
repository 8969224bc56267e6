#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace kzq {

class KZQConfigManager;
class KZQDataManager;
class KZQPrioritiesManager;
class KZQRecord;
class KZQScheduler;

// What a diagnostic host reads and sets of the shared framework object; it
// holds no state of its own. Nothing in the application uses it: it is there
// for such a host, linked against the framework.
class KZQLocationPrivateProxy {
public:
    static KZQLocationPrivateProxy& sharedInstance();

    unsigned environment() const;
    void setEnvironment(unsigned environment);
    std::shared_ptr<KZQRecord> lastCollectedRecord() const;
    void setLastCollectedRecord(std::shared_ptr<KZQRecord> record);
    std::optional<std::string> lastSendStatus() const;
    // Posts the framework's send-status notification.
    void setLastSendStatus(std::optional<std::string> status);
    std::optional<platform::TimePoint> lastSendDate() const;
    void setLastSendDate(std::optional<platform::TimePoint> date);
    std::optional<std::string> appIdentifier() const;
    void setAppIdentifier(std::optional<std::string> identifier);

    std::vector<std::shared_ptr<KZQDataManager>> dataManagers() const;
    std::shared_ptr<KZQScheduler> configUpdateScheduler() const;
    std::shared_ptr<KZQPrioritiesManager> prioritiesManager() const;
    std::shared_ptr<KZQConfigManager> configManager() const;
    std::vector<std::shared_ptr<KZQRecord>> getAllRecords() const;
    void enableDebugLogging(bool on);
};

} // namespace kzq
