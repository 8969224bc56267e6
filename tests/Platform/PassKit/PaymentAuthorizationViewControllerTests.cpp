/*
 * Drives the payment sheet from being made, through authorisation and the merchant's answer, to
 * its close, and checks what the delegate hears on the way. The wallet of the fixture holds Visa
 * and Amex while shownSheet asks for Visa and MasterCard, so Visa is the one network both sides
 * take. authorize() passes a payment and a result handler to RecordingMerchant, which keeps the
 * handler, so the test decides when and how the answer comes. The wallet is static state, set
 * before a sheet is made and cleared after the test.
 */
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Window.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/DeviceLanguage.hpp"

#include <gtest/gtest.h>

namespace payment_authorization_view_controller_tests {

using namespace platform;

// Plays the merchant without answering by itself: it stores the payments, keeps the latest result
// handler and counts the closes. A test moves the sheet on by calling pending.
class RecordingMerchant : public PaymentAuthorizationViewControllerDelegate {
public:
    void paymentAuthorizationViewControllerDidAuthorizePayment(PaymentAuthorizationViewController&,
                                                               const Payment& payment,
                                                               ResultHandler handler) override {
        payments.push_back(payment);
        // Keeping the handler uncalled holds the sheet in its authorising state. The next
        // authorisation overwrites it, so a test that needs an earlier handler must copy it first.
        pending = std::move(handler);
    }
    void paymentAuthorizationViewControllerDidFinish(PaymentAuthorizationViewController&) override { ++finished; }

    std::vector<Payment> payments;
    // Unset until the first authorisation, so the tests assert that a payment was accepted before
    // they call it.
    ResultHandler pending;
    int finished = 0;
};

class PaymentAuthorizationViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PaymentAuthorizationViewController::setWalletAvailable(true);
        // Amex is in the wallet but not in shownSheet's request, and MasterCard is the reverse,
        // which gives one example of each reason to refuse a network.
        PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa, PKPaymentNetwork::amex});
    }
    void TearDown() override {
        // These settings are static and outlive the test, so they are put back to a desktop
        // without a wallet.
        PaymentAuthorizationViewController::setWalletAvailable(false);
        PaymentAuthorizationViewController::setWalletNetworks({});
    }
    static PaymentRequest request(std::vector<PKPaymentNetwork> networks) {
        PaymentRequest r;
        r.supportedNetworks = std::move(networks);
        // The amount has one decimal, so the label shows whether it was formatted: "45.5" must
        // appear as $45.50.
        r.paymentSummaryItems = {{"Veltro", "45.5"}};
        return r;
    }
    // make() gives null when the wallet and the request share no network. Here they share Visa, so
    // the sheet can be used without a check, as long as the test has not changed the wallet
    // before. Loading the view builds the labels and buttons without a window.
    std::shared_ptr<PaymentAuthorizationViewController> shownSheet() {
        auto sheet = PaymentAuthorizationViewController::make(request({PKPaymentNetwork::visa,
                                                                       PKPaymentNetwork::masterCard}));
        sheet->setDelegate(merchant);
        sheet->loadViewIfNeeded();
        return sheet;
    }
    // Google Test builds a new fixture for each test, so the recorded payments start empty and the
    // count of closes starts at zero.
    std::shared_ptr<RecordingMerchant> merchant = std::make_shared<RecordingMerchant>();
};

// make() and canMakePayments() are held to the same answer for each row, so an app that asks first
// and then makes the sheet does not meet a null one.
TEST_F(PaymentAuthorizationViewControllerTest, SheetExistsOnlyWhenTheWalletHoldsANetworkTheRequestTakes) {
    struct Case {
        const char* name;
        bool available;
        std::vector<PKPaymentNetwork> wallet;
        std::vector<PKPaymentNetwork> asked;
        bool expected;
    };
    // The first row asks for Amex before Visa while the wallet holds just Visa, so a match further
    // down the asked list is enough. An empty asked list matches nothing, even with a card in the
    // wallet.
    const Case cases[] = {
        {"wallet holds one asked network", true, {PKPaymentNetwork::visa}, {PKPaymentNetwork::amex, PKPaymentNetwork::visa}, true},
        {"no wallet at all", false, {PKPaymentNetwork::visa}, {PKPaymentNetwork::visa}, false},
        {"wallet without the asked networks", true, {PKPaymentNetwork::discover}, {PKPaymentNetwork::visa}, false},
        {"request takes no network", true, {PKPaymentNetwork::visa}, {}, false},
    };
    for (const auto& c : cases) {
        // Each row replaces both wallet settings of the fixture, so no row depends on the one
        // before.
        PaymentAuthorizationViewController::setWalletAvailable(c.available);
        PaymentAuthorizationViewController::setWalletNetworks(c.wallet);
        EXPECT_EQ(PaymentAuthorizationViewController::make(request(c.asked)) != nullptr, c.expected) << c.name;
        EXPECT_EQ(PaymentAuthorizationViewController::canMakePayments(c.asked), c.expected) << c.name;
    }
}

TEST_F(PaymentAuthorizationViewControllerTest, SheetShowsTheSummaryItems) {
    auto sheet = shownSheet();
    // Stops here when the count is wrong, since the next line indexes the list.
    ASSERT_EQ(sheet->summaryLabels().size(), 1u);
    EXPECT_EQ(sheet->summaryLabels()[0]->text(), "Veltro  $45.50") << "the amount shown as money";
    EXPECT_EQ(sheet->modalPresentationStyle(), ViewController::ModalPresentationStyle::pageSheet);

    // Amounts that read as numbers get a dollar sign and two decimals, so "96.4" becomes "$96.40".
    // Text that is no number, such as "soon" or an empty amount, is shown as it came. The first
    // pair names its type so that the list's element type can be deduced; the others convert to
    // it.
    for (const auto& [given, shown] : {std::pair{"96.4", "$96.40"}, {"100", "$100.00"}, {"0.05", "$0.05"},
                                       {"", ""}, {"soon", "soon"}}) {
        auto asked = request({PKPaymentNetwork::visa});
        asked.paymentSummaryItems = {{"Veltro", given}};
        auto other = PaymentAuthorizationViewController::make(asked);
        ASSERT_TRUE(other);
        other->loadViewIfNeeded();
        EXPECT_EQ(other->summaryLabels()[0]->text(), std::string("Veltro  ") + shown) << given;
    }
}

TEST_F(PaymentAuthorizationViewControllerTest, FixtureTokensDifferPerNetworkAndNameTheNetwork) {
    auto visa = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
    // The method type is an optional argument; given as debit it must come through in the token.
    auto amex = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::amex, PaymentMethodType::debit);
    EXPECT_NE(visa.token.paymentData, amex.token.paymentData);
    EXPECT_EQ(visa.token.paymentMethod.network, "Visa");
    EXPECT_EQ(amex.token.paymentMethod.network, "Amex");
    EXPECT_EQ(amex.token.paymentMethod.type, PaymentMethodType::debit);
}

TEST_F(PaymentAuthorizationViewControllerTest, AuthorizeRefusesNetworksTheRequestOrWalletLacks) {
    auto sheet = shownSheet();
    EXPECT_FALSE(sheet->authorize(PKPaymentNetwork::amex));       // in the wallet, not asked
    EXPECT_FALSE(sheet->authorize(PKPaymentNetwork::masterCard)); // asked, not in the wallet
    // A refusal is just the false result: the merchant hears nothing. The same sheet then takes
    // Visa, so being refused does not use it up.
    EXPECT_TRUE(merchant->payments.empty());
    EXPECT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    ASSERT_EQ(merchant->payments.size(), 1u);
    EXPECT_EQ(merchant->payments[0].token.paymentMethod.network, "Visa");
}

TEST_F(PaymentAuthorizationViewControllerTest, OneAuthorisationAtATimeAndNoCloseWhileAwaitingTheAnswer) {
    auto sheet = shownSheet();
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::authorising);
    // While the first answer is awaited, a second authorisation and a close are both turned down
    // by returning false. The counts below show that neither reached the merchant.
    EXPECT_FALSE(sheet->authorize(PKPaymentNetwork::visa));
    EXPECT_FALSE(sheet->close());
    EXPECT_EQ(merchant->payments.size(), 1u);
    EXPECT_EQ(merchant->finished, 0);
}

TEST_F(PaymentAuthorizationViewControllerTest, FailureAllowsARetryAndOnlyTheFirstAnswerCounts) {
    auto sheet = shownSheet();
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    // Copied before the retry, because the second authorisation replaces merchant->pending.
    auto first = merchant->pending;
    first({PaymentAuthorizationStatus::failure});
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
    EXPECT_EQ(sheet->statusLabel()->text(), "Payment not completed");

    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    first({PaymentAuthorizationStatus::success}); // a stale answer of the failed attempt
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::authorising);
    // The second attempt's handler is called twice. The success settles the sheet and the failure
    // after it is dropped, so the state stays succeeded.
    merchant->pending({PaymentAuthorizationStatus::success});
    merchant->pending({PaymentAuthorizationStatus::failure});
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::succeeded);
    // Success ends paying for this sheet, unlike failure, which allowed the second authorize()
    // above. What is left is the close, which tells the merchant once.
    EXPECT_FALSE(sheet->authorize(PKPaymentNetwork::visa));
    EXPECT_TRUE(sheet->close());
    EXPECT_EQ(merchant->finished, 1);
}

// A failure the merchant takes no retry for (its outcome is unknown) turns
// the pay buttons off and says why, in the merchant's words; only the close is
// left. While the sheet shows an answer a new start's link waits.
TEST_F(PaymentAuthorizationViewControllerTest, AFailureWithoutARetryTurnsThePayButtonsOffAndSaysWhy) {
    auto sheet = shownSheet();
    // A sheet nobody has paid from does not hold a new start back. It begins to do so with the
    // authorisation and goes on through the answer.
    EXPECT_FALSE(sheet->holdsNewStart());
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    EXPECT_TRUE(sheet->holdsNewStart());
    PaymentAuthorizationResult unknown{PaymentAuthorizationStatus::failure};
    unknown.reason = "Nobody knows whether it went through.";
    // A result that leaves this field alone permits a retry, as the plain failures in the other
    // tests show.
    unknown.mayTryAgain = false;
    merchant->pending(unknown);
    EXPECT_EQ(sheet->statusLabel()->text(), "Nobody knows whether it went through.");
    // Without this check an empty list would let the loop below pass without testing a button.
    ASSERT_FALSE(sheet->payButtons().empty());
    // The one reason reaches two places: the status label and each pay button's disabledReason.
    for (const auto& pay : sheet->payButtons()) {
        EXPECT_FALSE(pay->isEnabled());
        EXPECT_EQ(pay->disabledReason(), "Nobody knows whether it went through.");
    }
    EXPECT_FALSE(sheet->authorize(PKPaymentNetwork::visa));
    EXPECT_EQ(merchant->payments.size(), 1u);
    EXPECT_TRUE(sheet->holdsNewStart()) << "its answer stays until closed";
    EXPECT_TRUE(sheet->closeButton()->isEnabled());
    EXPECT_TRUE(sheet->close());
    EXPECT_EQ(merchant->finished, 1);
}

TEST_F(PaymentAuthorizationViewControllerTest, AnyPaymentCanBeAuthorisedAndCancelPostsNothing) {
    auto sheet = shownSheet();
    // This overload takes a ready payment and skips the network check of the other one: Maestro is
    // neither in the wallet nor asked for, yet it is accepted. The token data is two bytes that
    // are not valid UTF-8, so it must be handled as bytes and not as text.
    Payment odd;
    odd.token.paymentData = std::string("\xff\xfe", 2);
    odd.token.paymentMethod.network = "Maestro";
    EXPECT_TRUE(sheet->authorize(odd));
    EXPECT_EQ(merchant->payments.back().token.paymentMethod.network, "Maestro");

    // Both sheets report to the same merchant. The first is still waiting for its answer, so the
    // single close counted comes from this one, and the payment count stays at the first sheet's
    // one.
    auto other = shownSheet();
    EXPECT_TRUE(other->close());
    EXPECT_EQ(merchant->payments.size(), 1u);
    EXPECT_EQ(merchant->finished, 1);
}

TEST_F(PaymentAuthorizationViewControllerTest, AnAnswerAfterTheSheetIsGoneIsIgnored) {
    auto sheet = shownSheet();
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    // The copied handler outlives the sheet. Once reset() drops the test's reference, the handler
    // has to find out for itself that the sheet is gone.
    auto handler = merchant->pending;
    sheet.reset();
    handler({PaymentAuthorizationStatus::success}); // must not crash
}

// The setting a person gives the desktop's wallet: the networks of its cards.
TEST(WalletSetting, NamesTheNetworksOfTheWalletsCards) {
    using N = PKPaymentNetwork;
    // Names are trimmed, matched without regard to case and listed once, so " Visa ,
    // MasterCard,visa" gives two networks. A setting that names none, such as "" or ",", gives
    // nullopt and not an empty list; the comparison tells the two apart.
    const struct {
        const char* setting;
        std::optional<std::vector<N>> networks;
    } cases[] = {
        {"", std::nullopt},
        {"visa", std::vector<N>{N::visa}},
        {" Visa , MasterCard,visa", std::vector<N>{N::visa, N::masterCard}},
        {"all", std::vector<N>{N::amex, N::discover, N::masterCard, N::visa}},
        {"visa,maestro", std::nullopt},  // a misspelt setting sets up no wallet rather than a smaller one
        {",", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaymentAuthorizationViewController::walletSettingParsed(c.setting), c.networks) << c.setting;
    }
}

// A person pays from the sheet by its buttons: one per card both the wallet
// and the merchant take; none works while the answer is awaited; Done closes.
TEST_F(PaymentAuthorizationViewControllerTest, APersonPaysByTheSheetsButtonsAndClosesItByDone) {
    // The test's loop is in place before the window and the sheet exist, so what they queue runs
    // when runUntilIdle is called.
    auto loop = TestRunLoop::install();
    auto window = std::make_shared<Window>();
    auto host = std::make_shared<ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    auto sheet = shownSheet();
    host->present(sheet, false);
    // The presentation has to finish before the buttons are looked up and tapped.
    loop->runUntilIdle();
    ASSERT_EQ(sheet->payButtons().size(), 1u) << "only Visa is both in the wallet and asked";
    auto pay = sheet->payButtons()[0];
    auto close = sheet->closeButton();
    ASSERT_TRUE(close);
    EXPECT_EQ(pay->title(ControlState::normal), "Pay with Visa");
    EXPECT_EQ(close->title(ControlState::normal), "Cancel");

    ASSERT_TRUE(UIDriver::tapButton(pay).ok()) << UIDriver::lastResult().reason();
    ASSERT_EQ(merchant->payments.size(), 1u);
    // A tap sends the fixture payment of the button's network. The comparison also needs
    // fixturePayment to give the same data on each call.
    EXPECT_EQ(merchant->payments[0].token.paymentData,
              PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa).token.paymentData);
    // What authorize() and close() refuse while an answer is awaited shows on the buttons too:
    // both are off.
    EXPECT_FALSE(pay->isEnabled());
    EXPECT_FALSE(close->isEnabled());

    merchant->pending({PaymentAuthorizationStatus::failure});
    EXPECT_TRUE(pay->isEnabled()) << "a failed payment may be tried again";
    ASSERT_TRUE(UIDriver::tapButton(pay).ok());
    // The second tap has replaced pending, so this answers the retry and not the failed attempt.
    merchant->pending({PaymentAuthorizationStatus::success});
    EXPECT_FALSE(pay->isEnabled());
    // After success there is nothing left to cancel, so the same button now reads Done.
    EXPECT_EQ(close->title(ControlState::normal), "Done");
    ASSERT_TRUE(UIDriver::tapButton(close).ok());
    EXPECT_EQ(merchant->payments.size(), 2u);
    EXPECT_EQ(merchant->finished, 1);
    // Takes the test's loop out again, so that later tests do not run on it.
    RunLoop::setMain(nullptr);
}

// The sheet's words are the device's language: a Spanish desktop showed
// "Pay with Visa", "Processing" and "Payment not completed" in English.
TEST_F(PaymentAuthorizationViewControllerTest, TheSheetSpeaksTheDevicesLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> words;  // the status and the buttons while shown, authorising, failed, succeeded
    };
    // Eight words per language, in the order said is filled: status, pay and close on showing;
    // status while authorising; status and close after the failure; status and close after the
    // success.
    const Case cases[] = {
        {"en-US",
         {"Confirm with the wallet", "Pay with Visa", "Cancel", "Processing", "Payment not completed", "Cancel",
          "Done", "Done"}},
        {"es-US",
         {"Confirma con la billetera", "Pagar con Visa", "Cancelar", "Procesando", "Pago no completado", "Cancelar",
          "Listo", "Listo"}}};
    for (const auto& c : cases) {
        // Set before shownSheet(), because the sheet's first words are there as soon as its view
        // is loaded.
        testsupport::speakLanguage(c.language);
        auto sheet = shownSheet();
        ASSERT_EQ(sheet->payButtons().size(), 1u);
        const auto title = [](const std::shared_ptr<Button>& button) {
            // A button's title is optional. A missing one becomes an empty string and shows up as
            // a difference in the comparison at the end, where value() would throw.
            return button->title(ControlState::normal).value_or("");
        };
        std::vector<std::string> said{sheet->statusLabel()->text(), title(sheet->payButtons()[0]),
                                      title(sheet->closeButton())};
        ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
        said.push_back(sheet->statusLabel()->text());
        merchant->pending({PaymentAuthorizationStatus::failure});
        said.push_back(sheet->statusLabel()->text());
        said.push_back(title(sheet->closeButton()));
        // The retry takes the same sheet from failed to succeeded, so one sheet goes through the
        // four states.
        ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
        merchant->pending({PaymentAuthorizationStatus::success});
        said.push_back(sheet->statusLabel()->text());
        said.push_back(title(sheet->closeButton()));
        EXPECT_EQ(said, c.words) << c.language;
    }
    // Device settings outlast the test, so they are reset once the Spanish row is done.
    DeviceInfo::reset();
}

} // namespace payment_authorization_view_controller_tests
