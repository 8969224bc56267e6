#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"

#include <nlohmann/json.hpp>

namespace kzq {

std::vector<KZQTextField> KZQDeviceAndUserData::textFields() {
    return {{"homeMCC", &homeMCC},
            {"homeMNC", &homeMNC},
            {"deviceType", &deviceType},
            {"deviceBrand", &deviceBrand},
            {"deviceManufacturer", &deviceManufacturer},
            {"deviceModel", &deviceModel},
            {"operatingSystem", &operatingSystem},
            {"osVersion", &osVersion},
            {"screenResolution", &screenResolution},
            {"pixelDensity", &pixelDensity},
            {"timezone", &timezone},
            {"localeLanguage", &localeLanguage},
            {"keyboardLanguage", &keyboardLanguage}};
}

nlohmann::json KZQDeviceAndUserData::dictForSending() const {
    return fieldsDictionary();
}

std::string KZQDeviceAndUserData::stringForLogs() const {
    return fieldsLogText("Device'n'User Data:");
}

bool KZQDeviceAndUserData::isKindOfSameClass(const KZQModelObject& other) const {
    return dynamic_cast<const KZQDeviceAndUserData*>(&other) != nullptr;
}

} // namespace kzq
