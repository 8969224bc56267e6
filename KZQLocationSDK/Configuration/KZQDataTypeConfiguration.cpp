#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"

namespace kzq {
namespace {

struct AttributeNames {
    const char* endpoint;
    const char* collect;
    const char* send;
    const char* recorded;
    const char* batch;
};

AttributeNames namesFor(KZQDataType type) {
    switch (type) {
        case KZQDataType::deviceAndUser:
            return {KZQDeviceAndUserConfigCollectionEndpointAttributeName,
                    KZQDeviceAndUserConfigCollectDataIntervalAttributeName,
                    KZQDeviceAndUserConfigSendDataIntervalAttributeName,
                    KZQDeviceAndUserConfigMaxEventsRecordedAttributeName,
                    KZQDeviceAndUserConfigMaxEventsBatchAttributeName};
        case KZQDataType::userActivities:
            return {KZQUserActivitiesConfigCollectionEndpointAttributeName,
                    KZQUserActivitiesConfigCollectDataIntervalAttributeName,
                    KZQUserActivitiesConfigSendDataIntervalAttributeName,
                    KZQUserActivitiesConfigMaxEventsRecordedAttributeName,
                    KZQUserActivitiesConfigMaxEventsBatchAttributeName};
        case KZQDataType::locationData:
            return {KZQLocationConfigCollectionEndpointAttributeName, KZQLocationConfigCollectDataIntervalAttributeName,
                    KZQLocationConfigSendDataIntervalAttributeName, KZQLocationConfigMaxEventsRecordedAttributeName,
                    KZQLocationConfigMaxEventsBatchAttributeName};
        default:
            // Another type has the location names, but the user-activities batch name.
            return {KZQLocationConfigCollectionEndpointAttributeName, KZQLocationConfigCollectDataIntervalAttributeName,
                    KZQLocationConfigSendDataIntervalAttributeName, KZQLocationConfigMaxEventsRecordedAttributeName,
                    KZQUserActivitiesConfigMaxEventsBatchAttributeName};
    }
}

// The string under `key`, when there is one.
const std::string* stringMember(const nlohmann::json& document, const char* key) {
    auto it = document.find(key);
    return it != document.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

} // namespace

KZQDataTypeConfiguration::KZQDataTypeConfiguration() : KZQDataTypeConfiguration(KZQDataType::unknown, nullptr) {}

KZQDataTypeConfiguration::KZQDataTypeConfiguration(KZQDataType type, const nlohmann::json* document)
    : dataType_(type) {
    setupLimits();
    setDefaults();
    const bool known = type == KZQDataType::locationData || type == KZQDataType::deviceAndUser ||
                       type == KZQDataType::userActivities;
    if (!known || document == nullptr || !document->is_object()) {
        return;
    }
    if (const auto* endpoint = stringMember(*document, getCurrentCollectionEndPointAttributeName().c_str())) {
        setCollectionEndpoint(*endpoint);
    }
    if (const auto* collect = stringMember(*document, getCurrentCollectionDataIntervalAttributeName().c_str())) {
        setCollectDataInterval(KZQFormat::leadingDouble(*collect));
    }
    if (const auto* send = stringMember(*document, getCurrentSendDataIntervalAttributeName().c_str())) {
        setSendDataInterval(KZQFormat::leadingDouble(*send));
    }
    // A negative count read as an unsigned number lies above the cap.
    if (const auto* recorded = stringMember(*document, getCurrentMaxEventsRecordedAttributeName().c_str())) {
        setMaxEventsRecorded(static_cast<std::uint64_t>(KZQFormat::leadingInteger(*recorded)));
    }
    if (const auto* batch = stringMember(*document, getCurrentMaxEventsBatchAttributeName().c_str())) {
        setMaxEventsBatch(static_cast<std::uint64_t>(KZQFormat::leadingInteger(*batch)));
    }
}

void KZQDataTypeConfiguration::setupLimits() {
    switch (dataType_) {
        case KZQDataType::locationData:
            setCollectionIntervalMin(60, 86400, 900, 300, 86400, 14400, 10000, 10000, 1000, 1000);
            break;
        case KZQDataType::deviceAndUser:
        case KZQDataType::userActivities:
            setCollectionIntervalMin(60, 2592000, 86400, 300, 2592000, 86400, 10000, 10000, 1000, 1000);
            break;
        default:
            setCollectionIntervalMin(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            break;
    }
}

void KZQDataTypeConfiguration::setCollectionIntervalMin(double collectionIntervalMin, double max,
                                                        double defaultValue, double sendIntervalMin, double sendMax,
                                                        double sendDefault, std::uint64_t maxEventsRecordedMax,
                                                        std::uint64_t recordedDefault,
                                                        std::uint64_t maxEventsBatchMax,
                                                        std::uint64_t batchDefault) {
    collectMin_ = collectionIntervalMin;
    collectMax_ = max;
    collectDefault_ = defaultValue;
    sendMin_ = sendIntervalMin;
    sendMax_ = sendMax;
    sendDefault_ = sendDefault;
    recordedMax_ = maxEventsRecordedMax;
    recordedDefault_ = recordedDefault;
    batchMax_ = maxEventsBatchMax;
    batchDefault_ = batchDefault;
}

void KZQDataTypeConfiguration::setDefaults() {
    collectionEndpoint_.reset();
    setCollectDataInterval(collectDefault_);
    setSendDataInterval(sendDefault_);
    setMaxEventsRecorded(recordedDefault_);
    setMaxEventsBatch(batchDefault_);
}

double KZQDataTypeConfiguration::checkedInterval(double value, double min, double max, const std::string& key) const {
    double stored = value;
    if (std::isnan(value) || value < 1) {
        stored = 0;
    } else if (value < min) {
        stored = min;
    } else if (value > max) {
        stored = max;
    }
    if (stored != value) {
        KZQLLogW(kzqDataTypeToString(dataType_) + "." + key + " is out of bounds (" + KZQFormat::number(value) +
                 "). Force to " + KZQFormat::number(stored));
    }
    return stored;
}

std::uint64_t KZQDataTypeConfiguration::checkedCount(std::uint64_t value, std::uint64_t max,
                                                     const std::string& key) const {
    if (value <= max) {
        return value;
    }
    KZQLLogW(kzqDataTypeToString(dataType_) + "." + key + " is out of bounds (" + std::to_string(value) +
             "). Force to " + std::to_string(max));
    return max;
}

void KZQDataTypeConfiguration::setCollectDataInterval(double seconds) {
    collectDataInterval_ = checkedInterval(seconds, collectMin_, collectMax_,
                                           getCurrentCollectionDataIntervalAttributeName());
}

void KZQDataTypeConfiguration::setSendDataInterval(double seconds) {
    sendDataInterval_ = checkedInterval(seconds, sendMin_, sendMax_, getCurrentSendDataIntervalAttributeName());
}

void KZQDataTypeConfiguration::setMaxEventsRecorded(std::uint64_t count) {
    maxEventsRecorded_ = checkedCount(count, recordedMax_, getCurrentMaxEventsRecordedAttributeName());
}

void KZQDataTypeConfiguration::setMaxEventsBatch(std::uint64_t count) {
    maxEventsBatch_ = checkedCount(count, batchMax_, getCurrentMaxEventsBatchAttributeName());
}

std::string KZQDataTypeConfiguration::getCurrentCollectionEndPointAttributeName() const {
    return namesFor(dataType_).endpoint;
}

std::string KZQDataTypeConfiguration::getCurrentCollectionDataIntervalAttributeName() const {
    return namesFor(dataType_).collect;
}

std::string KZQDataTypeConfiguration::getCurrentSendDataIntervalAttributeName() const {
    return namesFor(dataType_).send;
}

std::string KZQDataTypeConfiguration::getCurrentMaxEventsRecordedAttributeName() const {
    return namesFor(dataType_).recorded;
}

std::string KZQDataTypeConfiguration::getCurrentMaxEventsBatchAttributeName() const {
    return namesFor(dataType_).batch;
}

std::size_t KZQDataTypeConfiguration::hash() const {
    std::size_t endpointHash = collectionEndpoint_ ? std::hash<std::string>()(*collectionEndpoint_) : 0;
    return static_cast<std::size_t>(rawValue(dataType_)) ^ static_cast<std::size_t>(maxEventsBatch_) ^
           static_cast<std::size_t>(maxEventsRecorded_) ^ endpointHash ^
           static_cast<std::size_t>(collectDataInterval_) ^ static_cast<std::size_t>(sendDataInterval_);
}

bool KZQDataTypeConfiguration::isEqualToDataConfiguration(const KZQDataTypeConfiguration& other) const {
    return hash() == other.hash() && dataType_ == other.dataType_ &&
           collectionEndpoint_ == other.collectionEndpoint_ && maxEventsRecorded_ == other.maxEventsRecorded_ &&
           maxEventsBatch_ == other.maxEventsBatch_ &&
           std::fabs(collectDataInterval_ - other.collectDataInterval_) < 0.0000001 &&
           std::fabs(sendDataInterval_ - other.sendDataInterval_) < 0.0000001;
}

std::string KZQDataTypeConfiguration::toStringWithOffset(const std::string& prefix) const {
    return prefix + kzqDataTypeToString(dataType_) + ":\n" +                                              //
           prefix + "- " + getCurrentCollectionDataIntervalAttributeName() + " = " +
           KZQFormat::fixed(collectDataInterval_, 1) + "\n" +                                             //
           prefix + "- " + getCurrentSendDataIntervalAttributeName() + "    = " +
           KZQFormat::fixed(sendDataInterval_, 1) + "\n" +                                                //
           prefix + "- " + getCurrentMaxEventsRecordedAttributeName() + "   = " +
           std::to_string(maxEventsRecorded_) + "\n" +                                                    //
           prefix + "- " + getCurrentMaxEventsBatchAttributeName() + "      = " +
           std::to_string(maxEventsBatch_) + "\n";
}

} // namespace kzq
