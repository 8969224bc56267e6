#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Environment/ApiLink.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentKey.hpp"

namespace veltro {

// One environment of the environment list.
class Environment {
public:
    Environment(std::string id, EnvironmentKey key, std::string label, std::vector<ApiLink> apiList);

    // One "environments" entry: "id", "key" (one of the key texts), "label" and
    // "apiList" are required; unreadable base links are left out.
    static std::shared_ptr<Environment> fromData(const nlohmann::json& data);

    std::string id;
    EnvironmentKey key;
    std::string label;
    std::vector<ApiLink> apiList;

    // Equal when the ids are equal.
    bool operator==(const Environment& other) const { return id == other.id; }
};

} // namespace veltro
