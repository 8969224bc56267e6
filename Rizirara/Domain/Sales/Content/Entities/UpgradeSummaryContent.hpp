#pragma once

#include <array>
#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/Content/Entities/ContentSection.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The texts of the checkout of the upgrade and add-a-line flow: the
// "upgradesummary" section of the upgrade content page. Every text is required
// and kept as delivered ("${deviceName}" in two of them is filled by the
// order summary).
class UpgradeSummaryContent : public veltro::BaseEntity {
public:
    struct Component {
        // The 106 texts, in declaration order; several JSON keys differ from
        // the field names, misspellings included (see codingKeys()).
        struct ComponentProperties {
            std::string upgradeSummaryHeader;
            std::string upgradeCheckoutHeader;
            std::string wirelessTcsText;
            std::string wirelessTcsLinkText;
            std::string loanTcsText;
            std::string loanTcsLinkText;
            std::string commonDeviceTermsText;
            std::string submitButtonText;
            std::string upgradeFeeText;
            std::string incompleteLabelText;
            std::string deviceSummaryHeader;
            std::string dueTodayLabelText;
            std::string taxesFeeslabelText;
            std::string upgradeDisclaimerText;
            std::string personalInformationHeader;
            std::string shippingInformationHeader;
            std::string paymentInforationHeader;
            std::string paymentSuccessfulText;
            std::string confirmationLabelText;
            std::string paymentAmountLabelText;
            std::string paymentMethodLabelText;
            std::string shippingMethodLabelText;
            std::string upgraderConfimationDescription;
            std::string enterPaymentMethodFormHeader;
            std::string nameOnCardFieldLabel;
            std::string cardNumberField;
            std::string expirationDateFieldLabel;
            std::string cvvFieldLabel;
            std::string continueButtonText;
            std::string billingAddressCity;
            std::string billingAddressState;
            std::string billingAddressZip;
            std::string addressLabel;
            std::string changePaymentMethodLinkText;
            std::string enterPaymentMethodLinkText;
            std::string underNinetyDaysAddressDisclaimerText;
            std::string underNinetyDaysAddressChangeText;
            std::string personalInformationFormHeader;
            std::string personalFirstnameFieldLabel;
            std::string personalLastnameFieldLabel;
            std::string phoneNumberFieldLabel;
            std::string emailFieldLabel;
            std::string saveButtonText;
            std::string shippingOptionsHeader;
            std::string shippingInformationFormHeader;
            std::string addressClickableText;
            std::string cardAddressLabelText;
            std::string enterAddressHeader;
            std::string address2LabelText;
            std::string shippingPriceChange;
            std::string shippingPriceChangeMessage;
            std::string shippingFeeText;
            std::string servicesNextStepsHeader;
            std::string promoInformationHeader;
            std::string orderDetailsHeader;
            std::string estimatedFirstMonthBillHeaderText;
            std::string estimatedMonthlyBillHeaderText;
            std::string PPIOBTermsAndConditionsText;
            std::string PPIOBTermsAndConditionsLinkText;
            std::string estimatedMonthlyBillForMonths2_6;
            std::string estimatedMonthlyBillForMonths7_18;
            std::string PPOIBTaxesLabel;
            std::string tradeInHeader;
            std::string tradeInContent;
            std::string appleAutoUpgradeHeader;
            std::string appleAutoUpgradeText;
            std::string appleAutoUpgradeLinkText;
            std::string appleAutoUpgradeDialogText;
            std::string appleAutoUpgradeSectionHeader;
            std::string offerDetailsHeader;
            std::string subprimePricingDisclaimer;
            std::string pickupLocationHeader;
            std::string bopuisChangeStoreLabel;
            std::string pickAppointmentHeader;
            std::string bopuisPickupDateHeader;
            std::string bopuisPickupTimeHeader;
            std::string bopuisNoPickupStoreText;
            std::string bopuisFindStoreLabel;
            std::string bopuisOnlyInStockDisclaimer;
            std::string bopuisFavoriteStoreHeader;
            std::string bopuisInstockLabel;
            std::string bopuisOtherStoresHeader;
            std::string bopuisChooseStoreLabel;
            std::string bopuisStoreSelectedLabel;
            std::string bopuisAppointmentDetailsLabel;
            std::string bopuisCancelOrderReturnToCartButton;
            std::string bopuisConfirmationText;
            std::string bopuisConfirmationInfoHeader;
            std::string bopuisDirectionsLabel;
            std::string bopuisAddToCalendarLabel;
            std::string bopuisAddedToCalendarTitle;
            std::string bopuisAddedToCalenderDescription;
            std::string bopuisDeliveryInformationTitle;
            std::string calenderAccessDenyTitle;
            std::string calenderAccessDenyMessage;
            std::string numberSetupTitle;
            std::string transferNumberPopupMessage;
            std::string transferNumberDetail;
            std::string transferNumberLabel;
            std::string numberSetupDetail;
            std::string numberSetupLabel;
            std::string numberSetupWarning;
            std::string numberSetupTitleDetail;
            std::string transferNumberWarning;
            std::string portInDiscountWarning;
            std::string veltroCompleteLegalText;

            // Each field's key, in declaration order (also the reading order).
            static const std::array<ContentSection::TextKey<ComponentProperties>, 106>& codingKeys();
            static ComponentProperties decode(const veltro::Decoder& decoder);
        };

        explicit Component(ComponentProperties componentProperties)
            : componentProperties(std::move(componentProperties)) {}
        // Reads "ComponentProperties" (capital C).
        explicit Component(const veltro::Decoder& decoder);

        ComponentProperties componentProperties;
    };

    // "id", "title" and a non-empty "components" array, every element whole;
    // the first element is kept. These keys and a component's
    // "ComponentProperties" have no key enumeration of their own, unlike the
    // texts' codingKeys(): "components" and "ComponentProperties" are the
    // layout every section of the page shares, read once for all of them by
    // ContentSection, so a per-record enumeration would restate that layout.
    explicit UpgradeSummaryContent(const veltro::Decoder& decoder);

    std::string id;
    std::string title;
    Component components;
};

} // namespace rizirara
