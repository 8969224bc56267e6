/*
 * Checks how payment amounts typed as text are judged against limits held in the configuration,
 * and how limits, account numbers and cards are worded for display. The limits live in
 * ConfigManager as shared static state, so a test sets them before it calls a check, and the
 * fixture clears them afterwards. One test also swaps the current device's locale and has to put
 * it back itself. The masking and nickname test reads no configuration and therefore does without
 * the fixture.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"

namespace veltro {
namespace payment_amount_checks_tests {

using P = PaymentAmountChecks;

// Both limits go in as text, as the checks expect to find them. A test may call this again midway
// to change the limits.
void configureLimits(const std::string& minimum, const std::string& maximum) {
    ConfigManager::setConfigurationDict(
        {{"credit_card_min_payment_amount", minimum}, {"credit_card_max_payment_amount", maximum}});
}

class PaymentAmountChecksTest : public ::testing::Test {
protected:
    // The dictionary is shared by the whole process, so limits left behind would decide the
    // outcome of the next test.
    void TearDown() override { ConfigManager::clearConfigurationDict(); }
};

TEST_F(PaymentAmountChecksTest, AmountsAreCheckedAgainstBothLimitsInclusively) {
    configureLimits("5", "1500");
    struct Case {
        std::string amount;
        bool valid;
        AmountType type;
    };
    // With limits 5 and 1500, "5" and "$1,500.00" sit exactly on the bounds and pass, while one
    // cent beyond either bound fails. "1e400" is too large for a double and counts as no amount,
    // so it is refused as under the minimum, not as over the limit.
    const std::vector<Case> cases{
        {"$1,500.00", true, AmountType::AMOUNT_VALID},
        {"5", true, AmountType::AMOUNT_VALID},
        {"4.99", false, AmountType::INVALID_MIN_AMOUNT},
        {"1500.01", false, AmountType::AMOUNT_EXCEEDS_LIMIT},
        // A negative amount is refused, not taken by its size.
        {"-20", false, AmountType::INVALID_MIN_AMOUNT},
        {"-2000", false, AmountType::INVALID_MIN_AMOUNT},
        // Text that is no amount is never valid.
        {"", false, AmountType::INVALID_MIN_AMOUNT},
        {"abc", false, AmountType::INVALID_MIN_AMOUNT},
        {"12abc", false, AmountType::INVALID_MIN_AMOUNT},
        {"nan", false, AmountType::INVALID_MIN_AMOUNT},
        {"1e400", false, AmountType::INVALID_MIN_AMOUNT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(P::isEnteredAmountValid(c.amount), c.valid) << c.amount;
        EXPECT_EQ(P::getInvalidAmountType(c.amount), c.type) << c.amount;
    }
}

// A check made before the configuration arrived does not fix the limits at 0
// for the rest of the run, and a new configuration counts at once.
TEST_F(PaymentAmountChecksTest, LimitsAreReadAtEachCheck) {
    ConfigManager::clearConfigurationDict();
    // Without a configuration the maximum counts as 0, so 20 is refused here and accepted once the
    // limits are set.
    EXPECT_FALSE(P::isEnteredAmountValid("20"));
    configureLimits("5", "1500");
    EXPECT_TRUE(P::isEnteredAmountValid("20"));
    EXPECT_EQ(P::getInvalidAmountType("1600"), AmountType::AMOUNT_EXCEEDS_LIMIT);
    configureLimits("5", "2500");
    EXPECT_TRUE(P::isEnteredAmountValid("1600"));
    EXPECT_EQ(P::getInvalidAmountType("1600"), AmountType::AMOUNT_VALID);
}

// The form writes dollars and cents whatever the device's own notation: on a
// device that groups thousands with "." an amount under the minimum is still one.
TEST_F(PaymentAmountChecksTest, AmountsAreReadAsTheFormWritesThemWhateverTheDevicesNotation) {
    configureLimits("5", "1500");
    auto device = platform::DeviceInfo::current();
    // Read in German notation, "4.99" would be 499, which lies between 5 and 1500 and would
    // wrongly pass.
    device.localeIdentifier = "de_DE";
    platform::DeviceInfo::setCurrent(device);
    EXPECT_FALSE(P::isEnteredAmountValid("4.99"));
    EXPECT_EQ(P::getInvalidAmountType("4.99"), AmountType::INVALID_MIN_AMOUNT);
    EXPECT_TRUE(P::isEnteredAmountValid("$1,499.50"));
    EXPECT_EQ(P::getInvalidAmountType("1500.01"), AmountType::AMOUNT_EXCEEDS_LIMIT);
    // The fixture clears only the configuration, so the device is restored here. A failed EXPECT
    // does not leave the test, so this line still runs after one.
    platform::DeviceInfo::reset();
}

TEST_F(PaymentAmountChecksTest, RefusalTextsCarryTheConfiguredLimitAsWholeDollars) {
    // Cents are cut off, not rounded: 2500.99 shows as $2500, where rounding would give $2501.
    configureLimits("5.75", "2500.99");
    EXPECT_EQ(P::invalidMinAmountString(), "The amount must be at least $5.");
    EXPECT_EQ(P::amountExceedsString(), "The amount cannot be more than $2500.");
    ConfigManager::clearConfigurationDict();
    EXPECT_EQ(P::amountExceedsString(), "The amount cannot be more than $0.");
}

TEST(PaymentMethodNames, MaskingAndNicknamesShowOnlyTheEnds) {
    // Two characters stay at each end and each one between becomes a star, so eight characters
    // give four stars. Four or fewer have no middle and come back unchanged.
    EXPECT_EQ(P::maskString("abcdefgh"), "ab****gh");
    EXPECT_EQ(P::maskString("abcde"), "ab*de");
    for (const char* shortText : {"abcd", "abc", ""}) EXPECT_EQ(P::maskString(shortText), shortText);
    // Characters are counted, not bytes: the two-byte letters at the ends stay whole and five
    // characters give one star. The literal is split because a "b" straight after \xA9 would be
    // read as another hex digit.
    EXPECT_EQ(P::maskString("\xC3\xA9" "bcd\xC3\xA9"), "\xC3\xA9" "b*d\xC3\xA9");

    EXPECT_EQ(P::getNickName(rizirara::PaymentType::Checking, "000123456789"), "Checking-*6789");
    EXPECT_EQ(P::getNickName(rizirara::PaymentType::CreditCard, "4111111111111111"), "Visa-*1111");
    // The network recognised from the number goes before the payment type here: a Savings entry
    // starting with 5555 is named Mastercard. A number that matches no network, such as 9999...,
    // falls back to a name for its type.
    EXPECT_EQ(P::getNickName(rizirara::PaymentType::Savings, "5555555555554444"), "Mastercard-*4444");
    EXPECT_EQ(P::getNickName(rizirara::PaymentType::CreditCard, "9999888877776543"), "Credit-*6543");
    // Only the last four digits ever show, whatever separates them.
    EXPECT_EQ(P::getNickName(rizirara::PaymentType::CreditCard, "4111 1111 1111 1234 "), "Visa-*1234");
    // This variant takes no payment type, so an unrecognised number becomes "Unknown", and it
    // spells "MasterCard" with a capital C.
    EXPECT_EQ(P::getSalesCardNickname("5555555555554444"), "MasterCard-*4444");
    EXPECT_EQ(P::getSalesCardNickname("1234"), "Unknown-*1234");
}

} // namespace payment_amount_checks_tests
} // namespace veltro
