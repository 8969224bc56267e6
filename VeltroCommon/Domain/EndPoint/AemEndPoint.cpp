#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"

namespace veltro {

namespace {

using C = AemEndPoint::Case;

// Path template of every case that has one. The templates are a table keyed
// by the case rather than an enumeration of their own with a constructor from
// the template text: nothing looks a template up by its text, and a case
// reaches its template in one step, so such an enumeration would be a second
// list of the same twenty names to keep in step with the cases.
constexpr std::array<std::pair<C, std::string_view>, 20> kTemplates{{
    {C::chatIssueTypes, "/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json"},
    {C::actionStrings, "/etc/appcontent.actions.veltro.%@.%@,%@,%@,%@,all,ios.json"},
    {C::callback, "/etc/appcontent.callback.veltro.any.%@.json"},
    {C::careContent, "/content/app/veltro/%@/care/_jcr_content.getPageData.getChildPages.json"},
    {C::getDeviceDetailContents, "/etc/devices.getDeviceDetails.ensembleId.%@.json"},
    {C::zidizadeIssueTypes, "/content/app/veltro/%@/support/reportissues/_jcr_content.components.allchildren.json"},
    {C::getServiceContent, "/etc/services.get.ensembleId.%@.json"},
    {C::getConfig, "/content/app/i18n/veltro/ios/config/%@.json"},
    {C::getDynamicStrings, "/content/app/i18n/veltro/ios/%@.json"},
    {C::getPlansContent, "/etc/plans.get.ensembleId.%@.json"},
    {C::getDevicesContent, "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.%@.json"},
    {C::getShopContent, "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"},
    {C::getEquipmentProtection, "/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete.%@.json"},
    {C::CampaignContent, "/content/app/veltro/%@/genericCampaign/_jcr_content.getPageData.json"},
    {C::salesContent, "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json"},
    {C::devicePaymentOptions, "/etc/adminpage.getcontent.device-payment-options.json"},
    {C::deviceShippingOptions, "/etc/adminpage.getcontent.device-shipping-options.json"},
    {C::getAALTradeInContent, "/content/dam/veltro/commerce/tradein-dropdown.config.json"},
    {C::LumoraContent, "/content/app/veltro/en_us/account/getready/_jcr_content.components.json"},
    {C::ATSTExclusions, "/etc/appcontent.atstpermissions.json"},
}};

std::string_view templateOf(C c) {
    auto it = std::find_if(kTemplates.begin(), kTemplates.end(), [c](const auto& entry) { return entry.first == c; });
    return it == kTemplates.end() ? std::string_view{} : it->second;
}

// "-", "." and "," become "_"; nothing else changes.
std::string encodeAemParameter(std::string value) {
    std::replace(value.begin(), value.end(), '-', '_');
    std::replace(value.begin(), value.end(), '.', '_');
    std::replace(value.begin(), value.end(), ',', '_');
    return value;
}

// A content-server file path: every segment encoded as a path segment, the "/"
// between them kept, so the path can neither carry a query or fragment nor
// step out of its folder.
std::string filePath(const std::string& path) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        out += fillPathTemplate("%@", {segment});
        if (slash == std::string::npos) {
            break;
        }
        out.push_back('/');
        start = slash + 1;
    }
    return out;
}


} // namespace

AemEndPoint::AemEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

AemEndPoint AemEndPoint::chatIssueTypes(std::string language) { return {C::chatIssueTypes, {std::move(language)}}; }
AemEndPoint AemEndPoint::actionStrings(std::string language, std::string appVersion, std::string deviceModel,
                                       std::string osVersion, std::string campaignId) {
    return {C::actionStrings,
            {std::move(language), std::move(appVersion), std::move(deviceModel), std::move(osVersion),
             std::move(campaignId)}};
}
AemEndPoint AemEndPoint::callback(std::string language) { return {C::callback, {std::move(language)}}; }
AemEndPoint AemEndPoint::careContent(std::string language) { return {C::careContent, {std::move(language)}}; }
AemEndPoint AemEndPoint::getDeviceDetailContents(std::string ensembleId) {
    return {C::getDeviceDetailContents, {std::move(ensembleId)}};
}
AemEndPoint AemEndPoint::image(std::string path) { return {C::image, {std::move(path)}}; }
AemEndPoint AemEndPoint::zidizadeIssueTypes(std::string language) {
    return {C::zidizadeIssueTypes, {std::move(language)}};
}
AemEndPoint AemEndPoint::getServiceContent(std::string serviceIds) {
    return {C::getServiceContent, {std::move(serviceIds)}};
}
AemEndPoint AemEndPoint::getConfig(std::string language) { return {C::getConfig, {std::move(language)}}; }
AemEndPoint AemEndPoint::getDynamicStrings(std::string language) {
    return {C::getDynamicStrings, {std::move(language)}};
}
AemEndPoint AemEndPoint::getPlansContent(std::string planIds) { return {C::getPlansContent, {std::move(planIds)}}; }
AemEndPoint AemEndPoint::getDevicesContent(std::string itemIds) {
    return {C::getDevicesContent, {std::move(itemIds)}};
}
AemEndPoint AemEndPoint::getShopContent(std::string language) { return {C::getShopContent, {std::move(language)}}; }
AemEndPoint AemEndPoint::getEquipmentProtection(std::string ensembleId) {
    return {C::getEquipmentProtection, {std::move(ensembleId)}};
}
AemEndPoint AemEndPoint::CampaignContent(std::string language) {
    return {C::CampaignContent, {std::move(language)}};
}
AemEndPoint AemEndPoint::salesContent() { return {C::salesContent, {}}; }
AemEndPoint AemEndPoint::devicePaymentOptions() { return {C::devicePaymentOptions, {}}; }
AemEndPoint AemEndPoint::deviceShippingOptions() { return {C::deviceShippingOptions, {}}; }
AemEndPoint AemEndPoint::getAALTradeInContent() { return {C::getAALTradeInContent, {}}; }
AemEndPoint AemEndPoint::salesReviewsURL() { return {C::salesReviewsURL, {}}; }
AemEndPoint AemEndPoint::LumoraContent() { return {C::LumoraContent, {}}; }
AemEndPoint AemEndPoint::ATSTExclusions() { return {C::ATSTExclusions, {}}; }

std::string AemEndPoint::endpointString() const {
    std::string base = getBaseURL(ApiType::AEM);
    switch (case_) {
    case C::image: {
        const std::string& path = values_.at(0);
        // Joined without a separator, a path would run on into the host name.
        bool needsSlash = !base.empty() && base.back() != '/' && !path.empty() && path.front() != '/';
        return base + (needsSlash ? "/" : "") + filePath(path);
    }
    case C::salesReviewsURL:
        return base + ConfigManager().getStringValueForKey(WebURLKeys::SalesReviewsURL);
    case C::actionStrings:
        return base + fillPathTemplate(templateOf(case_),
                                       {values_[0], encodeAemParameter(values_[1]), encodeAemParameter(values_[2]),
                                        encodeAemParameter(values_[3]), encodeAemParameter(values_[4])});
    default:
        return base + fillPathTemplate(templateOf(case_), std::vector<EndPointValue>(values_.begin(), values_.end()));
    }
}

HttpMethod AemEndPoint::method() const { return HttpMethod::GET; }

} // namespace veltro
