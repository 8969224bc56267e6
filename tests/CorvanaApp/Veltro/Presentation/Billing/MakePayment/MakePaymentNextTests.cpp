/*
 * Takes the payment form from its Next button to the end of a payment: the warning for an amount
 * other than the one due, the review sheet, the post, and the confirmation or error after it. The
 * fixture adds ways to open the form with stored cards or with the wallet, and button helpers that
 * run the loop until idle so that a test can look at the result at once. A test fills answers
 * before opening, then plays the server through answers->posts, which keeps the kind and body of
 * what was sent until accept or pendingFailure answers it. Stored and one-time methods go through
 * Next, review and Authorize; the wallet goes from Next to its own sheet, which posts when
 * authorised and leads on when closed. Where several cases share one fixture, recorded posts have
 * to be cleared between them, since the checks compare the whole list.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentScreenTest.hpp"

namespace make_payment_next_tests {

using namespace veltro::testing::make_payment_screen;
using platform::PaymentAuthorizationViewController;
using platform::PKPaymentNetwork;
using veltro::getLocalizedString;

class MakePaymentNextTest : public MakePaymentTest {
protected:
    // The wallet's state is set through static functions, so it outlives the fixture object.
    // Without these resets a later test in the same process could find a Visa wallet where it
    // expects none.
    void TearDown() override {
        PaymentAuthorizationViewController::setWalletAvailable(false);
        PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        MakePaymentTest::TearDown();
    }
    // A stored card, the bill of 80 and the form built.
    void openWithCard(std::shared_ptr<rizirara::PaymentMethodEntity> card = method("PM-1", true)) {
        // PM-1 stands as the primary method unless a test passes another card, and PM-2 is there
        // to be chosen instead. The list has to be in answers before open(), which loads it.
        answers->methods = {std::move(card), method("PM-2", false)};
        open();
    }
    // No stored method, the wallet set up with a Visa card and allowed by the policy.
    void openWithWallet() {
        // Visa is named three times because three places are asked: the loaded networks,
        // ApplePayManager by the name "Visa", and the sheet's controller by enum value. The
        // presenter tests make the wallet the default without the two controller settings; these
        // are added here because Next goes on to present the sheet.
        answers->networks = {PKPaymentNetwork::visa};
        answers->walletEligible = true;
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        PaymentAuthorizationViewController::setWalletAvailable(true);
        PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa});
        open();
    }
    // An ASSERT in a helper returns from the helper only: the failure is recorded, but the test
    // goes on. Tests that need the next screen therefore check for it themselves after calling
    // this.
    void next() {
        ASSERT_TRUE(nextEnabled());
        ASSERT_TRUE(UIDriver::tapButton(presenter()->nextButton).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The review is a child of the presented sheet, not the presented controller itself, so a cast
    // of the sheet alone would miss it. With nothing presented the answer is false.
    bool reviewShown() const {
        auto sheet = screen->presentedViewController();
        if (!sheet) return false;
        for (const auto& child : sheet->children()) {
            if (std::dynamic_pointer_cast<veltro::ReviewPaymentViewController>(child)) return true;
        }
        return false;
    }
    // Buttons are found by the localized text of their key, so the tests hold whatever the wording
    // is. The loop runs afterwards because screens change in work that the tap leaves on it.
    void tap(const std::string& key) {
        ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString(key)).ok()) << key << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void tapAlert(const std::string& key) {
        ASSERT_TRUE(UIDriver::tapAlertButton(window, getLocalizedString(key)).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Works only where Next leads straight to the review, which means an amount equal to the total
    // due. With 50.00 typed against a bill of 80 the warning would come first and the check for
    // the review would fail.
    void authorize() {
        next();
        ASSERT_TRUE(reviewShown());
        tap("Billing.QuickPay.Authorize");
    }
    // The comparison adds 0 or 1 for an event. The name is matched as a part, so a page whose full
    // name has a prefix still counts.
    int pageEvents(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name.find(name) != std::string::npos;
        return count;
    }
    // Null when the screen on top is of another kind, so the same call also serves to check that
    // no confirmation was opened.
    std::shared_ptr<veltro::PaymentConfirmationViewController> confirmation() const {
        return std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(topScreen());
    }
    // Gives an empty text both without an alert and for an alert without a message, so a
    // comparison with the expected sentence fails in either case instead of dereferencing null.
    std::string alertMessage() const {
        auto alert = shownAlert();
        return alert && alert->message() ? *alert->message() : std::string();
    }
    std::shared_ptr<veltro::ErrorEntity> error(veltro::ErrorConstants constant,
                                               std::optional<std::string> code = std::nullopt) const {
        return std::make_shared<veltro::ErrorEntity>(constant, std::move(code));
    }
};

// Only the exact total due goes straight to the review. Less and more both stop at a warning, with
// different titles, and only paying too much is reported as an overpayment page.
TEST_F(MakePaymentNextTest, TheTotalDueDecidesBetweenAWarningAndTheReview) {
    struct Case {
        const char* what;
        // Digits fill the amount from the cents, so "5000" means $50.00 and "9000" means $90.00,
        // on either side of the 80 due.
        std::string keys;  // typed amount; empty keeps the total due of 80
        std::string warningTitle;  // empty: the review opens at once
        int overPaymentEvents;
    };
    const Case cases[] = {
        {"the total due", "", "", 0},
        {"a partial payment", "5000", "Payment.Warning.Title", 0},
        {"more than due", "9000", "Alert.Warning.Title", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The page counts below are per case, so events from the case before must go first.
        analytics->events.clear();
        openWithCard();
        if (!c.keys.empty()) typeAmount(c.keys);
        next();
        if (c.warningTitle.empty()) {
            EXPECT_FALSE(shownAlert());
            EXPECT_TRUE(reviewShown());
        } else {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->alertTitle(), getLocalizedString(c.warningTitle));
            EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{getLocalizedString("Cancel"),
                                                                    getLocalizedString("Continue")}));
            tapAlert("Cancel");
            EXPECT_FALSE(reviewShown()) << "Cancel leaves the form as it was";
            // The second Next shows the same warning again: a cancelled warning is not remembered
            // as accepted.
            next();
            tapAlert("Continue");
            EXPECT_TRUE(reviewShown());
        }
        // The warning is shown twice in the cases that have one, once for Cancel and once for
        // Continue. Overpaying gives 1 * 2 = 2 events, a partial payment 0 * 2 = 0, and the total
        // due 0 * 1 = 0.
        EXPECT_EQ(pageEvents("Overpayment Warning"), c.overPaymentEvents * (c.warningTitle.empty() ? 1 : 2));
        EXPECT_GE(pageEvents("Review Payment"), 1);
        EXPECT_TRUE(answers->posts->kinds.empty()) << "nothing is posted before Authorize";
        // Closing the review also leaves the form without a presented sheet before the next case
        // opens.
        tap("Billing.QuickPay.Edit");
        EXPECT_FALSE(reviewShown());
        EXPECT_TRUE(answers->posts->kinds.empty()) << "Edit only closes the review";
    }
}

// Next off says why to a person who cannot see it greyed: an amount below
// the smallest payment names the range; an amount it takes says nothing.
TEST_F(MakePaymentNextTest, NextOffSaysTheAmountItTakes) {
    openWithCard();
    const auto next = presenter()->nextButton;
    ASSERT_TRUE(next);
    typeAmount("5");
    EXPECT_FALSE(next->isEnabled()) << "$0.05 is below the smallest payment";
    EXPECT_EQ(next->disabledReason(), veltro::StringFormatting::format(getLocalizedString("EditPayment.Next.AmountRange"),
                                                                       {"$1.00", "$2,000.00"}));
    // typeAmount starts the amount over, so this is $5.00 and not a continuation of the 5 typed
    // before. It lies between $1.00 and $2,000.00, and the reason must be emptied again, not
    // merely left behind on an enabled button.
    typeAmount("500");
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(next->disabledReason(), "");
}

TEST_F(MakePaymentNextTest, AuthorizePostsTheStoredMethodOnceAndOpensTheConfirmation) {
    openWithCard();
    authorize();
    // "wallet" is the kind of a post that pays with a stored method by its id. Entries held for
    // one payment post as "card" or "checking", and the wallet's own sheet posts as
    // "wallet-sheet".
    ASSERT_EQ(answers->posts->kinds, std::vector<std::string>{"wallet"});
    EXPECT_EQ(answers->posts->bodies[0]["paymentMethodId"], "PM-1");
    EXPECT_EQ(answers->posts->bodies[0]["amount"], 80.0);
    EXPECT_TRUE(answers->posts->statusGiven) << "the post runs under the loading screen";
    // The flag is on from the post until its answer. The direct call to postPayment() below falls
    // in that span, which is why the number of posts must stay at one; after accept() the flag is
    // off again.
    EXPECT_TRUE(presenter()->isSubmitting());

    // A second Authorize while the first is under way sends nothing.
    presenter()->postPayment();
    EXPECT_EQ(answers->posts->kinds.size(), 1u);

    answers->posts->accept("CNF-4411");
    loop->runUntilIdle();
    auto shown = confirmation();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->confirmationData());
    EXPECT_EQ(shown->confirmationData()->confirmation, "CNF-4411");
    EXPECT_DOUBLE_EQ(shown->confirmationData()->amount, 80.0);
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, "PM-1 card");
    EXPECT_EQ(shown->confirmationData()->type, rizirara::PaymentType::CreditCard);
    EXPECT_FALSE(presenter()->isSubmitting());
}

// A stored method saved without a nickname (or with a blank one) is named by
// its kind and last digits, as the wallet's server stores it (the brand and a
// masked number): on the form's row, on the review and on the confirmation,
// in the labels a screen reader reads.
TEST_F(MakePaymentNextTest, AStoredMethodWithoutANicknameIsNamedByItsKindAndLastDigits) {
    struct Case {
        const char* what;
        json method;
        std::string name;
    };
    // These are the raw fields as they arrive, decoded below into the entity, so the name really
    // comes from them: "VISA" and the last four digits of "************1111" give "Visa-*1111".
    // The variants differ from this one in the nickname alone.
    const json card = {{"id", "PM-1"},           {"type", "CREDIT_CARD"}, {"creditCardType", "VISA"},
                       {"number", "************1111"}, {"expDate", "12/29"}, {"isPrimary", true},
                       {"isCardAOOwned", "true"}};
    json blank = card;
    blank["nickname"] = "  ";
    json empty = card;
    empty["nickname"] = "";
    json checking = {{"id", "PM-1"},          {"type", "CHECKING_ACCOUNT"}, {"creditCardType", "CHECKING"},
                     {"number", "********6789"}, {"isPrimary", true},        {"isCardAOOwned", "true"}};
    json named = card;
    named["nickname"] = "Travel card";
    const Case cases[] = {
        {"a card without a nickname", card, "Visa-*1111"},
        {"a blank nickname", blank, "Visa-*1111"},
        {"an empty nickname", empty, "Visa-*1111"},
        {"a checking account", checking, "Checking-*6789"},
        {"a nickname", named, "Travel card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ends on the confirmation, so the stack goes back to its root first. The
        // old posts are told to forget while answers still points to them; the new Answers then
        // needs its bill of 80 set again.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
        answers->posts->forget();
        answers = std::make_shared<Answers>();
        answers->bill = bill(80);
        openWithCard(std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(c.method)));
        // One name is followed through four places: the presenter, the form's row, the review and
        // the confirmation. A name built separately in one of them would show up as a difference.
        EXPECT_EQ(presenter()->getDefaultPaymentMethod().first, c.name);
        EXPECT_TRUE(UIDriver::findText<platform::Label>(window, c.name)) << "the form's row reads " << c.name;
        next();
        ASSERT_TRUE(reviewShown());
        EXPECT_TRUE(UIDriver::findText<platform::Label>(window, c.name)) << "the review reads " << c.name;
        tap("Billing.QuickPay.Authorize");
        ASSERT_EQ(answers->posts->kinds.size(), 1u);
        answers->posts->accept("CNF-1");
        loop->runUntilIdle();
        auto shown = confirmation();
        ASSERT_TRUE(shown) << "an accepted payment is never shown as an error";
        EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, c.name);
        EXPECT_TRUE(UIDriver::findText<platform::Label>(window, c.name)) << "the confirmation reads " << c.name;
    }
}

TEST_F(MakePaymentNextTest, TheMethodChosenLastIsThePaymentsMethod) {
    openWithCard();
    // The held card comes first and the stored PM-2 after it. The post must then name PM-2:
    // neither the held card nor PM-1, although PM-1 is the primary method.
    presenter()->localSavedCredit("4111111111111111", "737", "12/29", "Ana Example", "30301", true, "Visa-*1111");
    presenter()->selectedPayment("PM-2");
    reappear();
    authorize();
    ASSERT_EQ(answers->posts->kinds, std::vector<std::string>{"wallet"});
    EXPECT_EQ(answers->posts->bodies[0]["paymentMethodId"], "PM-2");
}

// A refusal means that nothing was paid, so trying again is harmless. An entry typed for this
// payment can be corrected and is kept with its form; with a stored method there is nothing to
// correct here, and the form closes.
TEST_F(MakePaymentNextTest, ARefusalClosesAStoredMethodsFormButKeepsAOneTimeCardToCorrect) {
    struct Case {
        const char* what;
        bool oneTimeCard;
        bool formStays;
    };
    for (const auto& c : {Case{"stored method", false, false}, Case{"one-time card", true, true}}) {
        SCOPED_TRACE(c.what);
        openWithCard();
        if (c.oneTimeCard) {
            presenter()->localSavedCredit("4111111111111111", "737", "12/29", "Ana Example", "30301", true,
                                          "Visa-*1111");
            reappear();
        }
        authorize();
        ASSERT_EQ(answers->posts->kinds.size(), 1u);
        EXPECT_EQ(answers->posts->kinds[0], c.oneTimeCard ? "card" : "wallet");
        answers->posts->pendingFailure(error(veltro::ErrorConstants::error_EXTERNAL, "CARD_DECLINED"));
        loop->runUntilIdle();
        ASSERT_TRUE(shownAlert()) << "the refusal is shown";
        EXPECT_FALSE(confirmation());
        // The alert is closed through its first button, whatever its title. The check above it
        // guards the dereference.
        ASSERT_TRUE(UIDriver::tapAlertButton(window, shownAlert()->actions().front()->title()).ok());
        loop->runUntilIdle();
        EXPECT_EQ(topScreen() == screen, c.formStays);
        EXPECT_EQ(static_cast<bool>(presenter()->oneTimeCredit()), c.oneTimeCard);
        // Both lists are emptied together so that kinds[0] and bodies[0] keep belonging to the
        // same post. The next case, and the second try below, expect exactly one.
        answers->posts->kinds.clear();
        answers->posts->bodies.clear();
        if (!c.formStays) continue;

        // Corrected and sent again: once paid, the held card goes.
        authorize();
        ASSERT_EQ(answers->posts->kinds, std::vector<std::string>{"card"});
        answers->posts->accept("CNF-2");
        loop->runUntilIdle();
        EXPECT_TRUE(confirmation());
        EXPECT_FALSE(presenter()->oneTimeCredit());
        answers->posts->kinds.clear();
    }
}

// A card or bank account entered for one payment goes once the payment is
// accepted; the other kind of held entry is never the one posted.
TEST_F(MakePaymentNextTest, AHeldOneTimeEntryIsDroppedOncePaid) {
    struct Case {
        const char* what;
        bool bankAccount;
        std::string kind;
    };
    for (const auto& c : {Case{"card", false, "card"}, Case{"bank account", true, "checking"}}) {
        SCOPED_TRACE(c.what);
        // A primary stored card is there as well, so the entry held for one payment has to win
        // over it. The posted kind shows which one was used.
        openWithCard();
        if (c.bankAccount) {
            presenter()->localSavedChecking("000123456789", "021000021", "Checking-*6789");
        } else {
            presenter()->localSavedCredit("4111111111111111", "737", "12/29", "Ana Example", "30301", true,
                                          "Visa-*1111");
        }
        reappear();
        authorize();
        ASSERT_EQ(answers->posts->kinds, std::vector<std::string>{c.kind});
        answers->posts->accept("CNF-" + c.kind);
        loop->runUntilIdle();
        EXPECT_TRUE(confirmation());
        EXPECT_FALSE(presenter()->oneTimeCredit());
        EXPECT_FALSE(presenter()->oneTimeChecking());
        answers->posts->kinds.clear();
    }
}

// After a timeout or a server failure the payment may still have been taken, and a second try
// could pay twice. So the form closes even with a one-time card held, where a plain refusal would
// keep it open, and the reloaded payments show what happened.
TEST_F(MakePaymentNextTest, APaymentWhoseFateIsUnclearReloadsThePaymentsAndOffersNoRetry) {
    struct Case {
        const char* what;
        std::shared_ptr<veltro::ErrorEntity> failure;
        std::string message;
    };
    const Case cases[] = {
        {"timed out", error(veltro::ErrorConstants::error_NETWORK_TIMEOUT), "Billing.MakePayment.OutcomeOpen"},
        {"accepted, answer unreadable",
         error(veltro::ErrorConstants::error_PARSER, rizirara::PaymentRepositoryImpl::acceptedWithoutConfirmation),
         "Billing.MakePayment.ReceivedNoConfirmation"},
        {"server failed", error(veltro::ErrorConstants::error_SYSTEM), "Billing.MakePayment.OutcomeOpen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithCard();
        presenter()->localSavedCredit("4111111111111111", "737", "12/29", "Ana Example", "30301", true, "Visa-*1111");
        reappear();
        authorize();
        ASSERT_EQ(answers->posts->kinds.size(), 1u);
        // The counters run on across the cases and the earlier loads, so only the step of one
        // caused by the failure is compared.
        const int future = answers->futureLoads, history = answers->historyLoads;
        answers->posts->pendingFailure(c.failure);
        loop->runUntilIdle();
        EXPECT_EQ(answers->futureLoads, future + 1) << "the payments to come are reloaded";
        EXPECT_EQ(answers->historyLoads, history + 1) << "the history is reloaded";
        EXPECT_EQ(alertMessage(), getLocalizedString(c.message));
        EXPECT_EQ(alertTitles(shownAlert()), std::vector<std::string>{getLocalizedString("OK")}) << "no retry";
        EXPECT_FALSE(confirmation());
        tapAlert("OK");
        EXPECT_NE(topScreen(), screen) << "the form closes";
        answers->posts->kinds.clear();
    }
}

TEST_F(MakePaymentNextTest, TheWalletSheetPaysAndItsCloseOpensTheConfirmation) {
    openWithWallet();
    ASSERT_EQ(presenter()->paymentMethodId(), MakePaymentPresenter::kApplePayId);
    next();
    auto sheet = presenter()->walletSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(screen->presentedViewController(), sheet);
    ASSERT_EQ(sheet->request().paymentSummaryItems.size(), 1u);
    // The sheet gets the amount as a bare number, "80", where the form's field shows "$80.00".
    EXPECT_EQ(sheet->request().paymentSummaryItems[0].amount, "80");
    EXPECT_FALSE(reviewShown()) << "the wallet has its own review";

    // Order matters here: authorising sends the post, accept() answers it, and closing the sheet
    // is what opens the confirmation. A sheet closed without being authorised counts as cancelled,
    // as the next test shows.
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    ASSERT_EQ(answers->posts->kinds, std::vector<std::string>{"wallet-sheet"});
    answers->posts->accept("CNF-W1");
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController()) << "the sheet is dismissed";
    auto shown = confirmation();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->confirmationData()->confirmation, "CNF-W1");
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, getLocalizedString("ApplePay.Title"));
    EXPECT_EQ(shown->confirmationData()->type, rizirara::PaymentType::ApplePay);
}

TEST_F(MakePaymentNextTest, TheWalletWarnsFirstAndACancelledOrUnclearSheetShowsNoConfirmation) {
    openWithWallet();
    // $90.00 against a bill of 80, so the overpayment warning stands before the sheet just as it
    // stands before the review.
    typeAmount("9000");
    next();
    ASSERT_TRUE(shownAlert());
    tapAlert("Cancel");
    EXPECT_FALSE(presenter()->walletSheet()) << "Cancel opens no sheet";
    next();
    tapAlert("Continue");
    auto sheet = presenter()->walletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->close());  // cancelled before authorising
    loop->runUntilIdle();
    EXPECT_TRUE(answers->posts->kinds.empty());
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), screen);

    // The form still holds the $90.00 after the cancelled sheet, so the warning comes again before
    // a new sheet does.
    next();
    tapAlert("Continue");
    sheet = presenter()->walletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    const int future = answers->futureLoads, history = answers->historyLoads;
    answers->posts->pendingFailure(error(veltro::ErrorConstants::error_NETWORK_TIMEOUT));
    // The sheet hears of the try once the payments are reloaded.
    loop->runUntilIdle();
    EXPECT_EQ(answers->futureLoads, future + 1);
    EXPECT_EQ(answers->historyLoads, history + 1);
    // The outcome message is looked for once the sheet has closed, in place of the confirmation
    // that an accepted payment would open at this point.
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    EXPECT_EQ(alertMessage(), getLocalizedString("Billing.MakePayment.OutcomeOpen"));
    EXPECT_FALSE(confirmation());
}

} // namespace make_payment_next_tests
