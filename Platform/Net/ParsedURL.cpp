#include "Platform/Net/ParsedURL.hpp"

#include "Platform/Net/CurlLibrary.hpp"
#include "Platform/Text/Unicode.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {

namespace {

// libcurl's functions: a link is parsed only once the library is loaded.
const CurlLibrary& parsedURLCurl() { return *CurlLibrary::get(); }

struct ParsedURLHandleFree {
    void operator()(CURLU* handle) const { parsedURLCurl().url_cleanup(handle); }
};

// One part of the link; nothing when the link has none.
std::optional<std::string> parsedURLPart(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (parsedURLCurl().url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
    std::string text(value);
    parsedURLCurl().free(value);
    return text;
}

// A host the page engine reads as the same host: no percent escape left (an
// encoded "@" would make it another host, or none), no character beyond ASCII
// other than a letter, mark or number (a fullwidth "@" is one), no empty label
// (one trailing dot ends a fully qualified name, more do not).
bool parsedURLHostIsPlain(const std::string& host) {
    if (host.find('%') != std::string::npos || !Unicode::isValidUTF8(host)) return false;
    for (const auto& point : Unicode::decode(host)) {
        if (point.value >= 0x80 && !Unicode::isLetterMarkOrNumber(point.value)) return false;
    }
    if (host.front() == '[') return true;
    std::string name = host;
    if (name.back() == '.') name.pop_back();
    return !name.empty() && name.front() != '.' && name.back() != '.' && name.find("..") == std::string::npos;
}

std::string parsedURLLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<ParsedURL> ParsedURL::parse(const std::string& text) {
    // Without the transport's library there is no parser to read it as the transport would.
    if (CurlLibrary::get() == nullptr) return std::nullopt;
    std::unique_ptr<CURLU, ParsedURLHandleFree> handle(parsedURLCurl().url());
    if (!handle || text.find('\0') != std::string::npos) return std::nullopt;
    if (parsedURLCurl().url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = parsedURLPart(handle.get(), CURLUPART_SCHEME);
    auto host = parsedURLPart(handle.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    ParsedURL parsed;
    parsed.scheme_ = parsedURLLowercased(std::move(*scheme));
    if (host->empty() || !parsedURLHostIsPlain(*host)) return std::nullopt;
    parsed.host_ = parsedURLLowercased(std::move(*host));
    if (parsed.host_.back() == '.') parsed.host_.pop_back();
    parsed.hasUserInfo_ = parsedURLPart(handle.get(), CURLUPART_USER).has_value() ||
                          parsedURLPart(handle.get(), CURLUPART_PASSWORD).has_value();
    return parsed;
}

} // namespace platform
