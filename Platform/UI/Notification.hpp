#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace platform {

struct Notification {
    std::string name;
    nlohmann::json userInfo = nlohmann::json::object();
    // The object the notification is about (usually the one posting it), or
    // none; observers compare it with the object they listen to.
    std::shared_ptr<const void> object = nullptr;
};

} // namespace platform
