#include "Sandbox/SandboxKeys.hpp"

#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace sandbox {

namespace {

constexpr const char* kSandboxEnvironmentId = "Sandbox";

} // namespace

SandboxKeys SandboxKeys::fromBuildSettings() {
    SandboxKeys keys;
    const auto& settings = veltro::BuildSettings::current();
    keys.apiKeyName = settings.apiKeyName();

    // A private store: reading the list must not touch the application's selection.
    veltro::EnvironmentRepository environments;
    environments.setEnvironments(settings.environmentsFileName());
    const auto environment = environments.environment(kSandboxEnvironmentId);
    if (!environment) {
        return keys;
    }
    keys.keyedHashKey = environment->key.getKeyedHashKey();
    auto clientKey = [&](veltro::AuthTokenType type) {
        auto token = environment->getAuthToken(type);
        return token ? token->clientKey : std::string();
    };
    keys.loginClientKey = clientKey(veltro::AuthTokenType::Login);
    keys.magClientKey = clientKey(veltro::AuthTokenType::Mag);
    keys.biometricsClientKey = clientKey(veltro::AuthTokenType::Biometrics);
    keys.xrkHMACKey = environment->key.getXrkHMACKey();
    return keys;
}

const std::string& SandboxKeys::clientKey(veltro::AuthTokenType type) const {
    switch (type) {
    case veltro::AuthTokenType::Login:
        return loginClientKey;
    case veltro::AuthTokenType::Mag:
        return magClientKey;
    case veltro::AuthTokenType::Biometrics:
        return biometricsClientKey;
    }
    return loginClientKey;
}

std::optional<veltro::AuthTokenType> SandboxKeys::kindOfClientKey(const std::string& key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    for (auto type : veltro::allCases<veltro::AuthTokenType>()) {
        if (clientKey(type) == key) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace sandbox
