#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Content/Entities/ContentSection.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The texts of the device-shopping screens (phone wall, product page, pricing
// and financing, plans, trade-in, protection, reservation): the
// "selectdevice" section of the upgrade content page. Every value is required
// and kept as delivered.
class NewDeviceContent : public veltro::BaseEntity {
public:
    struct NewDeviceAEMComponent {
        // 72 texts and the reservation legal lines ("reservedlegal": an array of
        // objects of text), in declaration order; several keys differ from the
        // field names (see codingKeys()). An aggregate: its initialiser taking
        // every value in that order, each named by its member, is C++'s own.
        struct NewdeviceComponentProperty {
            std::string selectPhoneHeader;
            std::string moreDetailsLinkText;
            std::string continueButtonText;
            std::string cancelButtonText;
            std::string colorLabelText;
            std::string storageLabelText;
            std::string promoLabelText;
            std::string dueLabeltext;
            std::string dueMonthlyLabelText;
            std::string agreementOptionsHeader;
            std::string aboutAgreementHeaderPrefix;
            std::string declineProtectionTitle;
            std::string protectionContentText;
            std::string declineProtectionDescription;
            std::string selectProtectionHeader;
            std::string protectionHeader;
            std::string aslModelHeader;
            std::string aslModelBodyText;
            std::string preOrderTitle;
            std::string changeSelectionButtonText;
            std::string changePreOrderTitle;
            std::string outOfStockText;
            std::string reservedText;
            std::vector<std::map<std::string, std::string>> reservedLegalText;
            std::string shopAllDevicestitle;
            std::string shopAllDevicesPrimaryImg;
            std::string deviceOverviewHeader;
            std::string featureListHeader;
            std::string keyFeaturesHeader;
            std::string closeDetailbuttonText;
            std::string dealsHeader;
            std::string seeAllDealsLinkText;
            std::string tradeInHeader;
            std::string tradeInContent;
            std::string financingOptionsTitle;
            std::string financingOptionsDescription;
            std::string financingOptionsSelectionsTitle;
            std::string financingOptionsRecommended;
            std::string financingOptionsDueToday;
            std::string financingOptionsDueMonthly;
            std::string financingOptionsOfferLabel;
            std::string financingOptionsCancelButton;
            std::string financingOptionsContinueButton;
            std::string financingOptionsMoreInfoDescriptionLink;
            std::string financingOptionsMoreInfoDescription;
            std::string pricingDisclaimer;
            std::string productReviewsText;
            std::string deviceAgreementHeader;
            std::string deviceAgreementMessage;
            std::string promotionStaticLabel;
            std::string tradeInESNLabel;
            std::string tradeInModelLabel;
            std::string tradeInManufacturerLabel;
            std::string tradeInPageHeader;
            std::string tradeInMessage;
            std::string tradeInProviderLabel;
            std::string plansDetails;
            std::string plansFeaturesLabel;
            std::string plansOffersLabel;
            std::string plansHeader;
            std::string priceAddendum;
            std::string deviceMakeLabel;
            std::string tradeInNotacceptedLabel;
            std::string tradeInInfoButtonMessage;
            std::string plansExistingMessage;
            std::string addToCartButton;
            std::string selectAndContinueButton;
            std::string plansOfferDetailsLabel;
            std::string plansCurrentSharedTitle;
            std::string plansAdditionalTitle;
            std::string paymentOptionsViewOfferLink;
            std::string paymentOptionsHideOfferLink;
            std::string paymentOptionsOfferDetailsLink;

            // The keys of the 72 texts, in reading order; "reservedlegal" is
            // read between rows 23 and 25.
            static const std::array<ContentSection::TextKey<NewdeviceComponentProperty>, 72>& codingKeys();
            static NewdeviceComponentProperty decode(const veltro::Decoder& decoder);
        };

        explicit NewDeviceAEMComponent(NewdeviceComponentProperty componentProperties)
            : componentProperties(std::move(componentProperties)) {}
        // Reads "ComponentProperties" (capital C).
        explicit NewDeviceAEMComponent(const veltro::Decoder& decoder);

        NewdeviceComponentProperty componentProperties;
    };
    using NewdeviceComponentProperty = NewDeviceAEMComponent::NewdeviceComponentProperty;

    // A non-empty "components" array, every element whole; the first is kept.
    // "components" and a component's "ComponentProperties" have no key
    // enumeration of their own, unlike the texts' codingKeys(): they are the
    // layout every section of the upgrade page shares, read once for all of
    // them by ContentSection.
    explicit NewDeviceContent(const veltro::Decoder& decoder);

    const NewDeviceAEMComponent& components() const { return components_; }

private:
    NewDeviceAEMComponent components_;
};

} // namespace rizirara
