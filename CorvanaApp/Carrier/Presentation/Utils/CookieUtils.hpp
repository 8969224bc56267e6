#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// The script that signs the pages of the in-app web view in with the
// session's cookies. Cookies go only to https pages of the carrier's own web
// domains (the build kind's setting `webViewCookieDomains`), scoped to the
// listed domain the host lies in; any other link gets no cookie at all. The
// cookies carry the access token: scoped by the host's last two labels alone
// they would go to any site a link leads to (and to a whole two-part country
// suffix), and over plain http in clear.
//
// The cookie domain is therefore not simply the host's last two labels
// (cookieDomain() below). No cookie is stored in a shared cookie store:
// the web view takes its cookies from this script only, and nothing
// else would read them.
class CookieUtils {
public:
    // One statement per cookie ("document.cookie='name=value; domain=...;
    // Path=/;secure;Expires=<RFC 1123 date>;'; "), each expiring a day from
    // now. The date is the cookie header's form: a plain
    // "2026-12-16 19:38:23 +0000" has no month name, which a browser's reading
    // of a cookie date requires, and the page would keep such a cookie only
    // until the browser closes. Empty for a link that is not an https page of a listed domain, and
    // for no cookies. A name or value holding a ";", a "," or a control
    // character cannot be one cookie and is left out (a line break escaped
    // into the script would still end the cookie's text in the page).
    static std::string getJSCookiesString(const std::string& url, const std::map<std::string, std::string>& cookies);
    // As above, with the domains given.
    static std::string getJSCookiesString(const std::string& url, const std::map<std::string, std::string>& cookies,
                                          const std::vector<std::string>& allowedDomains);
    // The cookie domain of an https link's host: "." and the listed domain it
    // lies below, the host itself when it is listed; nothing otherwise.
    static std::optional<std::string> cookieDomain(const std::string& url, const std::vector<std::string>& allowedDomains);

    // Seconds a cookie lives.
    static constexpr long long kCookieLifetime = 86400;
};

} // namespace veltro
