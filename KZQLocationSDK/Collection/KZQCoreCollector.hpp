#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KZQLocationSDK/KZQDataType.hpp"

namespace kzq {

class KZQCoreData;

// Reads the core part every record carries: the time, the framework's and
// the application's versions, the advertising id (only where the user allows
// tracking), the SIM carrier and the bearer ("wifi" on Wi-Fi, else the radio
// technology).
class KZQCoreCollector {
public:
    // The subscriber is the one the collection was started for, handed down
    // from the data manager's session, not the shared framework object's at
    // the moment the record is made: a stop or a start for another subscriber while a
    // collection runs on its queue would otherwise file the record under a
    // subscriber it was not collected for (or under none).
    std::shared_ptr<KZQCoreData> collectForDataType(KZQDataType type, const std::optional<std::string>& subscriberId);
    std::shared_ptr<KZQCoreData> lastCollectedRecord() const { return lastCollectedRecord_; }
    // Writes the core part (without subscriber id) to the debug log.
    static void logData(const KZQCoreData& core);
    // The bearer name of a radio technology constant; nothing for another.
    static std::optional<std::string> bearerForRadioTechnology(const std::string& technology);

private:
    std::shared_ptr<KZQCoreData> lastCollectedRecord_;
};

} // namespace kzq
