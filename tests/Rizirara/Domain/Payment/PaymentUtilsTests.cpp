#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Payment/PaymentLimit.hpp"
#include "Rizirara/Domain/Payment/PaymentUtils.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace payment_utils_tests {

// The limits are kept for the run once the configuration has loaded, so these
// tests use one configuration: a minimum of 5 and a maximum of 500.
class PaymentAmounts : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        auto configuration = veltro::ConfigManager::configurationDict();
        configuration["credit_card_min_payment_amount"] = "5";
        configuration["credit_card_max_payment_amount"] = "500";
        veltro::ConfigManager::setConfigurationDict(configuration);
    }
};

TEST_F(PaymentAmounts, TheTypedTextAgainstTheLimitsAndTheAmountDue) {
    struct Row {
        std::string typed;
        std::optional<double> due;
        bool valid;
    };
    const std::vector<Row> rows = {
        {"$1,234.50", std::nullopt, false},  // 1234.5, above the maximum
        {"5", std::nullopt, true},
        {"500", std::nullopt, true},
        {"500.01", std::nullopt, false},
        {"4.99", std::nullopt, false},
        {"4.99", 3.00, true},   // covers the whole amount due
        {"4.99", 10.00, false},
        {"3", 0.0, true},
        {"3", -2.0, true},      // a credit of 2
        {"-20", 100.0, true},   // the magnitude counts
        {"-1", -5.0, false},    // between the credit and 0
        {"0", std::nullopt, false},
        {"", std::nullopt, false},
        {"abc", std::nullopt, false},
        {"1.2.3", std::nullopt, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PaymentUtils::isValidAmount(row.typed, row.due), row.valid)
            << "'" << row.typed << "' due " << row.due.value_or(-999);
    }
    EXPECT_TRUE(PaymentUtils::isValueGreaterThanZero("$1,234.50"));
    EXPECT_TRUE(PaymentUtils::isValueGreaterThanZero(""));
    EXPECT_TRUE(PaymentUtils::isValueGreaterThanZero("abc"));
    EXPECT_FALSE(PaymentUtils::isValueGreaterThanZero("0"));
    EXPECT_FALSE(PaymentUtils::isValueGreaterThanZero("-3"));
}

TEST_F(PaymentAmounts, AmountsReadTheSameOnADeviceWithCommaDecimals) {
    auto info = platform::DeviceInfo::current();
    info.localeIdentifier = "de_DE";
    info.preferredLanguages = {"de-DE"};
    platform::DeviceInfo::setCurrent(info);
    EXPECT_TRUE(PaymentUtils::isValidAmount("$12.50", std::nullopt));
    EXPECT_FALSE(PaymentUtils::isValidAmount("1,234.50", std::nullopt));
}

// A configuration without the two limits counts them as 0: no payment above
// 0 passes, where a missing maximum read as no maximum would let any through.
class PaymentAmountsWithoutLimits : public DomainTest {};

TEST_F(PaymentAmountsWithoutLimits, OnlyZeroPasses) {
    auto configuration = veltro::ConfigManager::configurationDict();
    configuration.erase("credit_card_min_payment_amount");
    configuration.erase("credit_card_max_payment_amount");
    configuration["another_setting"] = "1";
    veltro::ConfigManager::setConfigurationDict(configuration);
    EXPECT_EQ(MAX_PAYMENT_AMOUNT(), 0.0);
    EXPECT_TRUE(PaymentUtils::isValidAmount("0", std::nullopt));
    for (const char* typed : {"0.01", "5", "10000"}) {
        EXPECT_FALSE(PaymentUtils::isValidAmount(typed, std::nullopt)) << typed;
        EXPECT_FALSE(PaymentUtils::isValidAmount(typed, 20.0)) << typed << " against 20 due";
    }
}

TEST_F(PaymentAmounts, ALimitIsReadAgainUntilTheConfigurationHasLoaded) {
    PaymentLimit limit("test_payment_limit");
    veltro::ConfigManager::clearConfigurationDict();
    EXPECT_EQ(limit.value(), 0.0);  // used before the download
    veltro::ConfigManager::setConfigurationDict({{"test_payment_limit", "7.5"}});
    EXPECT_EQ(limit.value(), 7.5);
    veltro::ConfigManager::setConfigurationDict({{"test_payment_limit", "9"}});
    EXPECT_EQ(limit.value(), 7.5);  // kept for the run once loaded
}

} // namespace payment_utils_tests
} // namespace rizirara::testing
