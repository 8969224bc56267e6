#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The compact JSON of a payment body; on failure the debug log gets
// "json error: " and the reason (never the body or a value of it) and the
// result is nothing.
std::optional<std::string> salesPostData(const nlohmann::json& body);

} // namespace rizirara
