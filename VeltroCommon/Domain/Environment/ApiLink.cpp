/*
 * Turns one settings entry into the links of a server kind, giving nothing when a required part is
 * unusable.
 */
#include "VeltroCommon/Domain/Environment/ApiLink.hpp"

#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

namespace {

// Missing, non-text, empty and unparsable values all give nothing, so callers cannot tell them
// apart. The type check must come before get_ref, which throws on a mismatch.
std::optional<std::string> urlText(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) {
        return std::nullopt;
    }
    const auto& text = it->get_ref<const std::string&>();
    if (text.empty() || !URLComponents::parse(text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<ApiLink> ApiLink::fromData(const nlohmann::json& data) {
    if (!data.is_object()) {
        return std::nullopt;
    }
    auto baseUrl = urlText(data, "baseUrl");
    if (!baseUrl) {
        return std::nullopt;
    }
    auto typeIt = data.find("apiType");
    if (typeIt == data.end() || !typeIt->is_string()) {
        return std::nullopt;
    }
    auto type = fromRawValue<ApiType>(std::string_view(typeIt->get_ref<const std::string&>()));
    if (!type) {
        return std::nullopt;
    }
    auto spanish = urlText(data, "spanishBaseUrl");
    // An unreadable Spanish link falls back to baseUrl just as a missing one does, and does not
    // reject the entry.
    return ApiLink{*type, *baseUrl, spanish.value_or(*baseUrl)};
}

} // namespace veltro
