#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// How the current cart may be paid: the payment kinds, the stored wallet
// cards, the rules of a new card and whether billing to the account is allowed.
class CartPaymentOptionsEntity : public veltro::BaseEntity {
public:
    enum class CartPaymentType { NEW_CARD, EXISTING_CARD, APPLE_PAY, BILL_TO_ACCOUNT };
    enum class PaymentAddressType { MANDATORY, OPTIONAL, NOT_ALLOWED };

    struct AccountCreditCard {
        explicit AccountCreditCard(const veltro::Decoder& decoder);
        std::string walletEntryUniqueID;
        // As the server presents it.
        std::string creditCardNumber;
        std::string creditCardType;
        std::optional<std::string> expirationDate;
        std::string zipCode;
        std::shared_ptr<AddressEntity> defaultWalletAddress;
        PaymentAddressType walletPaymentAddressType;
    };

    struct NewCreditCard {
        // An accepted card brand.
        enum class CreditCards { MasterCard, Visa, AmericanExpress, DinersClub, Discover, Unknown };
        // The payment network of a brand for the wallet; none for Diners and unknown brands.
        static std::optional<platform::PKPaymentNetwork> paymentNetwork(CreditCards brand);
        explicit NewCreditCard(const veltro::Decoder& decoder);
        PaymentAddressType newPaymentAddressType;
        std::shared_ptr<AddressEntity> defaultNewPaymentAddress;
        std::vector<CreditCards> creditCards;

    private:
        // A brand name of the answer, in any letter case; an unmatched name is Unknown.
        static CreditCards brand(std::string name);
    };

    explicit CartPaymentOptionsEntity(const veltro::Decoder& decoder);

    // The wallet networks of the accepted brands in order, those without one
    // left out. Kept with the record, not left to each screen,
    // so that the order summary and the card screens offer the wallet alike.
    std::vector<platform::PKPaymentNetwork> paymentNetworks() const;

    const std::vector<AccountCreditCard> accountCreditCards;
    const NewCreditCard newCreditCard;
    const bool isBillToAccountAllowed;
    // Unknown or null kinds are dropped; an answer without any known kind does not decode.
    const std::vector<CartPaymentType> type;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CartPaymentOptionsEntity::CartPaymentType> {
    using T = rizirara::CartPaymentOptionsEntity::CartPaymentType;
    static constexpr std::array<std::pair<T, std::string_view>, 4> table{{
        {T::NEW_CARD, "NEW_CARD"},
        {T::EXISTING_CARD, "EXISTING_CARD"},
        {T::APPLE_PAY, "APPLE_PAY"},
        {T::BILL_TO_ACCOUNT, "BILL_TO_ACCOUNT"},
    }};
};

template <>
struct RawValues<rizirara::CartPaymentOptionsEntity::PaymentAddressType> {
    using T = rizirara::CartPaymentOptionsEntity::PaymentAddressType;
    static constexpr std::array<std::pair<T, std::string_view>, 3> table{{
        {T::MANDATORY, "MANDATORY"},
        {T::OPTIONAL, "OPTIONAL"},
        {T::NOT_ALLOWED, "NOT_ALLOWED"},
    }};
};

template <>
struct RawValues<rizirara::CartPaymentOptionsEntity::NewCreditCard::CreditCards> {
    using T = rizirara::CartPaymentOptionsEntity::NewCreditCard::CreditCards;
    static constexpr std::array<std::pair<T, std::string_view>, 6> table{{
        {T::MasterCard, "mastercard"},
        {T::Visa, "visa"},
        {T::AmericanExpress, "americanexpress"},
        {T::DinersClub, "dinersclub"},
        {T::Discover, "discover"},
        {T::Unknown, "unknown"},
    }};
};
} // namespace veltro
