/*
 * Reads a token kind and its client key from a JSON object, checking both types first because
 * get_ref and get throw on a mismatch. An empty client key is accepted.
 */
#include "VeltroCommon/Domain/Environment/AuthToken.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

std::optional<AuthToken> AuthToken::fromData(const nlohmann::json& data) {
    if (!data.is_object()) {
        return std::nullopt;
    }
    auto type = data.find("authTokenType");
    auto key = data.find("clientKey");
    if (type == data.end() || !type->is_string() || key == data.end() || !key->is_string()) {
        return std::nullopt;
    }
    auto tokenType = fromRawValue<AuthTokenType>(std::string_view(type->get_ref<const std::string&>()));
    if (!tokenType) {
        return std::nullopt;
    }
    return AuthToken{*tokenType, key->get<std::string>()};
}

} // namespace veltro
