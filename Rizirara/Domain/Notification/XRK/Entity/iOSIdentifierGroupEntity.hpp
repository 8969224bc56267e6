#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The device identifiers of a push registration.
class iOSIdentifierGroupEntity {
public:
    // udid empty; identifierForVendor from the device (empty when it has none).
    iOSIdentifierGroupEntity();
    virtual ~iOSIdentifierGroupEntity() = default;

    // "identifierForVendor", "udid"; absent fields are left out.
    virtual nlohmann::json toDictionary() const;

    std::optional<std::string> udid;
    std::optional<std::string> identifierForVendor;
};

} // namespace rizirara
