/*
 * Checks what the payment card of the buyout screen shows, and what a tap on it opens, for
 * different methods on file, wallet availability and payment policies. A test fills the shared
 * answers object first and then calls open(), as the screen is built from those answers; the
 * checks look for text in the window or ask the presenter. Several cases run within one test, so
 * each turn ends by leaving the screen, by rebuilding the fixture, or both.
 */
#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/BuyoutScreenTest.hpp"

#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace base_payment_view_manager_tests {

using json = nlohmann::json;
using platform::UIDriver;

// Adds nothing to BuyoutScreenTest, which supplies open(), answers, method() and shows(); the
// class only gives these tests a suite of their own.
class PaymentCardTest : public veltro::testing::BuyoutScreenTest {};

// What the payment card shows for the presenter's method: the wallet, a card
// or account (with the ownership question under an unanswered card and the
// expiry line of a credit card only), or the invitation to add one.
TEST_F(PaymentCardTest, TheCardShowsTheChosenMethodAndOnlyWhatItNeeds) {
    struct Case {
        const char* what;
        bool wallet;
        std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods;
        // The method the person then picked in the list, when they did.
        std::optional<std::string> picked;
        // Every text here must be found and every text in hidden must be absent. The expired card
        // needs both: "Expired 01/20" has to replace "Expires 01/20", not join it.
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // method("PM-1") alone is a card shown as 1111, expiring 12/29, with a known owner; the second
    // argument changes single fields of it. The number "42" is too short to be cut to four digits
    // and shows whole. The checking account leaves the owner unanswered too, yet the question
    // belongs to cards and stays away.
    const std::vector<Case> cases{
        {"wallet, no method", true, {}, std::nullopt, {"Mobile wallet"}, {"Add a payment method"}},
        {"no wallet, no method", false, {}, std::nullopt, {"Add a payment method"}, {"Mobile wallet"}},
        {"card of unknown owner",
         true,
         {method("PM-1", {{"isCardAOOwned", "undefined"}})},
         std::nullopt,
         {"1111", "Expires 12/29", "Is the card holder the account owner?"},
         {"Mobile wallet"}},
        {"wallet picked over a card on file", true, {method("PM-1")}, "APPLE_PAY", {"Mobile wallet"}, {"1111"}},
        {"card of a known owner", false, {method("PM-1")}, std::nullopt, {"1111"},
         {"Is the card holder the account owner?"}},
        {"expired card", false, {method("PM-1", {{"expDate", "01/20"}})}, std::nullopt, {"Expired 01/20"},
         {"Expires 01/20"}},
        {"debit card", false, {method("PM-1", {{"type", "DEBIT_CARD"}})}, std::nullopt, {"1111"}, {"Expires 12/29"}},
        {"a number shorter than four digits", false, {method("PM-1", {{"number", "42"}})}, std::nullopt, {"42"}, {}},
        {"checking account",
         false,
         {method("PM-1", {{"type", "CHECKING_ACCOUNT"}, {"expDate", nullptr}, {"isCardAOOwned", "undefined"}})},
         std::nullopt,
         {"1111"},
         {"Is the card holder the account owner?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The wallet has to be available before open(), which decides on the method to show first.
        if (c.wallet) useWallet();
        answers->methods = c.methods;
        open();
        if (c.picked) {
            // The pick is made on the presenter while the screen is up, and the card shows it once
            // the screen has appeared again.
            presenter()->selectedPayment(*c.picked);
            reappear();
        }
        for (const auto& text : c.shown) EXPECT_TRUE(shows(text)) << text;
        for (const auto& text : c.hidden) EXPECT_FALSE(shows(text)) << text;
        // The wallet is the method only when it is available and either nothing is on file or the
        // person picked it. The card of unknown owner has the wallet available but a method on
        // file and no pick, so the expected value is false. An empty picked never equals
        // "APPLE_PAY".
        EXPECT_EQ(presenter()->paymentMethodId() == std::optional<std::string>("APPLE_PAY"),
                  c.wallet && (c.methods.empty() || c.picked == "APPLE_PAY"));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
        // Popping the screen would not undo useWallet(), so the whole fixture is rebuilt for the
        // next case. The framework's own TearDown() then matches the last SetUp() made here.
        TearDown();
        SetUp();
    }
}

// Guards the edge of expiry: a card whose date is the current month, 03/26 here, is still valid
// and keeps the black text.
TEST_F(PaymentCardTest, AnExpiredDateIsRedAndTheCurrentMonthIsNot) {
    for (const auto& [expiry, colour] : std::vector<std::pair<std::string, platform::Color>>{
             {"01/20", veltroui::Colors::appRedColor()}, {"03/26", veltroui::Colors::appBlackColor()}}) {
        answers->methods = {method("PM-1", {{"expDate", expiry}})};
        open();
        // Matched with contains, since the line has a word before the date.
        auto line = UIDriver::findText<platform::Label>(window, expiry, platform::TextMatch::contains);
        ASSERT_TRUE(line) << expiry;
        EXPECT_EQ(line.view->textColor(), colour) << expiry;
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A tap on the card opens the method list when there is a method, the
// add-method screen when there is none.
TEST_F(PaymentCardTest, ATapOnTheCardOpensTheListOrTheAddScreen) {
    struct Case {
        std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods;
        std::string tapped;
        bool opensList;
    };
    for (const auto& c : std::vector<Case>{{{}, "Add a payment method", false}, {{method("PM-1")}, "1111", true}}) {
        SCOPED_TRACE(c.tapped);
        answers->methods = c.methods;
        open();
        // The tap goes to the text on the card, so the wrong text on display fails here, before
        // the opened screen is looked at.
        ASSERT_TRUE(UIDriver::tapText(window, c.tapped).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        if (c.opensList) {
            EXPECT_TRUE(std::dynamic_pointer_cast<veltro::SelectPaymentViewController>(topScreen()));
        } else {
            auto adding = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen());
            ASSERT_TRUE(adding);
            EXPECT_TRUE(adding->addCardFromMakePayment) << "a card may be used for this payment only";
        }
        TearDown();
        SetUp();
    }
}

// The accepted brands show only when the policy names some for bill payments.
TEST_F(PaymentCardTest, TheAcceptedBrandsRowFollowsThePolicy) {
    struct Case {
        const char* what;
        json policy;
        bool shown;
    };
    // The second case does name a brand, but under ACTIVATION: a list of methods is not enough, it
    // has to belong to the BILL_PAY entry.
    for (const auto& c : std::vector<Case>{
             {"bill payment brands",
              {{"minMaxAmounts",
                {{{"transactionType", "BILL_PAY"}, {"non-wallet", {{"allowedPaymentMethods", {"VISA", "CHECKING"}}}}}}}},
              true},
             {"activation brands only",
              {{"minMaxAmounts",
                {{{"transactionType", "ACTIVATION"}, {"non-wallet", {{"allowedPaymentMethods", {"VISA"}}}}}}}},
              false},
             {"no policy", nullptr, false}}) {
        SCOPED_TRACE(c.what);
        answers->methods = {method("PM-1")};
        // The case without a policy hands over a null pointer and does not decode a JSON null, so
        // the screen meets an absent policy, not an empty one.
        answers->policy = c.policy.is_null()
                              ? nullptr
                              : std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(c.policy));
        open();
        // The view and its title are checked separately, so a row that is made but never reaches
        // the window fails as well.
        EXPECT_EQ(static_cast<bool>(presenter()->viewManager()->acceptedBrands()), c.shown);
        EXPECT_EQ(shows("AcceptedBrands.Title"), c.shown);
        // Leaving the screen is enough between these cases, because both answers they depend on
        // are assigned again in each turn.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace base_payment_view_manager_tests
