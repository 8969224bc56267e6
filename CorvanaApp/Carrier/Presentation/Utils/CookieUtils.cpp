#include "CorvanaApp/Carrier/Presentation/Utils/CookieUtils.hpp"

#include <algorithm>
#include <chrono>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Net/ParsedURL.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {

namespace {

// A cookie name or value that stays one cookie: no separator of attributes
// or cookies, no control character.
bool isCookieText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == ';' || c == ',' || u < 0x20 || u == 0x7F;
    });
}

// Written inside a single-quoted script string.
std::string quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '\'') {
            out.push_back('\\');
            out.push_back(c);
        } else if (text.compare(i, 3, "\xE2\x80\xA8") == 0 || text.compare(i, 3, "\xE2\x80\xA9") == 0) {
            out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::optional<std::string> CookieUtils::cookieDomain(const std::string& url,
                                                     const std::vector<std::string>& allowedDomains) {
    // The host as the web view and the transport read it.
    const auto link = platform::ParsedURL::parse(url);
    if (!link || link->scheme() != "https" || link->hasUserInfo()) {
        return std::nullopt;
    }
    const std::string& host = link->host();
    for (const auto& entry : allowedDomains) {
        const std::string domain = platform::Unicode::lowercased(entry);
        if (domain.empty()) {
            continue;
        }
        if (host == domain) {
            return host;
        }
        if (host.size() > domain.size() + 1 && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
            host[host.size() - domain.size() - 1] == '.') {
            return "." + domain;
        }
    }
    return std::nullopt;
}

std::string CookieUtils::getJSCookiesString(const std::string& url, const std::map<std::string, std::string>& cookies) {
    return getJSCookiesString(url, cookies, BuildSettings::current().webViewCookieDomains());
}

std::string CookieUtils::getJSCookiesString(const std::string& url, const std::map<std::string, std::string>& cookies,
                                            const std::vector<std::string>& allowedDomains) {
    const auto domain = cookieDomain(url, allowedDomains);
    if (!domain) {
        return {};
    }
    std::string script;
    for (const auto& [name, value] : cookies) {
        if (name.empty() || !isCookieText(name) || !isCookieText(value) || name.find('=') != std::string::npos) {
            continue;
        }
        // The expiry in the cookie date form ("Wed, 16 Dec 2026 19:38:23 GMT"):
        // a page's cookie reader finds no month name in "2026-12-16 19:38:23
        // +0000", drops that expiry and keeps the cookie only for the session.
        const auto expiry = platform::Clock::current()->now() + std::chrono::seconds(kCookieLifetime);
        script += "document.cookie='" + quoted(name) + "=" + quoted(value) + "; domain=" + *domain +
                  "; Path=/;secure;Expires=" + toUTC(expiry) + ";'; ";
    }
    return script;
}

} // namespace veltro
