#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"


namespace veltro {

namespace {

bool isAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHex(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isUnreserved(unsigned char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isSubDelim(unsigned char c) {
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}

// Characters allowed in a part, "%XX" escapes checked.
bool validPart(std::string_view part, std::string_view extra) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        auto c = static_cast<unsigned char>(part[i]);
        if (c == '%') {
            if (i + 2 >= part.size() || !isHex(static_cast<unsigned char>(part[i + 1])) ||
                !isHex(static_cast<unsigned char>(part[i + 2]))) {
                return false;
            }
            i += 2;
            continue;
        }
        if (isUnreserved(c) || isSubDelim(c) || c == ':' || c == '@' || extra.find(static_cast<char>(c)) != std::string_view::npos) {
            continue;
        }
        return false;
    }
    return true;
}

bool validScheme(std::string_view scheme) {
    if (scheme.empty() || !isAlpha(static_cast<unsigned char>(scheme[0]))) {
        return false;
    }
    for (char ch : scheme) {
        auto c = static_cast<unsigned char>(ch);
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

bool validAuthority(std::string_view authority) {
    auto at = authority.rfind('@');
    std::string_view userInfo = at == std::string_view::npos ? std::string_view{} : authority.substr(0, at);
    std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (!validPart(userInfo, "")) {
        return false;
    }
    std::string_view host = hostPort;
    std::string_view port;
    if (!hostPort.empty() && hostPort.front() == '[') {
        auto close = hostPort.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        for (char ch : hostPort.substr(1, close - 1)) {
            auto c = static_cast<unsigned char>(ch);
            if (!isHex(c) && c != ':' && c != '.') {
                return false;
            }
        }
        std::string_view rest = hostPort.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return false;
            }
            port = rest.substr(1);
        }
        host = {};
    } else if (auto colon = hostPort.rfind(':'); colon != std::string_view::npos) {
        host = hostPort.substr(0, colon);
        port = hostPort.substr(colon + 1);
    }
    for (char ch : port) {
        if (!isDigit(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    for (char ch : host) {
        auto c = static_cast<unsigned char>(ch);
        if (c == ':' || c == '@') {
            return false;
        }
    }
    return validPart(host, "");
}

} // namespace

std::optional<URLComponents> URLComponents::parse(std::string_view text) {
    URLComponents result;
    std::string_view rest = text;
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        std::string_view fragment = rest.substr(hash + 1);
        if (!validPart(fragment, "/?")) {
            return std::nullopt;
        }
        result.fragment = std::string(fragment);
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        std::string_view query = rest.substr(question + 1);
        if (!validPart(query, "/?")) {
            return std::nullopt;
        }
        result.query = std::string(query);
        rest = rest.substr(0, question);
    }
    // Scheme: text before the first ":" when no "/" comes before it.
    std::string_view hierarchical = rest;
    auto colon = rest.find(':');
    auto slash = rest.find('/');
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) {
        if (!validScheme(rest.substr(0, colon))) {
            return std::nullopt;
        }
        hierarchical = rest.substr(colon + 1);
    }
    std::string_view path = hierarchical;
    if (hierarchical.substr(0, 2) == "//") {
        std::string_view afterSlashes = hierarchical.substr(2);
        auto end = afterSlashes.find('/');
        std::string_view authority = afterSlashes.substr(0, end);
        if (!validAuthority(authority)) {
            return std::nullopt;
        }
        path = end == std::string_view::npos ? std::string_view{} : afterSlashes.substr(end);
    }
    if (!validPart(path, "/")) {
        return std::nullopt;
    }
    result.beforeQuery = std::string(rest);
    return result;
}

std::string URLComponents::encodeQueryComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool keep = isUnreserved(c) || c == '!' || c == '$' || c == '\'' || c == '(' || c == ')' || c == '*' ||
                    c == ',' || c == ';' || c == ':' || c == '@' || c == '/' || c == '?';
        if (keep) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void URLComponents::setQueryItems(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string encoded;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            encoded += '&';
        }
        encoded += encodeQueryComponent(items[i].first);
        encoded += '=';
        encoded += encodeQueryComponent(items[i].second);
    }
    query = std::move(encoded);
}

std::string URLComponents::string() const {
    std::string out = beforeQuery;
    if (query) {
        out += '?';
        out += *query;
    }
    if (fragment) {
        out += '#';
        out += *fragment;
    }
    return out;
}

} // namespace veltro
