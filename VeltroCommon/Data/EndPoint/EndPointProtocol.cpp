/*
 * Turns a route and its values into a complete URL: the base link comes from the active
 * environment, then the template is copied with each placeholder replaced by a value. How a value
 * is encoded depends on its place in the template, so a single scan both copies the text and
 * tracks that place. Nothing is kept between calls, so each URL follows the environment and
 * language read at that time.
 */
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

#include "Platform/Text/PercentEncoding.hpp"
#include "VeltroCommon/Domain/Environment/Environment.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

std::string getBaseURL(ApiType type) {
    auto environment = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    if (!environment) {
        return {};
    }
    // The first link of the kind wins; a later duplicate is not looked at.
    for (const auto& link : environment->apiList) {
        if (link.apiType == type) {
            bool spanish = VeltroCommonUtils::getDeviceLocale() == rawValue(PossibleLanguages::Spanish);
            return spanish ? link.spanishBaseUrl : link.baseUrl;
        }
    }
    return {};
}

std::string EndPointProtocol::getUrl(ApiType type) const {
    // The base link first, then the endpoint's own text: the operands of "+"
    // have no order of their own.
    std::string url = getBaseURL(type);
    return url + endpointString();
}

namespace {

std::string encodePathSegment(const std::string& text) {
    // Dots are unreserved and would pass the encoder unchanged, so these two whole texts are
    // handled first; "..." or "a.b" needs no such step.
    if (text == "." || text == "..") {
        return text == "." ? "%2E" : "%2E%2E";
    }
    return platform::PercentEncoding::encode(text, [](unsigned char c) {
        return platform::PercentEncoding::isUnreserved(c) || c == '!' || c == '$' || c == '\'' || c == '(' ||
               c == ')' || c == '*' || c == ',' || c == ';' || c == ':' || c == '@' || c == '=' || c == '&' ||
               c == '+';
    });
}

// Does not keep "&", "=" and "+", which the path version keeps: "a&b=c" becomes "a%26b%3Dc" and so
// stays one value.
std::string encodeQueryValue(const std::string& text) {
    return platform::PercentEncoding::encode(text, [](unsigned char c) {
        return platform::PercentEncoding::isUnreserved(c) || c == '!' || c == '$' || c == '\'' || c == '(' ||
               c == ')' || c == '*' || c == ',' || c == ';' || c == ':' || c == '@' || c == '/' || c == '?';
    });
}

template <typename Values>
std::string fill(std::string_view pathTemplate, const Values& values) {
    std::string out;
    out.reserve(pathTemplate.size() + 32);
    auto next = values.begin();
    bool inQuery = false;
    for (std::size_t i = 0; i < pathTemplate.size(); ++i) {
        char c = pathTemplate[i];
        if (c == '%' && i + 1 < pathTemplate.size() && pathTemplate[i + 1] == '@') {
            // A value goes to the output and is not scanned again, so a "?" or "%@" inside it
            // neither starts the query nor takes another value; surplus values are ignored.
            if (next != values.end()) {
                if (next->isReadyMade) {
                    out += next->text;
                } else {
                    out += inQuery ? encodeQueryValue(next->text) : encodePathSegment(next->text);
                }
                ++next;
            }
            ++i;
            continue;
        }
        if (c == '?') {
            inQuery = true;
        }
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string fillPathTemplate(std::string_view pathTemplate, std::initializer_list<EndPointValue> values) {
    return fill(pathTemplate, values);
}

std::string fillPathTemplate(std::string_view pathTemplate, const std::vector<EndPointValue>& values) {
    return fill(pathTemplate, values);
}

std::string endpointURL(const EndPointRoute& route, const std::vector<std::string>& values) {
    // Plain strings become values without the ready-made mark, so everything passed here is
    // encoded.
    std::vector<EndPointValue> filled(values.begin(), values.end());
    return getBaseURL(route.server) + fillPathTemplate(route.pathTemplate, filled);
}

} // namespace veltro
