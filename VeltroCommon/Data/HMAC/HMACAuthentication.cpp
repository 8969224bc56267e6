#include "VeltroCommon/Data/HMAC/HMACAuthentication.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Text/PercentEncoding.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Data/HMAC/HMAC.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {

namespace {

// Decodes the UTF-8 sequence at `pos`; returns the code point and its length,
// or {-1, 1} for a byte that does not start a valid sequence.
std::pair<std::int32_t, std::size_t> codePointAt(const std::string& s, std::size_t pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        return {b0, 1};
    }
    std::size_t length = 0;
    std::int32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return {-1, 1};
    }
    if (pos + length > s.size()) {
        return {-1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return {-1, 1};
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, length};
}

// Tab and the space separators; line breaks are not white space here.
bool isBlank(std::int32_t cp) {
    return cp == 0x09 || cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

std::string asciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return text;
}

// Case-insensitive, locale-free ordering; names equal but for case keep a
// fixed order by their bytes.
bool caseInsensitiveLess(const std::string& a, const std::string& b) {
    const std::string la = asciiLower(a);
    const std::string lb = asciiLower(b);
    if (la != lb) {
        return la < lb;
    }
    return a < b;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
}


} // namespace

std::string HMACAuthentication::getHMACKey() const {
    return BuildSettings::current().defaultHMACKey();
}

HMACHeaderMap HMACAuthentication::getPrimeHeaders(const HMACHeaderMap& headers) const {
    return headers;
}

std::string HMACAuthentication::getVLWS1Headers(const HMACHeaderMap& headers) const {
    const HMACHeaderMap prime = getPrimeHeaders(headers);
    std::vector<const HMACHeaderMap::value_type*> entries;
    entries.reserve(prime.size());
    for (const auto& entry : prime) {
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return caseInsensitiveLess(a->first, b->first); });

    std::string block;
    for (const auto* entry : entries) {
        block += asciiLower(trim(entry->first));
        block += HEADER_SEPARATOR;
        block += trim(entry->second);
        block += LINE_FEED;
    }
    return block;
}

std::string HMACAuthentication::getVLWS1Resource(const std::string& url) const {
    // The transport refuses a URL that does not parse, so such a request is
    // never sent; its resource is the empty text.
    const std::optional<HttpURL> parsed = HttpURL::parse(url);
    if (!parsed) {
        return {};
    }

    std::string resource = platform::PercentEncoding::decode(parsed->path());
    if (resource.size() > 1 && resource.back() == '/') {
        resource.pop_back();
    }

    if (!parsed->query()) {
        return resource;
    }
    std::map<std::string, std::string> parameters;
    for (const std::string& piece : split(*parsed->query(), QUERY_KEY_SEPARATOR.front())) {
        const std::vector<std::string> nameAndValue = split(piece, QUERY_VALUE_SEPARATOR.front());
        if (nameAndValue.size() >= 2) {
            parameters[nameAndValue[0]] = nameAndValue[1];
        }
    }
    std::vector<const std::pair<const std::string, std::string>*> sorted;
    for (const auto& parameter : parameters) {
        sorted.push_back(&parameter);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto* a, const auto* b) { return caseInsensitiveLess(a->first, b->first); });

    bool first = true;
    for (const auto* parameter : sorted) {
        resource += first ? QUERY_SEPARATOR : QUERY_KEY_SEPARATOR;
        first = false;
        resource += asciiLower(parameter->first);
        resource += QUERY_VALUE_SEPARATOR;
        resource += parameter->second;
    }
    return resource;
}

std::string HMACAuthentication::getVLWS1Signature(const ConnectionRequest& request) const {
    std::string canonical = request.getHttpMethod();
    canonical += LINE_FEED;

    const std::optional<std::string> contentMD5 = getHeaderWithName(std::string("Content-MD5"), &request);
    canonical += isStringValid(contentMD5) ? *contentMD5 : std::string(EMPTY_STRING);
    canonical += LINE_FEED;

    const std::optional<std::string> contentType = getHeaderWithName(std::string("Content-Type"), &request);
    canonical += isStringValid(contentType) ? *contentType : std::string(EMPTY_STRING);
    canonical += LINE_FEED;

    // Only text values are sent as header fields, so only they are signed.
    HMACHeaderMap headers;
    if (request.requestCustomHeaders.is_object()) {
        for (const auto& [name, value] : request.requestCustomHeaders.items()) {
            if (value.is_string()) {
                headers.emplace(name, value.get<std::string>());
            }
        }
    }
    canonical += getVLWS1Headers(headers);
    canonical += getVLWS1Resource(request.requestURL);
    return canonical;
}

std::string HMACAuthentication::base64EncodedHMAC(const std::string& text) const {
    return HMAC::hmacsha1(text, getHMACKey());
}

std::string HMACAuthentication::trim(const std::string& text) const {
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto [cp, length] = codePointAt(text, pos);
        if (!isBlank(cp)) {
            begin = std::min(begin, pos);
            end = pos + length;
        }
        pos += length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string();
}

bool HMACAuthentication::isStringValid(const std::optional<std::string>& text) const {
    return text.has_value() && !trim(*text).empty();
}

std::optional<std::string> HMACAuthentication::getHeaderWithName(const std::optional<std::string>& name,
                                                                 const ConnectionRequest* request) const {
    if (!name || request == nullptr) {
        return std::nullopt;
    }
    return request->getHeaderValue(*name);
}

} // namespace veltro
