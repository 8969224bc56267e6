#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQUserActivitiesData.hpp"

#include <nlohmann/json.hpp>

namespace kzq {

std::vector<KZQTextField> KZQUserActivitiesData::textFields() {
    return {{"batteryPercent", &batteryPercent},
            {"rebootCount", &rebootCount},
            {"deviceCrash", &deviceCrash},
            {"applicationCrash", &applicationCrash},
            {"audioUseCount", &audioUseCount},
            {"audioUseDuration", &audioUseDuration},
            {"callReceived", &callReceived},
            {"callOut", &callOut},
            {"smsIn", &smsIn},
            {"smsOut", &smsOut},
            {"pushNotifications", &pushNotifications},
            {"notificationAppName", &notificationAppName}};
}

nlohmann::json KZQUserActivitiesData::dictForSending() const {
    return fieldsDictionary();
}

std::string KZQUserActivitiesData::stringForLogs() const {
    return fieldsLogText("User Activities Data:");
}

bool KZQUserActivitiesData::isKindOfSameClass(const KZQModelObject& other) const {
    return dynamic_cast<const KZQUserActivitiesData*>(&other) != nullptr;
}

} // namespace kzq
