#include "Platform/Net/ParsedURL.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {

namespace {

struct ParsedURLHandleFree {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// One part of the link; nothing when the link has none.
std::optional<std::string> parsedURLPart(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

std::string parsedURLLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<ParsedURL> ParsedURL::parse(const std::string& text) {
    std::unique_ptr<CURLU, ParsedURLHandleFree> handle(curl_url());
    if (!handle || text.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = parsedURLPart(handle.get(), CURLUPART_SCHEME);
    auto host = parsedURLPart(handle.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    ParsedURL parsed;
    parsed.scheme_ = parsedURLLowercased(std::move(*scheme));
    parsed.host_ = parsedURLLowercased(std::move(*host));
    while (!parsed.host_.empty() && parsed.host_.back() == '.') parsed.host_.pop_back();
    if (parsed.host_.empty()) return std::nullopt;
    parsed.hasUserInfo_ = parsedURLPart(handle.get(), CURLUPART_USER).has_value() ||
                          parsedURLPart(handle.get(), CURLUPART_PASSWORD).has_value();
    return parsed;
}

} // namespace platform
