#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The texts of the reservation programme's pages, from one content document.
// Every key is required and decoding is all or nothing; a document whose
// "components" list is empty does not decode, so a record always has its
// component.
class LumoraContentEntity : public veltro::BaseEntity {
public:
    struct Component {
        struct ArrayText {
            explicit ArrayText(std::string text) : text(std::move(text)) {}
            explicit ArrayText(const veltro::Decoder& decoder);

            // Not const: the confirmation assigns a copy of the properties to
            // an optional of its own, which needs the bullets assignable.
            std::string text;
        };

        // Made only from a document, with no constructor from its forty
        // texts: nothing builds one by hand, and forty string arguments in a
        // row would let two texts trade places unseen. Its fields are filled
        // from `textKeys()`, so they are not const; no caller writes them.
        struct ComponentProperties {
            explicit ComponentProperties(const veltro::Decoder& decoder);

            // Splash page.
            std::string splashSubHeader1;
            std::string splashSubHeader2;
            std::string splashBannerImageURL;
            std::vector<ArrayText> splashDescriptionBullets;
            std::string splashButtonText;
            std::string splashHeader;
            // Reservation device wall.
            std::string deviceWallTitle;
            std::string deviceWallPriceLabel;
            // Product page.
            std::string pdpReserveButton;
            std::string pdpDetailsLabel;
            std::string pdpRetailPriceLabel;
            std::string pdpChangeDevice;
            // Confirmation.
            std::string confirmationManageReservationsLink;
            std::string confirmationReserveAnotherButton;
            std::vector<ArrayText> confirmationDescriptionBullets;
            std::string confirmationDetailHeader;
            std::string confirmationTitle;
            std::string confirmationOkButton;
            std::string confirmationFAQ;
            std::string confirmationBannerImage;
            // Manage-reservations page.
            std::string manageReservationsSubtitle;
            std::string mangageNoReservationTitle;
            std::string manageReservationsTitle;
            std::string addAnotherButton;
            std::string editReservationButton;
            std::string managePreOrderTitle;
            std::string completeOrderButton;
            std::string managePreOrderSubtitle;
            std::string manageNewLineHeader;
            std::string manageUpgradeHeader;
            std::string manageCancelButton;
            // Used on several pages.
            std::string getInLineButton;
            std::string manageReservationsButton;
            std::string FAQButton;
            std::string cancelAlertDescription;
            std::string editAlertDescription;
            std::string editAlertHeader;
            std::string yesButton;
            std::string noButton;
            std::string reservedLabel;

            // The text fields with their document keys, in declared order.
            static const std::vector<std::pair<std::string ComponentProperties::*, const char*>>& textKeys();
        };

        explicit Component(ComponentProperties componentProperties)
            : componentProperties(std::move(componentProperties)) {}
        explicit Component(const veltro::Decoder& decoder);

        // "ComponentProperties". Not const, though nothing writes it: a const
        // member would leave the entity's `components` with no assignment,
        // where the entity's three fields are each read and written.
        ComponentProperties componentProperties;
    };

    explicit LumoraContentEntity(const veltro::Decoder& decoder);

    std::string id;
    std::string title;
    // The first element of "components"; every element must decode.
    Component components;
};

} // namespace rizirara
