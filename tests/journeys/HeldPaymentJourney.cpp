#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/OtherInstallation.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace held_payment_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kPaymentRoute = "/api/digital/pay/accounts/{accountId}/payment";
constexpr const char* kPayments = "/api/digital/pay/accounts/*/payment";
// How long a person reads a payment's result (a link waiting to open tries
// every half second).
constexpr double kReading = 2.0;
// What the Usage tab shows of Alex's phone.
constexpr const char* kUsageShown = "21.5 / 50.0";

std::string word(const std::string& key) { return Journey::word(key); }
// The words of a text of the program's up to its first value ("Your payment of ").
std::string opening(const std::string& key) {
    const auto text = word(key);
    return text.substr(0, text.find("%@"));
}

// The gateway holds the next payment before it books it (a slow gateway, a
// proxy): the connection closes at once, so the program cannot know whether
// the payment will be taken, and the Sandbox books it when the hold is released.
void holdTheNextPayment(Journey& j) {
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "POST"},
                                               {"path", kPaymentRoute},
                                               {"holdMs", 10 * 60 * 1000},
                                               {"dropConnection", true},
                                               {"times", 1}}));
}

// The account's payments as the Sandbox holds them, newest first.
nlohmann::json booked(Journey& j) {
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    return billing ? (*billing)["pastPayments"] : nlohmann::json::array();
}

// Alex pays $5.00 with the stored "Everyday card" from the Dashboard's Make a
// payment, up to the review sheet's Authorize.
void payFiveDollarsFromTheDashboard(Journey& j) {
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    j.type(word("Billing.PaymentAmount.Label"), "5.00");
    // Less than is due: the warning's Continue opens the review.
    j.click(word("Next")).waitFor(word("Payment.Warning.Title"));
    j.click(word("Continue")).waitFor(word("Billing.QuickPay.Authorize"));
}

class HeldPaymentJourney : public journeys::DesktopLanguage {};

// Another phone of the family, signed in as Alex, pays $5.00 with the stored
// card. Alex then pays $5.00 the same way on this one, and the gateway holds
// that payment before booking it: the form says nobody knows yet whether it
// went through, when it was sent, that it may still go through and where to
// look. The other phone's payment, of the same amount and card, is not taken
// for it: Make a payment asks whether to pay again on a screen that says the
// first may still be taken, and "Not now" sends nothing. Once the gateway books
// the held payment, Make a payment tells that it went through, with its own
// confirmation number. One payment was sent for each intended one.
TEST_P(HeldPaymentJourney, APaymentHeldBeforeItIsBookedStaysUnknownAndAnotherPhonesPaymentIsNotTakenForIt) {
    Journey j;
    j.launch().answerTheFirstRun();

    // The other phone: its own installation of the program, in its text mode.
    journeys::OtherInstallation otherPhone;
    std::string why;
    const std::string user = "<" + word("Login.Username.PlaceHolder");
    ASSERT_TRUE(otherPhone.walk({{word("Billing.Summary.MakePayment")},
                                 {user, std::string("owner1")},
                                 {"<" + word("Login.Password.PlaceHolder"), Journey::passwordOf("owner1")},
                                 {word("Settings.SignIn")},
                                 {"<" + word("Billing.PaymentAmount.Label"), std::string("5.00")},
                                 {word("Next")},
                                 {word("Continue")},
                                 {word("Billing.QuickPay.Authorize")}},
                                word("Continue"), "*" + word("Tab.Dashboard") + "*",
                                word("Payment.Confirmation.Confirmation"), j.runFolder(), why))
        << why;
    const auto others = booked(j);
    ASSERT_FALSE(others.empty());
    const std::string theOthers = others[0].value("confirmationNumber", "");
    ASSERT_LT(std::abs(others[0].value("amount", 0.0) - 5.0), 0.005) << others[0];

    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    payFiveDollarsFromTheDashboard(j);
    holdTheNextPayment(j);
    const std::string unknown = opening("Billing.OpenPayment.Open") + "$5.00";
    j.click(word("Billing.QuickPay.Authorize")).waitForContaining(unknown, 60);
    j.shot("outcome-unknown");
    EXPECT_FALSE(j.shownContaining(opening("Billing.OpenPayment.Made")).size()) << "nothing is told as known";
    ASSERT_EQ(j.sandbox().requests("POST", kPayments).size(), 2u) << "the other phone's and this one's";
    EXPECT_EQ(booked(j)[0].value("confirmationNumber", ""), theOthers) << "the held one is not booked yet";

    // Make a payment again: the first may still be taken, and paying again is
    // the person's own choice. The other phone's payment is not taken for it.
    j.click(word("OK")).waitFor(word("Billing.Summary.MakePayment"));
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Billing.OpenPayment.Choice.Title"));
    EXPECT_FALSE(j.shownContaining(unknown).empty()) << "it says what is known of the first";
    EXPECT_TRUE(j.shownContaining(theOthers).empty()) << "the other phone's payment is not taken for it";
    j.shot("pay-again");
    j.click(word("Billing.OpenPayment.NotNow")).waitFor(word("Billing.Summary.MakePayment"));
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 2u) << "Not now sends nothing";

    // The gateway books the held payment now.
    ASSERT_TRUE(j.sandbox().control("release", nlohmann::json::object()));
    j.waitUntil([&] { return booked(j).size() > others.size(); }, "the held payment booked");
    const std::string ours = booked(j)[0].value("confirmationNumber", "");
    ASSERT_NE(ours, theOthers);
    j.click(word("Billing.Summary.MakePayment")).waitForContaining(opening("Billing.OpenPayment.Made") + "$5.00");
    j.waitForContaining(ours);
    j.shot("payment-told");
    j.click(word("OK")).waitFor(word("Next"));
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 2u) << "one payment for each intended one";
}

// Jordan, the user of a line, is signed in on Alex's phone. The desktop's
// "Pay bill" quick action opens the Billing tab's express pay, which is
// Jordan's (by card or wallet), not Make a payment with Alex's stored card.
// Jordan pays $25.00 by card and the gateway holds it before booking it: the
// form says nobody knows yet whether it went through; once it is booked,
// express pay tells it went through, with its number. Nothing paid with
// Alex's card.
TEST_P(HeldPaymentJourney, ALinesUserOnTheOwnersPhonePaysOnlyWithWhatIsTheirs) {
    Journey j;
    j.launch().answerTheFirstRun();
    const auto myAccount = word("Dashboard.DUPersonalizedTitle");
    j.signInFromTheMenu("device1", myAccount);
    // The Dashboard's bill card offers express pay too: the Billing tab's is in
    // front once the Dashboard has gone.
    const auto expressPay = word("ExpressPay.OneTimePayment.Description");
    j.startAgainWith("quickaction:paybill").waitUntil([&] { return j.shows(expressPay) && !j.shows(myAccount); },
                                                       "the Billing tab's express pay, without \"" + myAccount + "\"");
    EXPECT_TRUE(j.shows(word("Billing.Title")));
    EXPECT_FALSE(j.shows("Everyday card"));
    j.shot("express-pay");

    j.click(word("Billing.Title")).waitFor(word("NameOnCard.title"));
    j.type(word("Billing.PaymentAmount.Label"), "25.00");
    j.typeCard("Jordan Tester", "5555 5555 5555 4444", 10, "2030", "60657", "846");
    j.click(word("Continue")).waitFor(word("Billing.QuickPay.Authorize"));
    holdTheNextPayment(j);
    j.click(word("Billing.QuickPay.Authorize")).waitForContaining(opening("Billing.OpenPayment.Open") + "$25.00", 60);
    j.shot("outcome-unknown");

    ASSERT_TRUE(j.sandbox().control("release", nlohmann::json::object()));
    j.waitUntil([&] { return !booked(j).empty() && std::abs(booked(j)[0].value("amount", 0.0) - 25.0) < 0.005; },
                "the held payment booked");
    const std::string ours = booked(j)[0].value("confirmationNumber", "");
    // Back on express pay, which asks the account's payments: it went through.
    j.click(word("OK")).waitForContaining(opening("Billing.OpenPayment.Made") + "$25.00");
    j.waitForContaining(ours);
    j.shot("payment-told");
    j.click(word("OK")).waitFor(word("Billing.Title"));
    const auto payments = j.sandbox().requests("POST", kPayments);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["body"].get<std::string>().find("paymentMethodId"), std::string::npos)
        << "nothing paid with the owner's stored method";
}

// Alex pays $5.00 by the stored card, and then $5.00 with the desktop's
// wallet, and each time the gateway holds the payment a few seconds before it
// books and answers it; meanwhile Alex opens a link from another program
// (the Usage page). Each payment's result shows and stays until Alex leaves
// it: the confirmation until its OK (reached by Tab, as the keys go), the
// wallet's sheet until its Done and then the confirmation; only then does the
// link open. One payment was sent for each.
TEST_P(HeldPaymentJourney, ALinkHandedOverDuringAPaymentOpensOnlyOnceItsResultIsLeft) {
    setenv("VELTRO_SIMULATED_WALLET", "visa,mastercard", 1);
    const auto link = std::string("veltro://app/usage");
    const auto holdAFewSeconds = [](Journey& j) {
        ASSERT_TRUE(j.sandbox().control(
            "faults", {{"method", "POST"}, {"path", kPaymentRoute}, {"holdMs", 6000}, {"times", 1}}));
    };
    Journey j;
    j.launch().answerTheFirstRun();
    const auto greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    j.signInFromTheMenu("owner1", greeting);

    payFiveDollarsFromTheDashboard(j);
    holdAFewSeconds(j);
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Usage.Processing"));
    j.startAgainWith(link);
    j.waitFor(word("Payment.Confirmation.Success"), 60);
    // Alex reads it; the link waits meanwhile.
    j.staysInSight(word("Payment.Confirmation.Success"), kReading);
    j.shot("card-confirmation-stays");
    // Read and left by the keys: the confirmation stays meanwhile.
    j.tabTo(word("Payment.Confirmation.OK")).press("Return");
    // The road starts again and opens the link: the Usage tab's line.
    j.waitForContaining(kUsageShown, 60);
    j.shot("link-opened-after");

    // The wallet: its sheet says what became of the payment until Done.
    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.MakePayment"));
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    j.type(word("Billing.PaymentAmount.Label"), "5.00");
    j.click("Everyday card").waitFor(word("ApplePay.Title"));
    j.click(word("ApplePay.Title")).waitFor(word("Next"));
    j.click(word("Next")).waitFor(word("Payment.Warning.Title"));
    j.click(word("Continue")).waitFor(Journey::wordWith("Pay with %@", {"Visa"}));
    holdAFewSeconds(j);
    j.click(Journey::wordWith("Pay with %@", {"Visa"})).waitFor(word("Processing"));
    j.startAgainWith(link);
    j.waitFor(word("Done"), 60);
    j.staysInSight(word("Done"), kReading);
    j.shot("wallet-sheet-stays");
    j.click(word("Done")).waitFor(word("Payment.Confirmation.Success"));
    j.staysInSight(word("Payment.Confirmation.Success"), kReading);
    j.click(word("Payment.Confirmation.OK")).waitForContaining(kUsageShown, 60);
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 2u) << "one payment for each";
}

INSTANTIATE_TEST_SUITE_P(, HeldPaymentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace held_payment_journey
