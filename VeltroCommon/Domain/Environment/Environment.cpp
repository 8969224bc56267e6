/*
 * Builds an environment from a JSON entry and gives it the client keys that belong to its key.
 * fromData() checks the entry and collects its links, then the constructor fills the token list
 * from the key's own settings, so client keys are not read from the entry.
 */
#include "VeltroCommon/Domain/Environment/Environment.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

Environment::Environment(std::string id, EnvironmentKey key, std::string label, std::vector<ApiLink> apiList)
    : key(key), label(std::move(label)), apiList(std::move(apiList)), id_(std::move(id)) {
    // Here key is the parameter, which hides the member of that name. Entries that do not read as
    // a token are skipped, so getAuthToken() can find nothing for a kind.
    for (const auto& entry : key.getAuthTokenList()) {
        if (auto token = AuthToken::fromData(entry)) {
            authTokenList.push_back(std::move(*token));
        }
    }
}

std::optional<AuthToken> Environment::getAuthToken(AuthTokenType authTokenType) const {
    for (const auto& token : authTokenList) {
        if (token.authTokenType == authTokenType) {
            return token;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Environment> Environment::fromData(const nlohmann::json& data) {
    if (!data.is_object()) {
        return nullptr;
    }
    // Returns a pointer into data, or null when the member is missing or no text; the texts are
    // copied only when the environment is made.
    auto text = [&data](const char* name) -> const std::string* {
        auto it = data.find(name);
        return it != data.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    const std::string* id = text("id");
    const std::string* keyText = text("key");
    const std::string* label = text("label");
    if (id == nullptr || keyText == nullptr || label == nullptr) {
        return nullptr;
    }
    auto key = fromRawValue<EnvironmentKey>(std::string_view(*keyText));
    auto list = data.find("apiList");
    if (!key || list == data.end() || !list->is_array()) {
        return nullptr;
    }
    std::vector<ApiLink> links;
    for (const auto& entry : *list) {
        // An entry that is no object rejects the whole environment, while an object without a
        // usable link is only left out. An empty list is accepted and gives an environment without
        // links.
        if (!entry.is_object()) {
            return nullptr;
        }
        if (auto link = ApiLink::fromData(entry)) {
            links.push_back(std::move(*link));
        }
    }
    return std::make_shared<Environment>(*id, *key, *label, std::move(links));
}

} // namespace veltro
