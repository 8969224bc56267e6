#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The line and home network of a push registration.
class CarrierIdentifierGroupEntity {
public:
    // mcc and mnc from the build settings, phoneType "UNKNOWN".
    CarrierIdentifierGroupEntity(const std::string& mdn, const std::string& meid);
    virtual ~CarrierIdentifierGroupEntity() = default;

    // "mcc", "mnc", "meid", "mdn", "phoneType"; absent fields are left out.
    virtual nlohmann::json toDictionary() const;

    std::optional<std::string> meid;
    std::optional<std::string> mdn;
    std::optional<std::string> mcc;
    std::optional<std::string> mnc;
    std::optional<std::string> phoneType;
};

} // namespace rizirara
