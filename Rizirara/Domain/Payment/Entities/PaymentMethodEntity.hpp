#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Image.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethods.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One stored card or bank account of the account's wallet, as the server
// describes it. "id" is required; "type" and "isCardAOOwned" never fail the
// method (an unknown code is absent, resp. undefined); every other member
// must have its JSON type when present.
class PaymentMethodEntity : public veltro::BaseEntity {
public:
    explicit PaymentMethodEntity(const veltro::Decoder& decoder);

    // The brand icon: "checking" for a checking account, else the icon of the
    // brand code, else of the brand the number starts with.
    std::optional<platform::Image> getCardImage() const;
    // The brand whose icon that is.
    CardType getCardType() const;
    // Whether the card's expiry month ("MM/yy", device calendar and time zone)
    // has passed; an absent or unreadable expiry is not expired.
    bool isExpired() const;

    std::string id;
    std::optional<PaymentType> type;
    // The brand, read upper-cased; a text naming no brand is absent.
    std::optional<PaymentMethods> creditCardType;
    std::optional<std::string> number;
    std::optional<std::string> routingNumber;
    std::optional<std::string> expDate;
    std::optional<std::string> nickname;
    std::optional<bool> isAutopay;
    std::optional<bool> isPrimary;
    std::optional<std::string> name;
    std::optional<std::string> zip;
    std::optional<std::string> securityCode;
    std::optional<bool> isPinlessDebit;
    CardAOOwned isCardAOOwned = CardAOOwned::undefined;
};

} // namespace rizirara
