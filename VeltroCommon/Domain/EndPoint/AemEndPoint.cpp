/*
 * Builds the full links of the content-server requests. Each factory stores a case and its values,
 * and endpointString later joins the content-server base link with the path made from them. For
 * most cases the path is a fixed template whose "%@" slots take the values in stored order; an
 * image brings its own path, and the sales reviews path is read from the remote configuration. The
 * order of values in a factory therefore has to match the slots of its template.
 */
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

// The path templates. Named constants, not an enumeration with text
// values: a C++ enumeration holds no texts, and only the templates' texts
// are read here (nothing looks one up by its text).
namespace AemEndPointStrings {
// The five slots are language, application version, device model, system version and campaign id.
// Dots and commas separate the fields here, so the last four values lose theirs through
// encodeAemParameter before they are filled in.
constexpr std::string_view ActionStrings = "/etc/appcontent.actions.veltro.%@.%@,%@,%@,%@,all,ios.json";
constexpr std::string_view Callback = "/etc/appcontent.callback.veltro.any.%@.json";
constexpr std::string_view ChatIssues =
    "/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json";
constexpr std::string_view SalesContent =
    "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
// The language slot stands where other templates have a fixed en_us folder.
constexpr std::string_view CareContent = "/content/app/veltro/%@/care/_jcr_content.getPageData.getChildPages.json";
constexpr std::string_view DeviceDetailContents = "/etc/devices.getDeviceDetails.ensembleId.%@.json";
constexpr std::string_view ZidizadeIssueTypes =
    "/content/app/veltro/%@/support/reportissues/_jcr_content.components.allchildren.json";
constexpr std::string_view DevicePaymentOptionsContent = "/etc/adminpage.getcontent.device-payment-options.json";
constexpr std::string_view DeviceShippingOptionsContent = "/etc/adminpage.getcontent.device-shipping-options.json";
constexpr std::string_view ServiceContent = "/etc/services.get.ensembleId.%@.json";
// One file per language, in a config folder of its own: "en" gives ".../ios/config/en.json", while
// DynamicStrings gives ".../ios/en.json" for the same language.
constexpr std::string_view Config = "/content/app/i18n/veltro/ios/config/%@.json";
constexpr std::string_view DynamicStrings = "/content/app/i18n/veltro/ios/%@.json";
constexpr std::string_view AALTradeInContent = "/content/dam/veltro/commerce/tradein-dropdown.config.json";
constexpr std::string_view PlansContent = "/etc/plans.get.ensembleId.%@.json";
constexpr std::string_view devicesContent =
    "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.%@.json";
constexpr std::string_view shopContent = "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json";
constexpr std::string_view equipmentProtectionContent =
    "/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete.%@.json";
constexpr std::string_view LumoraContent = "/content/app/veltro/en_us/account/getready/_jcr_content.components.json";
constexpr std::string_view CampaignContent = "/content/app/veltro/%@/genericCampaign/_jcr_content.getPageData.json";
constexpr std::string_view ATSTExclusions = "/etc/appcontent.atstpermissions.json";
} // namespace AemEndPointStrings

namespace AemPaths = AemEndPointStrings;

// The template of every case that has one (`image` and `salesReviewsURL`
// have none).
constexpr std::array<std::pair<C, std::string_view>, 20> kTemplates{{
    {C::chatIssueTypes, AemPaths::ChatIssues},
    {C::actionStrings, AemPaths::ActionStrings},
    {C::callback, AemPaths::Callback},
    {C::careContent, AemPaths::CareContent},
    {C::getDeviceDetailContents, AemPaths::DeviceDetailContents},
    {C::zidizadeIssueTypes, AemPaths::ZidizadeIssueTypes},
    {C::getServiceContent, AemPaths::ServiceContent},
    {C::getConfig, AemPaths::Config},
    {C::getDynamicStrings, AemPaths::DynamicStrings},
    {C::getPlansContent, AemPaths::PlansContent},
    {C::getDevicesContent, AemPaths::devicesContent},
    {C::getShopContent, AemPaths::shopContent},
    {C::getEquipmentProtection, AemPaths::equipmentProtectionContent},
    {C::CampaignContent, AemPaths::CampaignContent},
    {C::salesContent, AemPaths::SalesContent},
    {C::devicePaymentOptions, AemPaths::DevicePaymentOptionsContent},
    {C::deviceShippingOptions, AemPaths::DeviceShippingOptionsContent},
    {C::getAALTradeInContent, AemPaths::AALTradeInContent},
    {C::LumoraContent, AemPaths::LumoraContent},
    {C::ATSTExclusions, AemPaths::ATSTExclusions},
}};

// Gives an empty text for a case that is not in the table. endpointString handles image and
// salesReviewsURL before it gets here; a new case needs a row in the table or a branch of its own
// there, and the compiler will not point out a missing one, because that switch has a default.
std::string_view templateOf(C c) {
    auto it = std::find_if(kTemplates.begin(), kTemplates.end(), [c](const auto& entry) { return entry.first == c; });
    return it == kTemplates.end() ? std::string_view{} : it->second;
}

// "-", "." and "," become "_"; nothing else changes.
std::string encodeAemParameter(std::string value) {
    // Version "5.2.1" becomes "5_2_1" and model "A10,3" becomes "A10_3", so neither adds a field
    // to the comma-separated list in the path.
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
    // The path is cut at each "/". For "/img/a.png" the segments are "", "img" and "a.png"; the
    // empty first one is what keeps the leading slash in the result.
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A template of one slot gives the segment the same encoding as a value filled into any
        // other path.
        out += fillPathTemplate("%@", {segment});
        if (slash == std::string::npos) {
            break;
        }
        out.push_back('/');
        // After a trailing "/" the start equals the path's length, which substr accepts: the last
        // segment is then empty and the loop ends.
        start = slash + 1;
    }
    return out;
}

// The "/" between the base link and a path that lacks one: joined without it,
// the path would run on into the host name (and "x.example/a" would name
// another host).
const char* separatorBetween(const std::string& base, const std::string& path) {
    // The empty checks come first because back() and front() may not be called on an empty text.
    // With an empty path nothing is added and the link stays the bare base. A slash is only ever
    // added: a base "x.example" and a path "img/a.png" get one between them, and a slash already
    // present on either side is left alone.
    const bool needsSlash = !base.empty() && base.back() != '/' && !path.empty() && path.front() != '/';
    return needsSlash ? "/" : "";
}

} // namespace

// The factories return braced lists, which works only while this constructor is not explicit. The
// values are kept as given; encoding waits until endpointString.
AemEndPoint::AemEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

AemEndPoint AemEndPoint::chatIssueTypes(std::string language) { return {C::chatIssueTypes, {std::move(language)}}; }
AemEndPoint AemEndPoint::actionStrings(std::string language, std::string appVersion, std::string deviceModel,
                                       std::string osVersion, std::string campaignId) {
    // endpointString reads these five by index, so a change of order here has to be made there as
    // well.
    return {C::actionStrings,
            {std::move(language), std::move(appVersion), std::move(deviceModel), std::move(osVersion),
             std::move(campaignId)}};
}
AemEndPoint AemEndPoint::callback(std::string language) { return {C::callback, {std::move(language)}}; }
AemEndPoint AemEndPoint::careContent(std::string language) { return {C::careContent, {std::move(language)}}; }
AemEndPoint AemEndPoint::getDeviceDetailContents(std::string ensembleId) {
    return {C::getDeviceDetailContents, {std::move(ensembleId)}};
}
// The path is stored whole; endpointString splits it into segments and encodes them one by one.
AemEndPoint AemEndPoint::image(std::string path) { return {C::image, {std::move(path)}}; }
AemEndPoint AemEndPoint::zidizadeIssueTypes(std::string language) {
    return {C::zidizadeIssueTypes, {std::move(language)}};
}
// The template has a single slot, so several ids have to arrive already joined in this one text.
// The same holds for planIds and itemIds below.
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
        // at() throws std::out_of_range if no value was stored; the image factory stores exactly
        // one.
        const std::string& path = values_.at(0);
        return base + separatorBetween(base, path) + filePath(path);
    }
    case C::salesReviewsURL: {
        // Read from the configuration on each call, so the link follows a document loaded after
        // this object was made. While the key is missing the text is empty and the result is the
        // base link alone.
        const std::string path = ConfigManager().getStringValueForKey(WebURLKeys::SalesReviewsURL);
        // Unlike an image path, the configured text is appended as it stands, so a query in it
        // stays a query.
        return base + separatorBetween(base, path) + path;
    }
    case C::actionStrings:
        // The language goes in without encodeAemParameter, so a "-" in it is not turned into "_".
        // For "en", "5.2.1", "A10,3", "16.4" and "c-7" the path ends in
        // "veltro.en.5_2_1,A10_3,16_4,c_7,all,ios.json".
        return base + fillPathTemplate(templateOf(case_),
                                       {values_[0], encodeAemParameter(values_[1]), encodeAemParameter(values_[2]),
                                        encodeAemParameter(values_[3]), encodeAemParameter(values_[4])});
    default:
        // The strings are converted one by one because a vector of strings does not convert to a
        // vector of EndPointValue as a whole. Cases without values pass an empty list.
        return base + fillPathTemplate(templateOf(case_), std::vector<EndPointValue>(values_.begin(), values_.end()));
    }
}

// The same for every case: what a request varies by is carried in its path.
HttpMethod AemEndPoint::method() const { return HttpMethod::GET; }

} // namespace veltro
