#pragma once

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQData.hpp"

namespace kzq {

// Facts about the device, its SIM carrier and its settings (data type 2).
class KZQDeviceAndUserData : public KZQData {
public:
    std::optional<std::string> homeMCC;
    std::optional<std::string> homeMNC;
    std::optional<std::string> deviceType;
    std::optional<std::string> deviceBrand;
    std::optional<std::string> deviceManufacturer;
    std::optional<std::string> deviceModel;
    std::optional<std::string> operatingSystem;
    std::optional<std::string> osVersion;
    std::optional<std::string> screenResolution;
    std::optional<std::string> pixelDensity;
    std::optional<std::string> timezone;
    std::optional<std::string> localeLanguage;
    std::optional<std::string> keyboardLanguage;

    KZQDataType dataType() const override { return KZQDataType::deviceAndUser; }
    nlohmann::json dictForSending() const override;
    std::string stringForLogs() const override;
    std::vector<KZQTextField> textFields() override;
    using KZQData::textFields;
    std::string className() const override { return "KZQDeviceAndUserData"; }

protected:
    bool isKindOfSameClass(const KZQModelObject& other) const override;
};

} // namespace kzq
