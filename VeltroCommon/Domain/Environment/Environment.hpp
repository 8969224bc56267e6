#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Environment/ApiLink.hpp"
#include "VeltroCommon/Domain/Environment/AuthToken.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentKey.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentView.hpp"

namespace veltro {

// One environment of the environment list. Seen by the picker through
// EnvironmentView: its name is the label.
class Environment : public EnvironmentView {
public:
    // The client keys are those of the key's client-key group.
    Environment(std::string id, EnvironmentKey key, std::string label, std::vector<ApiLink> apiList);

    // One "environments" entry: "id", "key" (one of the key texts), "label" and
    // "apiList" (dictionaries only) are required; unreadable base links are left out.
    static std::shared_ptr<Environment> fromData(const nlohmann::json& data);

    std::string id() const override { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    std::string name() const override { return label; }

    EnvironmentKey key;
    std::string label;
    std::vector<ApiLink> apiList;
    // Login, Mag and Biometrics client keys, in that order.
    std::vector<AuthToken> authTokenList;

    // The first client key of that kind.
    std::optional<AuthToken> getAuthToken(AuthTokenType authTokenType) const;

    // Equal when the ids are equal.
    bool operator==(const Environment& other) const { return id_ == other.id_; }

private:
    std::string id_;
};

} // namespace veltro
