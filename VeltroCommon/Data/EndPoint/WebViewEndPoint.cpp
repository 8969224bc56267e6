#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"

#include <string_view>
#include <utility>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro {

namespace {

enum class Link {
    baseAlone,        // the Webview base link
    baseAndValue,     // the Webview base link followed by the configured path
    valueAlone,       // the configured complete link
    baseAndTemplate,  // the Webview base link followed by the configured template, filled
};

struct Page {
    std::string_view configKey;
    Link link;
};

// Indexed by WebViewEndPoint::Case.
constexpr Page kPages[] = {
    {WebURLKeys::VeltroSearch, Link::baseAndTemplate},
    {"", Link::baseAlone},
    {WebURLKeys::ViewMyBill, Link::baseAndValue},
    {WebURLKeys::AccountRegister, Link::valueAlone},
    {WebURLKeys::AccountForgotUsername, Link::valueAlone},
    {WebURLKeys::AccountForgotPassword, Link::valueAlone},
    {WebURLKeys::SupportAccountBilling, Link::baseAndValue},
    {WebURLKeys::SupportConnectivity, Link::baseAndValue},
    {WebURLKeys::SupportDevice, Link::baseAndValue},
    {WebURLKeys::SupportInternational, Link::baseAndValue},
    {WebURLKeys::Shop, Link::valueAlone},
    {WebURLKeys::PrivacyPolicy, Link::baseAndValue},
    {WebURLKeys::ZuvaLeaseFAQs, Link::baseAndValue},
    {WebURLKeys::SalesTermsUrl, Link::valueAlone},
};

// The trimmed text value of a configuration key; "" when it is missing or not a text.
std::string configuredText(std::string_view key) { return ConfigManager().getStringValueForKey(key); }

} // namespace

WebViewEndPoint::WebViewEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

WebViewEndPoint WebViewEndPoint::veltroSearch(std::string searchText) {
    return {Case::veltroSearch, {std::move(searchText)}};
}
WebViewEndPoint WebViewEndPoint::veltro() { return {Case::veltro, {}}; }
WebViewEndPoint WebViewEndPoint::viewMyBill() { return {Case::viewMyBill, {}}; }
WebViewEndPoint WebViewEndPoint::accountRegister() { return {Case::accountRegister, {}}; }
WebViewEndPoint WebViewEndPoint::accountForgotUsername() { return {Case::accountForgotUsername, {}}; }
WebViewEndPoint WebViewEndPoint::accountForgotPassword() { return {Case::accountForgotPassword, {}}; }
WebViewEndPoint WebViewEndPoint::supportAccountBilling() { return {Case::supportAccountBilling, {}}; }
WebViewEndPoint WebViewEndPoint::supportConnectivity() { return {Case::supportConnectivity, {}}; }
WebViewEndPoint WebViewEndPoint::supportDevice() { return {Case::supportDevice, {}}; }
WebViewEndPoint WebViewEndPoint::supportInternational() { return {Case::supportInternational, {}}; }
WebViewEndPoint WebViewEndPoint::shop() { return {Case::shop, {}}; }
WebViewEndPoint WebViewEndPoint::privacyPolicy() { return {Case::privacyPolicy, {}}; }
WebViewEndPoint WebViewEndPoint::zuvaLeaseFAQs() { return {Case::zuvaLeaseFAQs, {}}; }
WebViewEndPoint WebViewEndPoint::salesTermsUrl() { return {Case::salesTermsUrl, {}}; }

std::string WebViewEndPoint::endpointString() const {
    const Page& page = kPages[static_cast<std::size_t>(case_)];
    switch (page.link) {
        case Link::baseAlone:
            return getBaseURL(ApiType::Webview);
        case Link::baseAndValue:
            return getBaseURL(ApiType::Webview) + configuredText(page.configKey);
        case Link::valueAlone:
            return configuredText(page.configKey);
        case Link::baseAndTemplate: {
            const std::string base = getBaseURL(ApiType::Webview);
            const std::string format = configuredText(page.configKey);
            const auto encoded = encodeToUTF8(values_.empty() ? std::string() : values_[0]);
            if (!encoded) {
                return base + format;
            }
            // Literal "%@" substitution of the encoded text; nothing else in the
            // remote text is read as a directive.
            return base + fillPathTemplate(format, {EndPointValue::readyMade(*encoded)});
        }
    }
    return {};
}

HttpMethod WebViewEndPoint::method() const { return HttpMethod::GET; }

} // namespace veltro
