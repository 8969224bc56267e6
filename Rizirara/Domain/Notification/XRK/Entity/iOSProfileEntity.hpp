#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The device profile of a push registration.
class iOSProfileEntity {
public:
    // Read from the device now; productName empty (it is never sent).
    iOSProfileEntity();
    virtual ~iOSProfileEntity() = default;

    // "model", "name", "systemName", "systemVersion"; absent fields are left out.
    virtual nlohmann::json toDictionary() const;

    std::optional<std::string> model;
    std::optional<std::string> name;
    std::optional<std::string> systemName;
    std::optional<std::string> systemVersion;
    std::optional<std::string> productName;
};

} // namespace rizirara
