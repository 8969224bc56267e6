#pragma once

#include <array>
#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/Content/Entities/ContentSection.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The texts of the cart pages, the shopping intent, the order confirmation's
// totals and the device wall's empty state: the "cart" section of the upgrade
// content page. Every text is required and kept as delivered.
//
// Not every text reaches a screen: the edit dialog's header, the empty cart's
// upgrade button, the review and edit buttons and the agreements page's
// header and description are carried but shown nowhere. The cart details
// page shows two that the other cart pages leave unused: the heading of its
// closing tax card (taxesFeeTitle) and the title of an activation fee's row in
// the first month (activationFeeLabel). The shopping intent has no cancel
// control of its own, so cancelButtonText is read by the cart review's button
// pairs alone.
class CartContentEntity : public veltro::BaseEntity {
public:
    // The 47 texts; several JSON keys differ from the field names (see codingKeys()).
    struct ComponentProperties {
        std::string currentLeaseAgreements;
        std::string okButtonText;
        std::string editYesButtonText;
        std::string editNoButtonText;
        std::string currentLoanAgreements;
        std::string dueMonthlyLabelText;
        std::string removeNoButtonText;
        std::string editWarningHeader;
        std::string editWarningDesc;
        std::string taxesFeeTitle;
        std::string removeWarningDesc;
        std::string removeYesButtonText;
        std::string dueTodayLabelText;
        std::string emptyCartUpgradeButtonText;
        std::string paidTodayLabelText;
        std::string upgradeButtonText;
        std::string pendingUpgradeHeaderText;
        std::string continueShopButtonText;
        std::string upgradePackageLabelTitle;
        std::string upgradeDateText;
        std::string cannotUpgradeHeaderText;
        std::string emptyCartMessage;
        std::string emptyCartMessageDescription;
        std::string replaceFullPriceHeaderText;
        std::string currentlyInCartHeaderText;
        std::string firstMonthLabelText;
        std::string checkoutButtonText;
        std::string reviewButtonText;
        std::string removeButtonText;
        std::string cancelButtonText;
        std::string upgradeEligibleHeaderText;
        std::string agreementsDescriptionText;
        std::string agreementsHeaderText;
        std::string editButtonText;
        std::string reviewCartHeaderText;
        std::string agreementCancelButtonText;
        std::string unableToUpgradeDescription;
        std::string upgradeOnWebMessage;
        std::string shopIntentAALNotAllowed;
        std::string packageNewLineLabel;
        std::string activationFeeLabel;
        std::string shopIntentAALLimitReached;
        std::string shopIntentAddLine;
        std::string shopIntentLabel;
        std::string addNewTablet;
        std::string addNewPhone;
        std::string devicesNotAvailable;

        // The keys in the order they are read.
        static const std::array<ContentSection::TextKey<ComponentProperties>, 47>& codingKeys();
        static ComponentProperties decode(const veltro::Decoder& decoder);
    };

    struct Component {
        explicit Component(ComponentProperties componentProperties)
            : componentProperties(std::move(componentProperties)) {}
        // Reads "ComponentProperties" (capital C).
        explicit Component(const veltro::Decoder& decoder);

        ComponentProperties componentProperties;
    };

    // "id", "title" and a non-empty "components" array, every element whole;
    // the first element is kept.
    explicit CartContentEntity(const veltro::Decoder& decoder);

    std::string id;
    std::string title;
    Component components;
};

} // namespace rizirara
