/*
 * Plays a wallet payment from the platform's sheet through its delegate to the bill's post, and
 * checks both ends: the state the sheet shows and the result reported once it is closed.
 * Authorising hands a token to the delegate, which either refuses it or posts it to the scripted
 * interactor, and the test's answer then sets the sheet's state. A declined try leaves the sheet
 * open for another, while one of unknown outcome ends the tries. The wallet's availability,
 * networks and merchant are static settings, so tests have to put them back.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/ScriptedPaymentInteractor.hpp"

#include <gtest/gtest.h>

namespace make_payment_wallet_sheet_tests {

using platform::PaymentAuthorizationViewController;
using platform::PKPaymentNetwork;
using veltro::MakePaymentWalletSheet;
using Outcome = MakePaymentWalletSheet::Outcome;

class MakePaymentWalletSheetTest : public ::testing::Test {
protected:
    // Also called by hand inside some tests to get a new sheet and delegate for each case. The
    // interactor, the results and the reload count are made with the fixture and survive such a
    // call, so those loops clear what they count.
    void SetUp() override {
        PaymentAuthorizationViewController::setWalletAvailable(true);
        PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa, PKPaymentNetwork::amex});
        // The reload block calls done straight away, so an unknown outcome reaches the sheet
        // before pendingFailure returns. The amount is given here and again in the request below,
        // and the two must agree for the sheet to show what the delegate was built to pay.
        merchant = std::make_shared<MakePaymentWalletSheet>(
            MakePaymentWalletSheet::billPayment(payments), 45.5,
            [reloads = reloads_](std::function<void()> done) {
                ++*reloads;
                done();
            },
            [record = results_](const MakePaymentWalletSheet::Result& r) { record->push_back(r); });
        sheet = PaymentAuthorizationViewController::make(
            MakePaymentWalletSheet::paymentRequest(45.5, {PKPaymentNetwork::visa, PKPaymentNetwork::amex}));
        sheet->setDelegate(merchant);
    }
    // Drops the held answer blocks, then resets the static wallet settings so that the next test
    // doesn't inherit them.
    void TearDown() override {
        payments->forget();
        PaymentAuthorizationViewController::setWalletAvailable(false);
        PaymentAuthorizationViewController::setWalletNetworks({});
    }
    std::shared_ptr<veltro::testing::ScriptedPaymentInteractor> payments =
        std::make_shared<veltro::testing::ScriptedPaymentInteractor>();
    std::shared_ptr<MakePaymentWalletSheet> merchant;
    std::shared_ptr<PaymentAuthorizationViewController> sheet;
    std::shared_ptr<std::vector<MakePaymentWalletSheet::Result>> results_ =
        std::make_shared<std::vector<MakePaymentWalletSheet::Result>>();
    // Bound to the vector that the delegate's result block shares, so it has to be declared after
    // results_.
    std::vector<MakePaymentWalletSheet::Result>& results = *results_;
    std::shared_ptr<int> reloads_ = std::make_shared<int>(0);
};

TEST_F(MakePaymentWalletSheetTest, TheSheetShowsOneItemWithThePlainDecimalAmount) {
    const auto& items = sheet->request().paymentSummaryItems;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "Veltro");
    EXPECT_EQ(items[0].amount, "45.5");
    // Only the digits needed are written: 45.5 gets no padding zero, 100 gets no decimal point,
    // and 0.05 keeps its leading zero.
    EXPECT_EQ(MakePaymentWalletSheet::decimalText(100), "100");
    EXPECT_EQ(MakePaymentWalletSheet::decimalText(0.05), "0.05");
}

// A payoff and an express payment build their sheet from this request too:
// each must name the merchant the wallet is set up for, not only the bill's.
TEST_F(MakePaymentWalletSheetTest, TheRequestNamesTheWalletsMerchant) {
    // The identifier in use is read from an empty request and put back before the checks, so their
    // outcome can't leave the test value behind for other tests.
    const auto kept = veltroui::ApplePayManager::paymentRequest({}).merchantIdentifier;
    veltroui::ApplePayManager::setMerchantIdentifier("merchant.test.veltro");
    const auto request = MakePaymentWalletSheet::paymentRequest(10, {PKPaymentNetwork::visa});
    veltroui::ApplePayManager::setMerchantIdentifier(kept);
    EXPECT_EQ(request.merchantIdentifier, "merchant.test.veltro");
    EXPECT_EQ(request.countryCode, "US");
    EXPECT_EQ(request.currencyCode, "USD");
}

TEST_F(MakePaymentWalletSheetTest, AFixtureTokenPostsItsNetworkAndKindAndAFailedTryCanBeRetried) {
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::amex));
    ASSERT_EQ(payments->kinds.size(), 1u);
    const auto& body = payments->bodies[0];
    EXPECT_NE(body.dump().find("AMEX"), std::string::npos);
    EXPECT_NE(body.dump().find("CREDIT"), std::string::npos);
    EXPECT_NE(body.dump().find("wallet-token-amex"), std::string::npos);
    payments->pendingFailure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "DECLINED"));
    // Failed here describes the last try and not the sheet as a whole: the next authorize is still
    // accepted.
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);

    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    payments->accept("W-77");
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::succeeded);
    ASSERT_TRUE(sheet->close());
    // Two tries, one result: the success replaces the earlier decline, whose error isn't carried
    // along.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, Outcome::paid);
    EXPECT_EQ(results[0].confirmation, "W-77");
    EXPECT_FALSE(results[0].error);
}

TEST_F(MakePaymentWalletSheetTest, UnreadableTokensAreRefusedWithoutAPost) {
    struct Case {
        const char* what;
        std::string data;
        std::string network;
    };
    // Each row spoils one thing. The first has readable data but an unknown network. The other two
    // have a known network but bytes that aren't valid UTF-8: 0xff can't start a character, and
    // 0xc3 announces a second byte that doesn't follow. By default nlohmann's json throws when it
    // dumps such a string, so it must be turned away before a body is made.
    const Case cases[] = {
        {"a network the gateway does not know", "{}", "Wampum"},
        {"token data that is not text", std::string("\xff\xfe", 2), "Visa"},
        {"a cut multi-byte character", std::string("ok\xc3", 3), "Visa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Payment odd;
        odd.token.paymentData = c.data;
        odd.token.paymentMethod.network = c.network;
        // True means that the sheet took the try and passed it on; the refusal shows in the state.
        // The same sheet serves all three rows, so a refused token doesn't use it up.
        ASSERT_TRUE(sheet->authorize(odd));
        EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
    }
    EXPECT_TRUE(payments->kinds.empty());
    ASSERT_TRUE(sheet->close());
    // Nothing was posted, so closing counts as a cancel and not as a refused payment.
    EXPECT_EQ(results.back().outcome, Outcome::cancelled);
}

TEST_F(MakePaymentWalletSheetTest, CloseReportsHowTheLastTryEnded) {
    struct Case {
        const char* what;
        veltro::ErrorConstants error;
        Outcome outcome;
    };
    // A decline is certain, while a timeout or a server failure leaves open whether the payment
    // went through, so these two must not be reported as refused.
    const Case cases[] = {
        {"declined", veltro::ErrorConstants::error_EXTERNAL, Outcome::refused},
        {"timed out", veltro::ErrorConstants::error_NETWORK_TIMEOUT, Outcome::unknown},
        {"server failed", veltro::ErrorConstants::error_SYSTEM, Outcome::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sheet and delegate for each row, so no row starts with the failure of the one
        // before.
        SetUp();
        ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
        payments->pendingFailure(std::make_shared<veltro::ErrorEntity>(c.error));
        ASSERT_TRUE(sheet->close());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].outcome, c.outcome);
        ASSERT_TRUE(results[0].error);
        results.clear();
    }
    // Once more a sheet without any try, to show that the failures above don't colour its result.
    SetUp();
    ASSERT_TRUE(sheet->close()); // cancelled before authorising
    EXPECT_EQ(results.back().outcome, Outcome::cancelled);
}

// A try whose outcome is unknown reloads the payments before the sheet hears
// of it, and the sheet takes no second authorisation (its buttons go off,
// saying why): nothing is posted again.
// One accepted without a readable answer is accepted, and ends the sheet's
// tries the same way.
TEST_F(MakePaymentWalletSheetTest, AfterATryOfUnknownOutcomeTheSheetPostsNoMore) {
    struct Case {
        const char* what;
        std::shared_ptr<veltro::ErrorEntity> error;
        PaymentAuthorizationViewController::State state;
        Outcome outcome;
    };
    // Both rows end the tries but look different to the user. A timeout shows as failed, while an
    // answer that was accepted but can't be read shows as succeeded, though it brings no
    // confirmation.
    const Case cases[] = {
        {"timed out", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_NETWORK_TIMEOUT),
         PaymentAuthorizationViewController::State::failed, Outcome::unknown},
        {"accepted, answer unreadable",
         rizirara::PaymentOutcomeRule::acceptedUnreadable(200),
         PaymentAuthorizationViewController::State::succeeded, Outcome::receivedWithoutConfirmation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The interactor outlives SetUp, so without this the second row would count the first
        // row's post as well.
        payments->kinds.clear();
        *reloads_ = 0;
        ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
        payments->pendingFailure(c.error);
        EXPECT_EQ(*reloads_, 1) << "the payments are reloaded";
        EXPECT_EQ(sheet->state(), c.state);
        if (c.state == PaymentAuthorizationViewController::State::failed) {
            // Its buttons are off and say why: nothing live-looking that does nothing.
            sheet->loadViewIfNeeded();
            for (const auto& pay : sheet->payButtons()) {
                EXPECT_FALSE(pay->isEnabled());
                EXPECT_EQ(pay->disabledReason(), veltro::getLocalizedString("Wallet.OutcomeUnknown"));
            }
            EXPECT_EQ(sheet->statusLabel()->text(), veltro::getLocalizedString("Wallet.OutcomeUnknown"));
            // Unlike after a decline, authorize now returns false, so the block holds for a direct
            // call and not just for the disabled buttons.
            EXPECT_FALSE(sheet->authorize(PKPaymentNetwork::amex));
            EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
        }
        EXPECT_EQ(payments->kinds.size(), 1u) << "no second post";
        ASSERT_TRUE(sheet->close());
        // Guards back(), which is undefined on an empty vector.
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back().outcome, c.outcome);
        results.clear();
    }
}

} // namespace make_payment_wallet_sheet_tests
