#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/UI/Image.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The payload of every brand made from a name: such a brand always counts as valid.
const std::string& kKnownGoodCard();

// The standard mod-10 check of card numbers, over every character from the
// right; a character that is not 0-9 fails it. Length is not checked (the
// empty text passes). Declared here rather than kept to the card-type source
// file so that it is checked on its own: behind isValid() it runs only after
// a brand's full pattern has matched, where its own edges (the empty text,
// a single digit, a letter) never reach it.
bool luhnCheck(std::string_view cardNumber);

// The brand of a payment card, or the kind of a non-card method, carrying the
// card number it was found from (or kKnownGoodCard() when found from a name).
class CardType {
public:
    enum class Case { visa, discover, masterCard, americanExpress, dinersClub, checking, applePay, unknown };

    // The icon names; "savings" is only ever compared with.
    enum class CardImageNames {
        Visa,
        Discover,
        MasterCard,
        AmericanExpress,
        DinersClub,
        Unknown,
        ApplePay,
        Savings,
        Checking
    };

    // A case with a payload of the caller's choosing (unknown keeps none).
    explicit CardType(Case kind, std::string payload = {});

    // Found from a number, a name or an order-flow name through three named
    // factories rather than constructors: all three take a text, and three
    // constructors of one text could not be told apart.
    //
    // The brand of a whole or partial number, from its first digits, taken as
    // given (nothing trimmed): 4 Visa, 5 or 2221-2720 Mastercard, 6 Discover,
    // 34/37 Amex, 300-305/36/38 Diners, anything else unknown.
    static CardType fromNumber(std::string number);
    // The brand of a lower-case brand or icon name ("visa", "savings", "amex"...).
    static CardType fromCardName(const std::string& cardName);
    // The brand of an upper-case order-flow name ("VISA", "ApplePay"...).
    static CardType fromSalesCardName(const std::string& salesCardName);

    Case kind() const { return kind_; }
    const std::string& payload() const { return payload_; }

    // "Visa", "Discover", "Mastercard", "Amex", "Diners", "checking", "applepay", "Unknown".
    std::string stringRepresentation() const;
    // The brand written into an order's card payment ("MasterCard", "Checking"...).
    std::string salesStringRepresentation() const;
    // The upper-case order-flow name ("MASTERCARD", "ApplePay", "Checking"...).
    // No screen reads it yet: the shop's new-card form gives the order's card
    // record the brand found from the typed number itself.
    std::string salesCardString() const;
    // The application's image named by the icon name (its drawing or picture
    // among the images); none when the resources hold no image of that name.
    std::optional<platform::Image> iconImage() const;
    // The icon's name among the application's images ("visa", "checking"...).
    // Public, not kept to this type: the order summary and the accepted-brands
    // row name their icons by it (the window looks images up by name).
    std::string_view iconImageName() const;
    // The payload has the brand's full length and prefix and passes the Luhn
    // check, or is kKnownGoodCard(); always false for unknown.
    bool isValid() const;

    bool operator==(const CardType& other) const = default;

private:
    std::string_view validationPattern() const;
    bool validate(const std::string& number) const;

    Case kind_;
    std::string payload_;
};

// What every card-type value offers.
template <typename T>
concept CardTypeProtocol = requires(const T& value, std::string text) {
    { T::fromNumber(text) } -> std::same_as<T>;
    { T::fromCardName(text) } -> std::same_as<T>;
    {value.iconImage()};
    { value.isValid() } -> std::same_as<bool>;
    { value.stringRepresentation() } -> std::convertible_to<std::string>;
};

static_assert(CardTypeProtocol<CardType>);

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CardType::CardImageNames> {
    using E = rizirara::CardType::CardImageNames;
    static constexpr std::array<std::pair<E, std::string_view>, 9> table{{
        {E::Visa, "visa"},
        {E::Discover, "discover"},
        {E::MasterCard, "mastercard"},
        {E::AmericanExpress, "amex"},
        {E::DinersClub, "diners"},
        {E::Unknown, "unknown_card"},
        {E::ApplePay, "applepay"},
        {E::Savings, "savings"},
        {E::Checking, "checking"},
    }};
};
} // namespace veltro
