#include "Rizirara/Domain/Notification/XRK/Entity/DeviceRegistrationEntity.hpp"

#include "Rizirara/Domain/Notification/XRK/Entity/CarrierIdentifierGroupEntity.hpp"
#include "Rizirara/Domain/Notification/XRK/Entity/iOSAppVersionEntity.hpp"
#include "Rizirara/Domain/Notification/XRK/Entity/iOSIdentifierGroupEntity.hpp"
#include "Rizirara/Domain/Notification/XRK/Entity/iOSProfileEntity.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

DeviceRegistrationEntity::DeviceRegistrationEntity() : events{"UITEMP2"} {
    iosIdentifierGroup = iOSIdentifierGroupEntity().toDictionary();
    iosProfile = iOSProfileEntity().toDictionary();
    iosAppVersion = iOSAppVersionEntity().toDictionary();
    preferredLocale = veltro::VeltroCommonUtils::getDeviceLocale();
}

DeviceRegistrationEntity::DeviceRegistrationEntity(const std::string& apnsToken, const std::string& mdn,
                                                   const std::string& meid)
    : DeviceRegistrationEntity() {
    carrierIdentifierGroup = CarrierIdentifierGroupEntity(mdn, meid).toDictionary();
    apnsRegistrant = nlohmann::json{{"token", apnsToken}};
}

nlohmann::json DeviceRegistrationEntity::toDictionary() const {
    nlohmann::json dictionary = nlohmann::json::object();
    dictionary["events"] = events;
    if (apnsRegistrant) dictionary["apnsRegistrant"] = *apnsRegistrant;
    if (preferredLocale) dictionary["preferredLocaleId"] = *preferredLocale;
    if (carrierIdentifierGroup) dictionary["carrierIdentifierGroup"] = *carrierIdentifierGroup;
    if (iosIdentifierGroup) dictionary["iosIdentifierGroup"] = *iosIdentifierGroup;
    if (iosProfile) dictionary["iosProfile"] = *iosProfile;
    if (iosAppVersion) dictionary["iosAppVersion"] = *iosAppVersion;
    return dictionary;
}

} // namespace rizirara
