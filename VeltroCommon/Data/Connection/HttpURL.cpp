#include "VeltroCommon/Data/Connection/HttpURL.hpp"

#include <array>
#include <cctype>
#include <string>

#include "Platform/Text/PercentEncoding.hpp"

namespace veltro {
namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSubDelim(char c) {
    switch (c) {
        case '!': case '$': case '&': case '\'': case '(': case ')':
        case '*': case '+': case ',': case ';': case '=':
            return true;
        default:
            return false;
    }
}

// Unreserved characters and sub-delims, by byte.
const std::array<bool, 256>& plainComponentChars() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> chars{};
        for (int c = 0; c < 256; ++c) {
            chars[c] = platform::PercentEncoding::isUnreserved(static_cast<unsigned char>(c)) ||
                       isSubDelim(static_cast<char>(c));
        }
        return chars;
    }();
    return table;
}

// Characters allowed in a component: unreserved, sub-delims, extra, and
// "%" followed by two hexadecimal digits.
bool validComponent(std::string_view s, std::string_view extra) {
    const auto& plain = plainComponentChars();
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (plain[static_cast<unsigned char>(c)]) {
            continue;
        }
        if (c == '%') {
            if (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2])) {
                return false;
            }
            i += 2;
            continue;
        }
        if (extra.find(c) != std::string_view::npos) {
            continue;
        }
        return false;
    }
    return true;
}

bool validScheme(std::string_view s) {
    if (s.empty() || !isAlpha(s[0])) {
        return false;
    }
    for (char c : s) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

std::string lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// RFC 3986 section 5.2.4, in one pass: the input is read through a cursor and
// the output only grows or shrinks at its end, so the work is linear in the
// path's length.
std::string removeDotSegments(std::string_view input) {
    std::string output;
    output.reserve(input.size());
    // Drops the last segment of the output and the "/" before it.
    auto dropLastSegment = [&output] {
        auto slash = output.rfind('/');
        output.erase(slash == std::string::npos ? 0 : slash);
    };
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);  // keeps the second "/"
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../")) {
            input.remove_prefix(3);  // keeps the second "/"
            dropLastSegment();
        } else if (input == "/..") {
            input = "/";
            dropLastSegment();
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            auto next = input.find('/', input[0] == '/' ? 1 : 0);
            if (next == std::string_view::npos) {
                next = input.size();
            }
            output.append(input.substr(0, next));
            input.remove_prefix(next);
        }
    }
    return output;
}

} // namespace

std::optional<HttpURL> HttpURL::parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return parseReference(text);
}

std::optional<HttpURL> HttpURL::parseReference(std::string_view text) {
    HttpURL url;
    url.text_ = std::string(text);
    std::string_view rest = text;

    auto fragmentAt = rest.find('#');
    if (fragmentAt != std::string_view::npos) {
        auto fragment = rest.substr(fragmentAt + 1);
        if (!validComponent(fragment, ":@/?")) {
            return std::nullopt;
        }
        url.fragment_ = std::string(fragment);
        rest = rest.substr(0, fragmentAt);
    }
    auto queryAt = rest.find('?');
    if (queryAt != std::string_view::npos) {
        auto query = rest.substr(queryAt + 1);
        if (!validComponent(query, ":@/?")) {
            return std::nullopt;
        }
        url.query_ = std::string(query);
        rest = rest.substr(0, queryAt);
    }
    auto colon = rest.find(':');
    auto slash = rest.find('/');
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) {
        auto scheme = rest.substr(0, colon);
        if (!validScheme(scheme)) {
            return std::nullopt;
        }
        url.scheme_ = std::string(scheme);
        rest = rest.substr(colon + 1);
    }
    if (rest.rfind("//", 0) == 0) {
        rest = rest.substr(2);
        auto end = rest.find('/');
        auto authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        url.authority_ = std::string(authority);

        auto at = authority.rfind('@');
        if (at != std::string_view::npos) {
            if (!validComponent(authority.substr(0, at), ":")) {
                return std::nullopt;
            }
            url.userInfo_ = std::string(authority.substr(0, at));
            authority = authority.substr(at + 1);
        }
        std::string_view host;
        std::string_view portText;
        bool hasPort = false;
        if (!authority.empty() && authority[0] == '[') {
            auto close = authority.find(']');
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            host = authority.substr(0, close + 1);
            if (!validComponent(host.substr(1, host.size() - 2), ":")) {
                return std::nullopt;
            }
            auto after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after[0] != ':') {
                    return std::nullopt;
                }
                hasPort = true;
                portText = after.substr(1);
            }
        } else {
            auto portColon = authority.find(':');
            host = authority.substr(0, portColon);
            if (portColon != std::string_view::npos) {
                hasPort = true;
                portText = authority.substr(portColon + 1);
            }
            if (!validComponent(host, "")) {
                return std::nullopt;
            }
        }
        if (hasPort && !portText.empty()) {
            if (portText.size() > 5) {
                return std::nullopt;
            }
            int port = 0;
            for (char c : portText) {
                if (!isDigit(c)) {
                    return std::nullopt;
                }
                port = port * 10 + (c - '0');
            }
            if (port > 65535) {
                return std::nullopt;
            }
            url.port_ = port;
        }
        url.host_ = std::string(host);
    }
    if (!validComponent(rest, ":@/")) {
        return std::nullopt;
    }
    url.path_ = std::string(rest);
    return url;
}

bool HttpURL::isWebURL() const {
    if (!scheme_ || host_.empty()) {
        return false;
    }
    auto scheme = lower(*scheme_);
    return scheme == "http" || scheme == "https";
}

std::string HttpURL::origin() const {
    if (!scheme_ || host_.empty()) {
        return {};
    }
    auto scheme = lower(*scheme_);
    int port = port_.value_or(scheme == "https" ? 443 : scheme == "http" ? 80 : 0);
    return scheme + "://" + lower(host_) + ":" + std::to_string(port);
}

std::optional<HttpURL> HttpURL::resolving(std::string_view reference) const {
    auto ref = parseReference(reference);
    if (!ref) {
        return std::nullopt;
    }
    if (ref->scheme_) {
        std::string text = *ref->scheme_ + ":";
        if (ref->authority_) {
            text += "//" + *ref->authority_;
        }
        text += removeDotSegments(ref->path_);
        if (ref->query_) {
            text += "?" + *ref->query_;
        }
        if (ref->fragment_) {
            text += "#" + *ref->fragment_;
        }
        return parse(text);
    }
    if (!scheme_) {
        return std::nullopt;
    }
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    if (ref->authority_) {
        authority = ref->authority_;
        path = removeDotSegments(ref->path_);
        query = ref->query_;
    } else {
        authority = authority_;
        if (ref->path_.empty()) {
            path = path_;
            query = ref->query_ ? ref->query_ : query_;
        } else {
            if (ref->path_[0] == '/') {
                path = removeDotSegments(ref->path_);
            } else {
                std::string merged;
                if (authority_ && path_.empty()) {
                    merged = "/" + ref->path_;
                } else {
                    auto slash = path_.rfind('/');
                    merged = (slash == std::string::npos ? std::string() : path_.substr(0, slash + 1)) + ref->path_;
                }
                path = removeDotSegments(merged);
            }
            query = ref->query_;
        }
    }
    std::string text = *scheme_ + ":";
    if (authority) {
        text += "//" + *authority;
    }
    text += path;
    if (query) {
        text += "?" + *query;
    }
    if (ref->fragment_) {
        text += "#" + *ref->fragment_;
    }
    return parse(text);
}

} // namespace veltro
