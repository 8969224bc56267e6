#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The application version of a push registration.
class iOSAppVersionEntity {
public:
    // The bundle's short version and display name (empty when missing).
    iOSAppVersionEntity();
    virtual ~iOSAppVersionEntity() = default;

    // "versionName", "buildName"; the store fields are never sent.
    virtual nlohmann::json toDictionary() const;

    std::optional<std::string> versionName;
    std::optional<std::string> buildName;
    std::optional<std::string> storeName;
    std::optional<std::string> storeVersionName;
};

} // namespace rizirara
