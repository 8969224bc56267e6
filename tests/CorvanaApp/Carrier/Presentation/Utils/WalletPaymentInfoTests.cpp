/*
 * Checks how WalletPaymentInfo::read turns a platform payment into the fields meant for the
 * gateway, or answers with an empty result when the network is unknown or the token is not valid
 * text. Both tests build their payments with one helper and compare the fields that come out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/WalletPaymentInfo.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"

namespace wallet_payment_info_tests {

using veltro::WalletPaymentInfo;

// The defaults describe a credit payment that can be read, so a test changes only the part it is
// about.
platform::Payment walletPayment(const std::string& network, const std::string& data = "token-data",
                                const std::string& displayName = "Visa 1111",
                                platform::PaymentMethodType type = platform::PaymentMethodType::credit) {
    platform::Payment payment;
    payment.token.paymentData = data;
    payment.token.transactionIdentifier = "TX-9";
    payment.token.paymentMethod = {displayName, network, type};
    return payment;
}

// The wallet's network names match the gateway's whatever their capitals;
// the gateway's own spelling is sent.
TEST(WalletPaymentInfoTest, NetworksMatchWhateverTheirCapitals) {
    // A case without a sent value means that the whole payment is refused, not that it is read
    // with an empty network.
    struct Case {
        std::string wallet;
        std::optional<std::string> sent;
    };
    for (const auto& c : std::vector<Case>{{"Visa", "VISA"},
                                           {"visa", "VISA"},
                                           {"MasterCard", "MASTERCARD"},
                                           {"AmEx", "AMEX"},
                                           {"QuicPay", "QUICPay"},
                                           {"QUICPAY", "QUICPay"},
                                           {"Bogus", std::nullopt},
                                           {"", std::nullopt}}) {
        auto info = WalletPaymentInfo::read(walletPayment(c.wallet));
        // Stopping on a mismatch here means that sent has a value whenever info does, so it can be
        // read below.
        ASSERT_EQ(info.has_value(), c.sent.has_value()) << c.wallet;
        if (info) {
            EXPECT_EQ(info->paymentNetwork, *c.sent) << c.wallet;
        }
    }
}

TEST(WalletPaymentInfoTest, TheTokenTravelsWithTheCardsKindAndANameEvenWithoutOne) {
    // An empty display name is replaced by a fixed text instead of being passed on empty.
    auto debit = WalletPaymentInfo::read(walletPayment("Visa", "token-data", "", platform::PaymentMethodType::debit));
    ASSERT_TRUE(debit);
    EXPECT_EQ(debit->displayName, "No display name available.");
    EXPECT_EQ(debit->paymentType, "DEBIT");
    EXPECT_EQ(debit->paymentData, "token-data");
    EXPECT_EQ(debit->transactionIdentifier, "TX-9");
    auto credit = WalletPaymentInfo::read(walletPayment("Visa"));
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->displayName, "Visa 1111");
    EXPECT_EQ(credit->paymentType, "CREDIT");
    // The bytes FF and FE never occur in UTF-8, so the token cannot be carried as text and nothing
    // is returned, although the network is a known one.
    EXPECT_FALSE(WalletPaymentInfo::read(walletPayment("Visa", std::string("tok\xff\xfe", 5))))
        << "token data that is not UTF-8 text";
}

} // namespace wallet_payment_info_tests
