#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Endpoints/ApiType.hpp"

namespace veltro {

// The base links of one server kind in one environment.
struct ApiLink {
    ApiType apiType;
    std::string baseUrl;
    // Used when the content language is Spanish; equals baseUrl when none is given.
    std::string spanishBaseUrl;

    // One "apiList" entry: "baseUrl" (a URL) and "apiType" (a server kind text)
    // are required; nothing when either is missing or unreadable.
    static std::optional<ApiLink> fromData(const nlohmann::json& data);
};

} // namespace veltro
