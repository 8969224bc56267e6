#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "KZQLocationSDK/KZQDataType.hpp"

namespace kzq {

// Keys of the settings in the configuration document, one set per data type
// (the names start KZQLocationConfig, KZQDeviceAndUserConfig and
// KZQUserActivitiesConfig).
inline constexpr const char* KZQLocationConfigCollectionEndpointAttributeName = "locationCollectionEndpoint";
inline constexpr const char* KZQLocationConfigCollectDataIntervalAttributeName = "locationCollectDataInterval";
inline constexpr const char* KZQLocationConfigSendDataIntervalAttributeName = "locationSendDataInterval";
inline constexpr const char* KZQLocationConfigMaxEventsRecordedAttributeName = "locationMaxEventsRecorded";
inline constexpr const char* KZQLocationConfigMaxEventsBatchAttributeName = "locationMaxEventsBatch";
inline constexpr const char* KZQDeviceAndUserConfigCollectionEndpointAttributeName = "userDataCollectionEndpoint";
inline constexpr const char* KZQDeviceAndUserConfigCollectDataIntervalAttributeName = "userDataCollectDataInterval";
inline constexpr const char* KZQDeviceAndUserConfigSendDataIntervalAttributeName = "userDataSendDataInterval";
inline constexpr const char* KZQDeviceAndUserConfigMaxEventsRecordedAttributeName = "userDataMaxEventsRecorded";
inline constexpr const char* KZQDeviceAndUserConfigMaxEventsBatchAttributeName = "userDataMaxEventsBatch";
inline constexpr const char* KZQUserActivitiesConfigCollectionEndpointAttributeName = "userActivitiesCollectionEndpoint";
inline constexpr const char* KZQUserActivitiesConfigCollectDataIntervalAttributeName =
    "userActivitiesCollectDataInterval";
inline constexpr const char* KZQUserActivitiesConfigSendDataIntervalAttributeName = "userActivitiesSendDataInterval";
inline constexpr const char* KZQUserActivitiesConfigMaxEventsRecordedAttributeName =
    "userActivitiesMaxEventsRecorded";
inline constexpr const char* KZQUserActivitiesConfigMaxEventsBatchAttributeName = "userActivitiesMaxEventsBatch";

// How one data type is collected and sent: its endpoint, its two intervals
// and its two record limits, each forced into the type's fixed bounds (with a
// WARN line for every value changed). An interval below one second switches
// that activity off (0).
class KZQDataTypeConfiguration {
public:
    // Type unknown, defaults (all zero).
    KZQDataTypeConfiguration();
    // The type's defaults, then, for the three known types, the type's
    // settings from the document's top level where they are strings.
    KZQDataTypeConfiguration(KZQDataType type, const nlohmann::json* document);

    KZQDataType dataType() const { return dataType_; }

    const std::optional<std::string>& collectionEndpoint() const { return collectionEndpoint_; }
    void setCollectionEndpoint(std::optional<std::string> endpoint) { collectionEndpoint_ = std::move(endpoint); }
    double collectDataInterval() const { return collectDataInterval_; }
    void setCollectDataInterval(double seconds);
    double sendDataInterval() const { return sendDataInterval_; }
    void setSendDataInterval(double seconds);
    std::uint64_t maxEventsRecorded() const { return maxEventsRecorded_; }
    void setMaxEventsRecorded(std::uint64_t count);
    std::uint64_t maxEventsBatch() const { return maxEventsBatch_; }
    void setMaxEventsBatch(std::uint64_t count);

    double limitCollectDataIntervalMin() const { return collectMin_; }
    double limitCollectDataIntervalMax() const { return collectMax_; }
    double defaultCollectDataInterval() const { return collectDefault_; }
    double limitSendDataIntervalMin() const { return sendMin_; }
    double limitSendDataIntervalMax() const { return sendMax_; }
    double defaultSendDataInterval() const { return sendDefault_; }
    std::uint64_t limitMaxEventsRecordedMax() const { return recordedMax_; }
    std::uint64_t defaultMaxEventsRecorded() const { return recordedDefault_; }
    std::uint64_t limitMaxEventsBatchMax() const { return batchMax_; }
    std::uint64_t defaultMaxEventsBatch() const { return batchDefault_; }

    // The fixed bounds of this object's type.
    void setupLimits();
    // The ten limits: collection interval minimum, maximum and default, send
    // interval minimum, maximum and default, recorded events maximum and
    // default, batch maximum and default.
    void setCollectionIntervalMin(double collectionIntervalMin, double max, double defaultValue,
                                  double sendIntervalMin, double sendMax, double sendDefault,
                                  std::uint64_t maxEventsRecordedMax, std::uint64_t recordedDefault,
                                  std::uint64_t maxEventsBatchMax, std::uint64_t batchDefault);
    // No endpoint, the four values at their defaults.
    void setDefaults();

    // Document keys of this type's settings (the location keys for another
    // type, except the batch key, which is then the user-activities one).
    std::string getCurrentCollectionEndPointAttributeName() const;
    std::string getCurrentCollectionDataIntervalAttributeName() const;
    std::string getCurrentSendDataIntervalAttributeName() const;
    std::string getCurrentMaxEventsRecordedAttributeName() const;
    std::string getCurrentMaxEventsBatchAttributeName() const;

    std::size_t hash() const;
    bool isEqualToDataConfiguration(const KZQDataTypeConfiguration& other) const;
    bool operator==(const KZQDataTypeConfiguration& other) const { return isEqualToDataConfiguration(other); }

    // Log text: the type's name and its four values, each line prefixed.
    std::string toStringWithOffset(const std::string& prefix) const;

private:
    double checkedInterval(double value, double min, double max, const std::string& key) const;
    std::uint64_t checkedCount(std::uint64_t value, std::uint64_t max, const std::string& key) const;

    KZQDataType dataType_ = KZQDataType::unknown;
    std::optional<std::string> collectionEndpoint_;
    double collectDataInterval_ = 0;
    double sendDataInterval_ = 0;
    std::uint64_t maxEventsRecorded_ = 0;
    std::uint64_t maxEventsBatch_ = 0;
    double collectMin_ = 0, collectMax_ = 0, collectDefault_ = 0;
    double sendMin_ = 0, sendMax_ = 0, sendDefault_ = 0;
    std::uint64_t recordedMax_ = 0, recordedDefault_ = 0;
    std::uint64_t batchMax_ = 0, batchDefault_ = 0;
};

} // namespace kzq
