/*
 * Checks how a card's brand is found, when its number counts as valid, and which names and icon
 * each brand has. fromNumber decides the brand from the leading digits, even of a partly typed
 * number, whereas isValid also demands the full pattern and the Luhn check, so a number can have a
 * brand and still be invalid. Cards known only by name carry the sentinel from kKnownGoodCard() in
 * place of a number and pass as valid. One test holds the Sandbox's brand rules against the app's,
 * so a range changed on one side alone is noticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Sandbox/CardTokenVault.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace rizirara {
namespace card_type_tests {

using Case = CardType::Case;

// Numbers that pass their brand's pattern and the Luhn check.
constexpr const char* kVisa = "4111111111111111";
// Visa numbers of thirteen digits are accepted beside those of sixteen.
constexpr const char* kVisa13 = "4222222222222";
constexpr const char* kMastercard = "5555555555554444";
constexpr const char* kDiscover = "6011111111111117";
constexpr const char* kDiscover65 = "6500000000000002";
constexpr const char* kAmex = "378282246310005";
// Diners numbers have fourteen digits; the two samples cover the 305 and the 36 prefix.
constexpr const char* kDiners = "30569309025904";
constexpr const char* kDiners36 = "36148900647913";
// Issued today beyond the original ranges: Mastercard's 2-series (2221-2720)
// and Discover's 644-649 and 622126-622925.
constexpr const char* kMastercard2Series = "2223003122003222";
// This number and the next sit on the first and the last prefix of the 2-series, where a range
// that is off by one would show.
constexpr const char* kMastercard2221 = "2221000000000009";
constexpr const char* kMastercard2720 = "2720994326581252";
constexpr const char* kDiscover644 = "6445644564456445";
constexpr const char* kDiscover649 = "6490000000000004";
constexpr const char* kDiscover622126 = "6221260000000000";
constexpr const char* kDiscover622925 = "6229250000000003";

TEST(CardType, BrandFromTheFirstDigitsOfAWholeOrPartialNumber) {
    struct Row {
        std::string number;
        Case brand;
    };
    // Some brands are settled by one digit and others need more. "5" is already Mastercard and "6"
    // Discover, "3" needs a second digit for 34, 37, 36 or 38, and "30" needs a third because only
    // 300 to 305 are Diners. A leading space or minus sign leaves the brand unknown.
    const std::vector<Row> rows = {
        {kVisa, Case::visa},           {"4", Case::visa},         {"5", Case::masterCard},  {"50", Case::masterCard},
        {"6", Case::discover},         {"62", Case::discover},    {"34", Case::americanExpress},
        {"37", Case::americanExpress}, {"300", Case::dinersClub}, {"305", Case::dinersClub}, {"36", Case::dinersClub},
        {"38", Case::dinersClub},      {"3", Case::unknown},      {"30", Case::unknown},     {"306", Case::unknown},
        {"31", Case::unknown},         {"35", Case::unknown},     {"2", Case::unknown},      {"7", Case::unknown},
        {"", Case::unknown},           {" 4111", Case::unknown},  {"-4111", Case::unknown},
        // The 2-series needs four digits; the rest of 2 stays unknown.
        {"222", Case::unknown},        {"2220", Case::unknown},   {"2221", Case::masterCard},
        {"2300", Case::masterCard},    {"2699", Case::masterCard}, {"2720", Case::masterCard},
        {"2721", Case::unknown},       {"2800", Case::unknown},   {kMastercard2Series, Case::masterCard},
        {"644", Case::discover},       {"622126", Case::discover},
    };
    for (const auto& row : rows) {
        const auto type = CardType::fromNumber(row.number);
        EXPECT_EQ(type.kind(), row.brand) << "'" << row.number << "'";
        // The payload is compared only for known brands; for the others the test makes no
        // statement about it.
        if (row.brand != Case::unknown) {
            EXPECT_EQ(type.payload(), row.number);
        }
    }
}

TEST(CardType, ValidityNeedsTheBrandsLengthPrefixAndLuhnCheck) {
    struct Row {
        std::string number;
        bool valid;
    };
    // The numbers just outside a range, such as 6430..., 6221250... and 2721..., have a correct
    // Luhn digit. For 6430000000000007 the sum is 3+4+6+7 = 20, so the range alone is the reason
    // for refusal. Keep that in mind when adding a row, or it may fail for the wrong reason.
    const std::vector<Row> rows = {
        {kVisa, true},
        {kVisa13, true},
        {kMastercard, true},
        {kDiscover, true},
        {kDiscover65, true},
        {kAmex, true},
        {kDiners, true},
        {kDiners36, true},
        {kMastercard2Series, true},
        {kMastercard2221, true},
        {kMastercard2720, true},
        {kDiscover644, true},
        {kDiscover649, true},
        {kDiscover622126, true},
        {kDiscover622925, true},
        {"2223003122003223", false},        // 2-series, Luhn sum not a multiple of 10
        {"222300312200322", false},         // 2-series, 15 digits
        {"6430000000000007", false},        // Discover by its first digit, below 644
        {"6221250000000001", false},        // just below 622126
        {"6229260000000002", false},        // just above 622925
        {"64456445644564", false},          // 644, 14 digits
        {"2721000000000004", false},        // just past the 2-series: no brand
        {"4111 1111 1111 1111", false},     // Visa by its first digit, but not its digits alone
        {"4111111111111112", false},        // right length and prefix, Luhn sum not a multiple of 10
        {"6200000000000005", false},        // Discover, but not in one of its ranges
        {"5000000000000009", false},        // Mastercard, but not 51-55
        {"5600000000000003", false},
        {std::string(kVisa) + " ", false},
        {std::string(kVisa) + "\n", false},
        {"41111111111111111", false},       // 17 digits
        {"", false},
    };
    for (const auto& row : rows) {
        // In the Luhn sum every second digit from the right is doubled. For 4111111111111111 that
        // gives 8 for the 4, 14 for seven doubled ones and 8 for the other eight, 30 in all, which
        // passes; with a final 2 the sum is 31 and fails.
        EXPECT_EQ(CardType::fromNumber(row.number).isValid(), row.valid) << "'" << row.number << "'";
    }
    // Kinds without a number pattern are valid only with the sentinel.
    EXPECT_FALSE(CardType(Case::checking, "123456789").isValid());
    // Apple Pay has no number of its own to test, so the sentinel as payload is what makes it
    // valid.
    EXPECT_TRUE(CardType(Case::applePay, kKnownGoodCard()).isValid());
    // A brand built for a number tests the number against that brand alone.
    EXPECT_TRUE(CardType(Case::americanExpress, kAmex).isValid());
    // The Visa number is valid in itself; it fails here because the brand given to the constructor
    // is kept and not worked out again from the digits.
    EXPECT_FALSE(CardType(Case::americanExpress, kVisa).isValid());
}

// The Sandbox's test cards and its card rules name each card as the app does.
TEST(CardType, TheSandboxsTestCardsAndBrandsAgreeWithTheApp) {
    std::ifstream file(sandbox::SandboxOptions::defaultFixturesDir() / "payment-cards.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto fixture = veltro::JSONParser::parse(text.str());
    // Stops here if the file is missing or unreadable, before "cards" is looked up.
    ASSERT_TRUE(fixture && fixture->contains("cards"));
    std::vector<std::pair<std::string, std::string>> cards;
    // The json values turn into strings by implicit conversion, which throws if a card lacks text
    // in either member.
    for (const auto& card : (*fixture)["cards"]) cards.emplace_back(card["number"], card["brand"]);
    // Adds the ends of the newer ranges, so both sides are compared there whatever the fixture
    // holds.
    for (const auto& [number, brand] : std::vector<std::pair<std::string, std::string>>{
             {kMastercard2Series, "MASTERCARD"}, {kMastercard2221, "MASTERCARD"}, {kMastercard2720, "MASTERCARD"},
             {kDiscover644, "DISCOVER"}, {kDiscover649, "DISCOVER"}, {kDiscover622126, "DISCOVER"},
             {kDiscover622925, "DISCOVER"}}) {
        cards.emplace_back(number, brand);
    }
    for (const auto& [number, brand] : cards) {
        const auto type = CardType::fromNumber(number);
        EXPECT_EQ(type.salesCardString(), brand) << number;
        EXPECT_TRUE(type.isValid()) << number;
        // The Sandbox must return the same spelling as salesCardString(), the upper-case
        // order-flow name, and not the display name.
        EXPECT_EQ(sandbox::BillingLedger::brandOf(number), brand) << number;
        EXPECT_TRUE(sandbox::CardTokenVault::isCardNumber(number)) << number;
    }
}

TEST(CardType, LuhnCheckAlone) {
    // An empty text has the sum 0, a multiple of 10, so the check alone accepts it. Refusing an
    // empty card number is left to the brand pattern.
    EXPECT_TRUE(luhnCheck(""));
    EXPECT_TRUE(luhnCheck("0"));
    // The digits add up to 70 once every second one from the right is doubled and reduced; with a
    // final 0 in place of 3 the sum is 67.
    EXPECT_TRUE(luhnCheck("79927398713"));
    EXPECT_FALSE(luhnCheck("79927398710"));
    EXPECT_FALSE(luhnCheck("a"));
    EXPECT_FALSE(luhnCheck("4111-1111"));
}

TEST(CardType, BrandsFromLowerCaseNamesAndOrderFlowNames) {
    struct Row {
        std::string name;
        Case brand;
    };
    // The names are searched for within the text, so "my amex card" is Amex. With two names in one
    // text the order of the tests decides, and "discover amex" gives Discover. Capitals do not
    // match, and "savings" counts as checking.
    const std::vector<Row> names = {
        {"visa", Case::visa},       {"mastercard", Case::masterCard}, {"discover", Case::discover},
        {"amex", Case::americanExpress}, {"my amex card", Case::americanExpress},
        {"discover amex", Case::discover}, {"diners", Case::dinersClub}, {"savings", Case::checking},
        {"checking", Case::checking}, {"applepay", Case::applePay},    {"Visa", Case::unknown},
        {"VISA", Case::unknown},    {"other", Case::unknown},          {"", Case::unknown},
    };
    for (const auto& row : names) {
        const auto type = CardType::fromCardName(row.name);
        EXPECT_EQ(type.kind(), row.brand) << row.name;
        if (row.brand != Case::unknown) {
            // A type made from a name has no digits to test and is valid through the sentinel it
            // carries.
            EXPECT_TRUE(type.isValid()) << row.name;
        }
    }
    // Order-flow names match in their exact spelling: "ApplePay" is known and "APPLEPAY" is not.
    const std::vector<Row> salesNames = {
        {"VISA", Case::visa},           {"MASTERCARD", Case::masterCard}, {"DISCOVER", Case::discover},
        {"AMEX", Case::americanExpress}, {"DINERS", Case::dinersClub},     {"ApplePay", Case::applePay},
        {"APPLEPAY", Case::unknown},    {"Checking", Case::unknown},      {"Unknown", Case::unknown},
    };
    for (const auto& row : salesNames) {
        EXPECT_EQ(CardType::fromSalesCardName(row.name).kind(), row.brand) << row.name;
    }
    // Round trip through the order-flow name.
    for (Case brand : {Case::visa, Case::discover, Case::masterCard, Case::americanExpress, Case::dinersClub,
                       Case::applePay}) {
        const CardType type(brand, kKnownGoodCard());
        EXPECT_EQ(CardType::fromSalesCardName(type.salesCardString()).kind(), brand);
    }
    // Checking does not survive the round trip: it is written as "Checking", which
    // fromSalesCardName does not know.
    EXPECT_EQ(CardType::fromSalesCardName(CardType(Case::checking, "*").salesCardString()).kind(), Case::unknown);
}

// The icon is drawn from the application's own images: every case names one
// the shipped resources hold.
TEST(CardType, NamesAndIconOfEachCase) {
    struct Row {
        Case brand;
        const char* display;
        const char* sales;
        const char* salesCard;
        const char* icon;
    };
    // The columns look alike but are separate spellings: Mastercard is "Mastercard" on display,
    // "MasterCard" in sales and "MASTERCARD" as a sales card. Checking and Apple Pay have
    // lower-case display names.
    const std::vector<Row> rows = {
        {Case::visa, "Visa", "Visa", "VISA", "visa"},
        {Case::discover, "Discover", "Discover", "DISCOVER", "discover"},
        {Case::masterCard, "Mastercard", "MasterCard", "MASTERCARD", "mastercard"},
        {Case::americanExpress, "Amex", "Amex", "AMEX", "amex"},
        {Case::dinersClub, "Diners", "Diners", "DINERS", "diners"},
        {Case::checking, "checking", "Checking", "Checking", "checking"},
        {Case::applePay, "applepay", "ApplePay", "ApplePay", "applepay"},
        {Case::unknown, "Unknown", "Unknown", "Unknown", "unknown_card"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        const CardType type(row.brand, "*");
        EXPECT_EQ(type.stringRepresentation(), row.display);
        EXPECT_EQ(type.salesStringRepresentation(), row.sales);
        EXPECT_EQ(type.salesCardString(), row.salesCard);
        EXPECT_EQ(type.iconImageName(), row.icon);
        const auto icon = type.iconImage();
        // Puts "none" in place of a missing icon, so the comparison fails with a readable message
        // instead of following a null pointer.
        EXPECT_EQ(icon ? icon->name : std::string("none"), row.icon);
        EXPECT_TRUE(icon && icon->isNamed());
    }
}

TEST(CardType, EqualityComparesBrandAndPayload) {
    EXPECT_EQ(CardType::fromCardName("visa"), CardType(Case::visa, kKnownGoodCard()));
    // The brand is the same, but one payload is the sentinel and the other a real number, so the
    // two differ.
    EXPECT_NE(CardType::fromCardName("visa"), CardType::fromNumber(kVisa));
    // Two unknown types are equal here although one came from an empty number and the other from a
    // name.
    EXPECT_EQ(CardType::fromNumber(""), CardType::fromCardName("other"));
    EXPECT_NE(CardType::fromNumber(kVisa), CardType::fromNumber(kVisa13));
}

} // namespace card_type_tests
} // namespace rizirara
