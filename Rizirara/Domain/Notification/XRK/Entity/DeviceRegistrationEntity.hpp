#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rizirara {

// The body of one push registration: the push token, the line's MDN and MEID
// and a profile of the device and application read when the record is made.
// Its serialised body decides whether a registration is needed at all.
class DeviceRegistrationEntity {
public:
    // events ["UITEMP2"], the identifier, profile and version groups, the language; no token, no line.
    DeviceRegistrationEntity();
    DeviceRegistrationEntity(const std::string& apnsToken, const std::string& mdn, const std::string& meid);
    virtual ~DeviceRegistrationEntity() = default;

    // The body, made afresh: "events", "apnsRegistrant", "preferredLocaleId",
    // "carrierIdentifierGroup", "iosIdentifierGroup", "iosProfile",
    // "iosAppVersion"; absent fields are left out, deviceMetadataToken never goes.
    virtual nlohmann::json toDictionary() const;

    std::vector<std::string> events;
    std::optional<nlohmann::json> apnsRegistrant;  // {"token": <push token>}
    std::optional<std::string> preferredLocale;
    std::optional<nlohmann::json> carrierIdentifierGroup;
    std::optional<nlohmann::json> iosIdentifierGroup;
    std::optional<nlohmann::json> iosProfile;
    std::optional<nlohmann::json> iosAppVersion;
    std::optional<nlohmann::json> deviceMetadataToken;
};

} // namespace rizirara
