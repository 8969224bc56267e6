/*
 * Works out which card or payment instrument a text stands for, then gives its names, icon and
 * validity. A CardType is made from digits, an image name or a sales name, and each route ends in
 * a kind and a payload: the digits themselves or, when a name was recognised, the sentinel from
 * kKnownGoodCard. Guessing uses loose prefixes so that partly typed digits already pick a kind,
 * while isValid puts the payload through the strict full-length pattern and the Luhn sum. The text
 * and icon getters depend on the kind alone.
 */
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"

#include <map>

#include "Platform/Text/Regex.hpp"

namespace rizirara {

namespace {

using Case = CardType::Case;
using Images = CardType::CardImageNames;

// Beyond the original brand ranges, the patterns also know Mastercard's
// 2-series (2221 to 2720) and Discover's 644 to 649 and 622126 to 622925:
// cards in those ranges are issued today, and with the original ranges alone
// a person's genuine card would be named "Unknown" and refused as invalid.
namespace CardGuessPatterns {
// A guess looks at leading digits and is wider than validation: 50 is taken for Mastercard by the
// prefix 5, yet the full pattern accepts 51 to 55 in that series.
constexpr std::string_view Visa = "^4";
constexpr std::string_view Discover = "^6";
constexpr std::string_view MasterCard = "^5";
// The 2-series, 2221 to 2720: known from the fourth digit on.
constexpr std::string_view MasterCard2Series = "^2(?:22[1-9]|2[3-9][0-9]|[3-6][0-9]{2}|7[01][0-9]|720)";
// A lone 3 fits neither this nor the Diners pattern, so the kind stays unknown until more is
// typed: 34 gives Amex, 36 gives Diners, and 30 needs a third digit from 0 to 5.
constexpr std::string_view AmericanExpress = "^3[47]";
constexpr std::string_view DinersClub = "^3(?:0[0-5]|[68])";
} // namespace CardGuessPatterns

namespace CardValidationPatterns {
// 13 or 16 digits: the 4, twelve more and an optional group of three; 14 or 15 digits fail.
constexpr std::string_view Visa = "^4[0-9]{12}(?:[0-9]{3})?$";
// 16 digits: 6011, 644 to 649, 65, or 622126 to 622925.
constexpr std::string_view Discover =
    "^(?:6011[0-9]{12}|64[4-9][0-9]{13}|65[0-9]{14}|"
    "622(?:12[6-9]|1[3-9][0-9]|[2-8][0-9]{2}|9[01][0-9]|92[0-5])[0-9]{10})$";
// 16 digits: 51 to 55, or 2221 to 2720.
constexpr std::string_view MasterCard =
    "^(?:5[1-5][0-9]{2}|222[1-9]|22[3-9][0-9]|2[3-6][0-9]{2}|27[01][0-9]|2720)[0-9]{12}$";
// 15 digits: 34 or 37, then thirteen more.
constexpr std::string_view AmericanExpress = "^3[47][0-9]{13}$";
// 14 digits on both branches: the 3, two digits from the group, then eleven.
constexpr std::string_view DinersClub = "^3(?:0[0-5]|[68][0-9])[0-9]{11}$";
} // namespace CardValidationPatterns

namespace CardTypeNames {
constexpr std::string_view Visa = "Visa";
constexpr std::string_view Discover = "Discover";
constexpr std::string_view MasterCard = "Mastercard";
constexpr std::string_view AmericanExpress = "Amex";
constexpr std::string_view DinersClub = "Diners";
} // namespace CardTypeNames

namespace SalesCardNames {
// salesCardString writes these and fromSalesCardName reads the brand and ApplePay texts back, so
// changing one of those alters both directions.
constexpr std::string_view Visa = "VISA";
constexpr std::string_view Discover = "DISCOVER";
constexpr std::string_view MasterCard = "MASTERCARD";
constexpr std::string_view Amex = "AMEX";
constexpr std::string_view DinersClub = "DINERS";
constexpr std::string_view ApplePay = "ApplePay";
constexpr std::string_view Checking = "Checking";
} // namespace SalesCardNames

namespace SalesCardType {
// Among the brands this differs from CardTypeNames in one spelling, MasterCard against Mastercard,
// so the two tables are not interchangeable.
constexpr std::string_view Visa = "Visa";
constexpr std::string_view Discover = "Discover";
constexpr std::string_view MasterCard = "MasterCard";
constexpr std::string_view Amex = "Amex";
constexpr std::string_view DinersClub = "Diners";
constexpr std::string_view ApplePay = "ApplePay";
constexpr std::string_view Checking = "Checking";
} // namespace SalesCardType

// Text =~ pattern: a match anywhere, unless the pattern anchors itself; an
// empty pattern finds nothing. Each pattern is compiled once.
bool matches(const std::string& text, std::string_view pattern) {
    // validationPattern returns an empty pattern for kinds without a number format; as a regular
    // expression it would match every text and leave validate to the Luhn sum alone.
    if (pattern.empty()) {
        return false;
    }
    // Built on the first call that gets here, and the language makes that initialisation
    // thread-safe. The keys are views, so the pattern texts must outlive the map.
    static const std::map<std::string_view, platform::Regex> compiled = [] {
        std::map<std::string_view, platform::Regex> all;
        for (auto p : {CardGuessPatterns::Visa, CardGuessPatterns::Discover, CardGuessPatterns::MasterCard,
                       CardGuessPatterns::MasterCard2Series, CardGuessPatterns::AmericanExpress, CardGuessPatterns::DinersClub, CardValidationPatterns::Visa,
                       CardValidationPatterns::Discover, CardValidationPatterns::MasterCard,
                       CardValidationPatterns::AmericanExpress, CardValidationPatterns::DinersClub,
                       veltro::rawValue(Images::Discover), veltro::rawValue(Images::AmericanExpress),
                       veltro::rawValue(Images::DinersClub), SalesCardNames::Discover, SalesCardNames::Amex,
                       SalesCardNames::DinersClub, SalesCardNames::ApplePay}) {
            all.emplace(p, platform::Regex(p));
        }
        return all;
    }();
    auto found = compiled.find(pattern);
    if (found != compiled.end()) {
        return found->second.findsMatch(text);
    }
    // A pattern missing from the list above still works but is compiled again on each call.
    return platform::Regex(pattern).findsMatch(text);
}

std::string_view imageName(Images image) {
    return veltro::rawValue(image);
}

} // namespace

// Stands in as payload for a card known by name alone. An asterisk fits none of the digit
// patterns, so it cannot be confused with a real card number.
const std::string& kKnownGoodCard() {
    static const std::string sentinel = "*";
    return sentinel;
}

// Luhn sum, taken from the rightmost digit, which counts as it is, while every second digit is
// doubled. For 4111111111111111 the plain digits give 8, the seven doubled ones give 14 and the
// doubled 4 gives 8: the total of 30 divides by 10, so it passes.
bool luhnCheck(std::string_view cardNumber) {
    int sum = 0;
    int position = 0;
    for (auto it = cardNumber.rbegin(); it != cardNumber.rend(); ++it, ++position) {
        // Spaces and dashes fail too, so separators must be removed beforehand.
        if (*it < '0' || *it > '9') {
            return false;
        }
        const int digit = *it - '0';
        if (position % 2 == 0) {
            sum += digit;
        } else {
            // Remainder by 9 equals the digit sum of the doubled value: 7 gives 14, then 5, which
            // is 1 + 4. A 9 needs its own case, since 18 leaves 0 where 1 + 8 is 9.
            sum += digit == 9 ? 9 : (2 * digit) % 9;
        }
    }
    // An empty text sums to 0 and passes here, so length has to be checked separately, as validate
    // does with its pattern.
    return sum % 10 == 0;
}

// An unknown card drops any payload, so its payload is empty whatever the caller passes.
CardType::CardType(Case kind, std::string payload)
    : kind_(kind), payload_(kind == Case::unknown ? std::string() : std::move(payload)) {}

// The prefixes exclude one another, so the order of the table does not affect the result; a new
// overlapping prefix would make it matter, as the first match wins.
CardType CardType::fromNumber(std::string number) {
    const std::pair<std::string_view, Case> guesses[] = {
        {CardGuessPatterns::Visa, Case::visa},
        {CardGuessPatterns::MasterCard, Case::masterCard},
        {CardGuessPatterns::MasterCard2Series, Case::masterCard},
        {CardGuessPatterns::Discover, Case::discover},
        {CardGuessPatterns::AmericanExpress, Case::americanExpress},
        {CardGuessPatterns::DinersClub, Case::dinersClub},
    };
    for (const auto& [pattern, kind] : guesses) {
        if (matches(number, pattern)) {
            // Moving the number inside the loop is fine because the function returns at once and
            // no later pass reads it.
            return CardType(kind, std::move(number));
        }
    }
    return CardType(Case::unknown);
}

// Visa, Mastercard, the bank accounts and ApplePay need the exact image name, whereas the three
// matches calls also accept it inside a longer text. A recognised name carries the sentinel and
// therefore counts as valid.
CardType CardType::fromCardName(const std::string& cardName) {
    const std::string& known = kKnownGoodCard();
    if (cardName == imageName(Images::Visa)) return CardType(Case::visa, known);
    if (cardName == imageName(Images::MasterCard)) return CardType(Case::masterCard, known);
    if (matches(cardName, imageName(Images::Discover))) return CardType(Case::discover, known);
    if (matches(cardName, imageName(Images::AmericanExpress))) return CardType(Case::americanExpress, known);
    if (matches(cardName, imageName(Images::DinersClub))) return CardType(Case::dinersClub, known);
    // Savings and checking share one kind, so a savings account is shown with the checking name
    // and icon afterwards.
    if (cardName == imageName(Images::Savings) || cardName == imageName(Images::Checking)) {
        return CardType(Case::checking, known);
    }
    if (cardName == imageName(Images::ApplePay)) return CardType(Case::applePay, known);
    return CardType(Case::unknown);
}

// Same scheme for the sales names: VISA and MASTERCARD must be exact, while the others may sit
// inside a longer text.
CardType CardType::fromSalesCardName(const std::string& salesCardName) {
    const std::string& known = kKnownGoodCard();
    if (salesCardName == SalesCardNames::Visa) return CardType(Case::visa, known);
    if (salesCardName == SalesCardNames::MasterCard) return CardType(Case::masterCard, known);
    if (matches(salesCardName, SalesCardNames::Discover)) return CardType(Case::discover, known);
    if (matches(salesCardName, SalesCardNames::Amex)) return CardType(Case::americanExpress, known);
    if (matches(salesCardName, SalesCardNames::DinersClub)) return CardType(Case::dinersClub, known);
    if (matches(salesCardName, SalesCardNames::ApplePay)) return CardType(Case::applePay, known);
    return CardType(Case::unknown);
}

// The switch has no default, which lets a compiler warn when a new kind is not handled; unknown
// leaves the switch for the final return.
std::string CardType::stringRepresentation() const {
    switch (kind_) {
        case Case::visa:
            return std::string(CardTypeNames::Visa);
        case Case::discover:
            return std::string(CardTypeNames::Discover);
        case Case::masterCard:
            return std::string(CardTypeNames::MasterCard);
        case Case::americanExpress:
            return std::string(CardTypeNames::AmericanExpress);
        case Case::dinersClub:
            return std::string(CardTypeNames::DinersClub);
        case Case::checking:
            return std::string(imageName(Images::Checking));
        case Case::applePay:
            return std::string(imageName(Images::ApplePay));
        case Case::unknown:
            break;
    }
    return "Unknown";
}

std::string CardType::salesStringRepresentation() const {
    switch (kind_) {
        case Case::visa:
            return std::string(SalesCardType::Visa);
        case Case::discover:
            return std::string(SalesCardType::Discover);
        case Case::masterCard:
            return std::string(SalesCardType::MasterCard);
        case Case::americanExpress:
            return std::string(SalesCardType::Amex);
        case Case::dinersClub:
            return std::string(SalesCardType::DinersClub);
        case Case::checking:
            return std::string(SalesCardType::Checking);
        case Case::applePay:
            return std::string(SalesCardType::ApplePay);
        case Case::unknown:
            break;
    }
    return "Unknown";
}

// For the brands and ApplePay, fromSalesCardName turns this text back into the same kind, but with
// the sentinel in place of any digits.
std::string CardType::salesCardString() const {
    switch (kind_) {
        case Case::visa:
            return std::string(SalesCardNames::Visa);
        case Case::discover:
            return std::string(SalesCardNames::Discover);
        case Case::masterCard:
            return std::string(SalesCardNames::MasterCard);
        case Case::americanExpress:
            return std::string(SalesCardNames::Amex);
        case Case::dinersClub:
            return std::string(SalesCardNames::DinersClub);
        case Case::checking:
            return std::string(SalesCardNames::Checking);
        case Case::applePay:
            return std::string(SalesCardNames::ApplePay);
        case Case::unknown:
            break;
    }
    return "Unknown";
}

std::string_view CardType::iconImageName() const {
    switch (kind_) {
        case Case::visa:
            return imageName(Images::Visa);
        case Case::discover:
            return imageName(Images::Discover);
        case Case::masterCard:
            return imageName(Images::MasterCard);
        case Case::americanExpress:
            return imageName(Images::AmericanExpress);
        case Case::dinersClub:
            return imageName(Images::DinersClub);
        case Case::checking:
            return imageName(Images::Checking);
        case Case::applePay:
            return imageName(Images::ApplePay);
        case Case::unknown:
            break;
    }
    return imageName(Images::Unknown);
}

// The result is optional, so callers must allow for a missing image even for a known kind.
std::optional<platform::Image> CardType::iconImage() const {
    return platform::Image::namedIfPresent(std::string(iconImageName()));
}

std::string_view CardType::validationPattern() const {
    switch (kind_) {
        case Case::visa:
            return CardValidationPatterns::Visa;
        case Case::discover:
            return CardValidationPatterns::Discover;
        case Case::masterCard:
            return CardValidationPatterns::MasterCard;
        case Case::americanExpress:
            return CardValidationPatterns::AmericanExpress;
        case Case::dinersClub:
            return CardValidationPatterns::DinersClub;
        // Checking, applePay and unknown have no number format; the empty result makes matches
        // return false, so no digits validate for them.
        default:
            return {};
    }
}

// The pattern settles length and prefix before the Luhn sum is tried. A text that fails either
// check can still pass by being the sentinel, which holds for each kind.
bool CardType::validate(const std::string& number) const {
    if (matches(number, validationPattern()) && luhnCheck(number)) {
        return true;
    }
    return number == kKnownGoodCard();
}

// The kind is tested first because validate by itself would accept the sentinel for an unknown
// card as well.
bool CardType::isValid() const {
    return kind_ != Case::unknown && validate(payload_);
}

} // namespace rizirara
