#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// Documents, images and pages of the content server. Every case is read with GET.
class AemEndPoint final : public EndPointProtocol {
public:
    enum class Case {
        chatIssueTypes,
        actionStrings,
        callback,
        careContent,
        getDeviceDetailContents,
        image,
        zidizadeIssueTypes,
        getServiceContent,
        getConfig,
        getDynamicStrings,
        getPlansContent,
        getDevicesContent,
        getShopContent,
        getEquipmentProtection,
        CampaignContent,
        salesContent,
        devicePaymentOptions,
        deviceShippingOptions,
        getAALTradeInContent,
        salesReviewsURL,
        LumoraContent,
        ATSTExclusions,
    };

    // The language does not enter the path.
    static AemEndPoint chatIssueTypes(std::string language);
    static AemEndPoint actionStrings(std::string language, std::string appVersion, std::string deviceModel,
                                     std::string osVersion, std::string campaignId);
    static AemEndPoint callback(std::string language);
    static AemEndPoint careContent(std::string language);
    static AemEndPoint getDeviceDetailContents(std::string ensembleId);
    // A file path on the content server, taken as a path (its "/" kept).
    static AemEndPoint image(std::string path);
    static AemEndPoint zidizadeIssueTypes(std::string language);
    static AemEndPoint getServiceContent(std::string serviceIds);
    static AemEndPoint getConfig(std::string language);
    static AemEndPoint getDynamicStrings(std::string language);
    static AemEndPoint getPlansContent(std::string planIds);
    static AemEndPoint getDevicesContent(std::string itemIds);
    // The language does not enter the path.
    static AemEndPoint getShopContent(std::string language);
    static AemEndPoint getEquipmentProtection(std::string ensembleId);
    static AemEndPoint CampaignContent(std::string language);
    static AemEndPoint salesContent();
    static AemEndPoint devicePaymentOptions();
    static AemEndPoint deviceShippingOptions();
    static AemEndPoint getAALTradeInContent();
    // The remote configuration's "sales_reviews_url" path.
    static AemEndPoint salesReviewsURL();
    static AemEndPoint LumoraContent();
    static AemEndPoint ATSTExclusions();

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    AemEndPoint(Case c, std::vector<std::string> values);

    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
