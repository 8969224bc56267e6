#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

struct Notification {
    std::string name;
    nlohmann::json userInfo = nlohmann::json::object();
};

} // namespace platform
