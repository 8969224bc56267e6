/*
 * Decodes the payment choices of a cart and derives the wallet networks from the accepted card
 * brands. The nested card records each read their own decoder, and the outer constructor fills its
 * const members in the initializer list, the only place they can be set. Brand names become enum
 * values once, while decoding; paymentNetworks() maps those values to networks anew on each call,
 * so no second list has to be kept in step.
 */
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <cctype>

#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace rizirara {

using Options = CartPaymentOptionsEntity;
using Brand = Options::NewCreditCard::CreditCards;

Options::AccountCreditCard::AccountCreditCard(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    walletEntryUniqueID = container.decode<std::string>("walletEntryUniqueID");
    creditCardNumber = container.decode<std::string>("creditCardNumber");
    creditCardType = container.decode<std::string>("creditCardType");
    expirationDate = container.decodeIfPresent<std::string>("expirationDate");
    zipCode = container.decode<std::string>("zipCode");
    // A missing address ends up as a null pointer, so readers must check it before use.
    defaultWalletAddress = container.decodeIfPresent<std::shared_ptr<AddressEntity>>("defaultWalletAddress").value_or(nullptr);
    walletPaymentAddressType = container.decode<PaymentAddressType>("walletPaymentAddressType");
}

// The spellings that differ from the raw-value table are matched first, then the table itself.
// "MASTER_CARD" is lowered to "master_card" and matched here, while "Visa" becomes "visa" and is
// found in the table. The table's texts must stay lower case, or the lowered name could not match
// them.
Brand Options::NewCreditCard::brand(std::string name) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "amex") return Brand::AmericanExpress;
    if (name == "master_card") return Brand::MasterCard;
    if (name == "diners_club" || name == "diners") return Brand::DinersClub;
    return veltro::fromRawValue<Brand>(name).value_or(Brand::Unknown);
}

std::optional<platform::PKPaymentNetwork> Options::NewCreditCard::paymentNetwork(CreditCards brand) {
    switch (brand) {
        case Brand::MasterCard: return platform::PKPaymentNetwork::masterCard;
        case Brand::Visa: return platform::PKPaymentNetwork::visa;
        case Brand::AmericanExpress: return platform::PKPaymentNetwork::amex;
        case Brand::Discover: return platform::PKPaymentNetwork::discover;
        case Brand::DinersClub:
        case Brand::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

Options::NewCreditCard::NewCreditCard(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    newPaymentAddressType = container.decode<PaymentAddressType>("newPaymentAddressType");
    defaultNewPaymentAddress =
        container.decodeIfPresent<std::shared_ptr<AddressEntity>>("defaultNewPaymentAddress").value_or(nullptr);
    // Unknown brands are kept in the list, so it has one entry for each name received.
    for (const auto& name : container.decode<std::vector<std::string>>("creditCards")) {
        creditCards.push_back(brand(name));
    }
}

Options::CartPaymentOptionsEntity(const veltro::Decoder& decoder)
    : accountCreditCards(
          decoder.container().decodeIfPresent<std::vector<AccountCreditCard>>("accountCreditCards").value_or(
              std::vector<AccountCreditCard>{})),
      newCreditCard(decoder.container().decode<NewCreditCard>("newCreditCard")),
      isBillToAccountAllowed(decoder.container().decodeIfPresent<bool>("isBillToAccountAllowed").value_or(false)),
      type(decoder.container().decodeNILArray<CartPaymentType>("type", false)) {}

std::vector<platform::PKPaymentNetwork> Options::paymentNetworks() const {
    std::vector<platform::PKPaymentNetwork> networks;
    // Visa, Diners and Amex give visa and amex. Repeats are kept: "amex" and "americanexpress"
    // together yield amex twice.
    for (auto brand : newCreditCard.creditCards) {
        if (auto network = NewCreditCard::paymentNetwork(brand)) networks.push_back(*network);
    }
    return networks;
}

} // namespace rizirara
