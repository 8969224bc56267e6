#pragma once

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQData.hpp"

namespace kzq {

// How the device was used since the previous collection (data type 3). The
// reboot, crash, message and notification fields are never measured.
class KZQUserActivitiesData : public KZQData {
public:
    std::optional<std::string> batteryPercent;
    std::optional<std::string> rebootCount;
    std::optional<std::string> deviceCrash;
    std::optional<std::string> applicationCrash;
    std::optional<std::string> audioUseCount;
    std::optional<std::string> audioUseDuration;
    std::optional<std::string> callReceived;
    std::optional<std::string> callOut;
    std::optional<std::string> smsIn;
    std::optional<std::string> smsOut;
    std::optional<std::string> pushNotifications;
    std::optional<std::string> notificationAppName;

    KZQDataType dataType() const override { return KZQDataType::userActivities; }
    nlohmann::json dictForSending() const override;
    std::string stringForLogs() const override;
    std::vector<KZQTextField> textFields() override;
    using KZQData::textFields;
    std::string className() const override { return "KZQUserActivitiesData"; }

protected:
    bool isKindOfSameClass(const KZQModelObject& other) const override;
};

} // namespace kzq
