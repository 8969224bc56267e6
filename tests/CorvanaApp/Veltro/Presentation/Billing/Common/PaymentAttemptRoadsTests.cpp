#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

namespace veltro::testing {
namespace payment_attempt_roads_tests {

using platform::UIDriver;

constexpr const char* kPay = "/api/digital/pay/accounts/100000001";
constexpr const char* kMethods = "/api/digital/pay/v1/accounts/100000001/payment-methods";
// The request's time-out the connection manager gives every request, and a payment's own.
constexpr double kTimeOut = 45.0;
constexpr double kPaymentTimeOut = 90.0;

// The roads that move money, through their screens, over the Sandbox in this
// process on the virtual clock. Wallet sheets are available with Visa; the
// camera is allowed and the scanner reads a fixture Mastercard.
class MoneyRoadScreen : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        platform::PaymentAuthorizationViewController::setWalletAvailable(true);
        platform::PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        platform::CardScannerView::setFixtureCard(platform::CardScanResult{"5555555555554444", std::string("10/2030")});
    }
    void TearDown() override {
        SandboxScreenTest::TearDown();
        platform::PaymentAuthorizationViewController::setWalletAvailable(false);
        platform::PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        platform::CardScannerView::setFixtureCard(std::nullopt);
        platform::CaptureDevice::reset();
    }

public:
    // The Sandbox takes the request but its answer never comes.
    void silence(const std::string& method, const std::string& path) {
        sandbox::Fault quiet;
        quiet.method = method;
        quiet.path = path;
        quiet.delayMs = 10 * 60 * 1000;
        quiet.times = 1;
        server->addFault(quiet);
    }
    // What the reloads read is in the caches before the try: the history, the
    // payments to come and the stored methods.
    void fillCaches() {
        int answered = 0;
        const auto done = [&answered](auto&&...) { ++answered; };
        rizirara::PastPaymentsInteractorImpl().getPastPayments(done, done, nullptr);
        rizirara::PaymentInteractorImpl().getFuturePayments(done, done, nullptr);
        rizirara::PaymentMethodInteractorImpl().getPaymentMethods(done, done, nullptr);
        loop->runUntilIdle();
        ASSERT_EQ(answered, 3);
    }
    std::vector<std::string> requestsSince(std::size_t first) const {
        std::vector<std::string> asked;
        const auto all = transport->requests();
        for (std::size_t i = first; i < all.size(); ++i) {
            const auto& url = all[i].url;
            auto path = url.substr(std::string(kSandboxOrigin).size());
            path = path.substr(0, path.find('?'));
            asked.push_back(all[i].method + " " + path);
        }
        return asked;
    }
    void tap(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void tapText(const std::string& key) {
        ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString(key)).ok()) << key << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    std::shared_ptr<platform::AlertController> alertOver(const std::shared_ptr<platform::ViewController>& screen) const {
        return std::dynamic_pointer_cast<platform::AlertController>(screen->presentedViewController());
    }
    // What a person is told of the bill payment just left open: its amount,
    // when it was sent, that it may still go through, where to look.
    static std::string sentJustNow() {
        const auto kept = rizirara::OpenPaymentInteractorImpl().openPayments();
        return kept.payments.empty() ? std::string() : kept.payments.back().told();
    }
};

// One road: where it starts, how a person pays on it, and how a second try
// would reach it.
struct Road {
    std::string name;
    std::string screen;  // the catalogue's entry
    std::string postMethod;
    std::string postPath;
    // The reloads, in turn, before the screen says anything.
    std::vector<std::string> reloads;
    std::string unknownMessage;
    // How long its post waits for an answer.
    double timeOut = kPaymentTimeOut;
    // Fills the form and taps up to the post.
    std::function<void(MoneyRoadScreen&, const std::shared_ptr<platform::ViewController>&)> pay{};
    // Once the try timed out: a second tap (or authorisation), then whatever
    // brings the screen's message up.
    std::function<void(MoneyRoadScreen&, const std::shared_ptr<platform::ViewController>&)> tryAgain{};
};

std::ostream& operator<<(std::ostream& out, const Road& road) { return out << road.name; }

std::shared_ptr<MakePaymentPresenter> makePayment(const std::shared_ptr<platform::ViewController>& screen) {
    auto form = std::dynamic_pointer_cast<MakePaymentViewController>(screen);
    return form ? form->presenter() : nullptr;
}
std::shared_ptr<ExpressPayPaymentMethodPresenter> express(const std::shared_ptr<platform::ViewController>& screen) {
    auto form = std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(screen);
    return form ? form->presenter() : nullptr;
}
std::shared_ptr<ZuvaBuyoutPresenter> buyout(const std::shared_ptr<platform::ViewController>& screen) {
    auto form = std::dynamic_pointer_cast<ZuvaBuyoutViewController>(screen);
    return form ? form->zuvaBuyoutPresenter() : nullptr;
}
std::shared_ptr<AutopayPresenter> enrolment(const std::shared_ptr<platform::ViewController>& screen) {
    auto page = std::dynamic_pointer_cast<AutopayViewController>(screen);
    return page ? page->presenter() : nullptr;
}

// A second tap that reaches the presenter although its button is disabled.
template <typename Button, typename Tap>
std::function<void(MoneyRoadScreen&, const std::shared_ptr<platform::ViewController>&)> tapAgain(Button button, Tap tap) {
    return [button, tap](MoneyRoadScreen& t, const std::shared_ptr<platform::ViewController>& screen) {
        auto shown = button(screen);
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->isEnabled());
        tap(screen);
        t.loop->runUntilIdle();
    };
}

const std::vector<std::string> kPaymentReloads = {std::string("GET ") + kPay + "/future-payments",
                                                  std::string("GET ") + kPay + "/past-payments"};

std::vector<Road> roads() {
    std::vector<Road> all;
    {
        Road road{"MakePaymentStoredCard", "MakePayment", "POST", std::string(kPay) + "/payment", kPaymentReloads,
                  "Billing.MakePayment.OutcomeOpen"};
        road.pay = [](MoneyRoadScreen& t, const auto& screen) {
            auto presenter = makePayment(screen);
            ASSERT_TRUE(presenter);
            ASSERT_EQ(presenter->paymentMethodId(), std::optional<std::string>("PM-100000001-1"));
            t.tap(presenter->nextButton);
            ASSERT_TRUE(UIDriver::findText(t.window, "$182.45"));
            t.tapText("Billing.QuickPay.Authorize");
        };
        road.tryAgain = tapAgain([](const auto& screen) { return makePayment(screen)->nextButton; },
                                 [](const auto& screen) { makePayment(screen)->postPayment(); });
        all.push_back(road);
    }
    {
        Road road{"MakePaymentWalletSheet", "MakePayment", "POST", std::string(kPay) + "/payment", kPaymentReloads,
                  "Billing.MakePayment.OutcomeOpen"};
        road.pay = [](MoneyRoadScreen& t, const auto& screen) {
            auto presenter = makePayment(screen);
            ASSERT_TRUE(presenter && presenter->isApplePaySupported());
            presenter->selectedPayment(MakePaymentPresenter::kApplePayId);
            t.tap(presenter->nextButton);
            auto sheet = presenter->walletSheet();
            ASSERT_TRUE(sheet);
            ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
            t.loop->runUntilIdle();
        };
        road.tryAgain = [](MoneyRoadScreen& t, const auto& screen) {
            // The sheet stays up after the failed try: a second authorisation posts nothing.
            auto sheet = makePayment(screen)->walletSheet();
            ASSERT_TRUE(sheet);
            sheet->authorize(platform::PKPaymentNetwork::visa);
            t.loop->runUntilIdle();
            ASSERT_TRUE(sheet->close());
            t.loop->runUntilIdle();
            // Nor does Next open a new sheet.
            auto presenter = makePayment(screen);
            EXPECT_FALSE(presenter->nextButton->isEnabled());
            presenter->nextClicked();
            t.loop->runUntilIdle();
            EXPECT_FALSE(presenter->walletSheet());
        };
        all.push_back(road);
    }
    {
        Road road{"ExpressPayCard", "ExpressPayPaymentMethod", "POST", std::string(kPay) + "/payment", kPaymentReloads,
                  "Billing.MakePayment.OutcomeOpen"};
        road.pay = [](MoneyRoadScreen& t, const auto& screen) {
            auto presenter = express(screen);
            ASSERT_TRUE(presenter && presenter->amountField);
            ASSERT_TRUE(UIDriver::replaceText(presenter->amountField, "").ok());
            for (char key : std::string("3000")) {
                ASSERT_TRUE(UIDriver::typeText(presenter->amountField, std::string(1, key)).ok());
            }
            ASSERT_TRUE(UIDriver::endEditing(presenter->amountField).ok());
            t.type(presenter->nameField, "Riley Park");
            presenter->expandableView->toggle();
            t.loop->runUntilIdle();
            ASSERT_TRUE(presenter->viewManager()->cardScannerView()->scan());
            t.loop->runUntilIdle();
            t.type(presenter->zipCodeField, "98101");
            t.type(presenter->cvvField, "846");
            t.tap(presenter->continueButton);
            t.tapText("Billing.QuickPay.Authorize");
        };
        road.tryAgain = tapAgain([](const auto& screen) { return express(screen)->continueButton; },
                                 [](const auto& screen) { express(screen)->continueButtonTapped(); });
        all.push_back(road);
    }
    {
        Road road{"LeaseBuyout", "ZuvaBuyout", "POST",
                  std::string(kPay) + "/subscriptions/SUB-100000001-02/payoff", kPaymentReloads,
                  "Billing.MakePayment.OutcomeUnknown"};
        road.pay = [](MoneyRoadScreen& t, const auto& screen) {
            auto presenter = buyout(screen);
            ASSERT_TRUE(presenter);
            t.tap(presenter->authorizeButton);
            t.tapText("Billing.QuickPay.Authorize");
        };
        road.tryAgain = tapAgain([](const auto& screen) { return buyout(screen)->authorizeButton; },
                                 [](const auto& screen) { buyout(screen)->agreeClicked(); });
        all.push_back(road);
    }
    {
        Road road{"AutomaticPaymentEnrolment", "Autopay", "PUT",
                  std::string("/api/digital/pay/accounts/100000001/payment-methods/PM-100000001-1"),
                  {std::string("GET ") + kMethods, std::string("GET ") + kPay + "/future-payments"},
                  "Billing.Autopay.OutcomeUnknown"};
        road.pay = [](MoneyRoadScreen& t, const auto& screen) {
            auto presenter = enrolment(screen);
            ASSERT_TRUE(presenter && presenter->selectedPaymentEntity());
            ASSERT_EQ(presenter->selectedPaymentEntity()->id, "PM-100000001-1");
            t.tap(presenter->authorizeButton);
        };
        road.tryAgain = tapAgain([](const auto& screen) { return enrolment(screen)->authorizeButton; },
                                 [](const auto& screen) { enrolment(screen)->authorizeClicked(); });
        road.timeOut = kTimeOut;
        all.push_back(road);
    }
    return all;
}

class EveryMoneyRoad : public MoneyRoadScreen, public ::testing::WithParamInterface<Road> {};

// The post gets no answer: nothing shows until its time-out passes on the
// clock; then the history and payments are read from the server (their
// cached answers dropped) before the screen says the outcome is unknown, with
// no retry, and another tap or authorisation posts nothing more.
TEST_P(EveryMoneyRoad, APostWithoutAnAnswerTimesOutReloadsFromTheServerAndIsNotSentAgain) {
    const Road& road = GetParam();
    const auto& entry = catalogueScreen(road.screen);
    auto screen = openCatalogueScreen(*this, entry);
    ASSERT_TRUE(screen) << road.screen;
    fillCaches();
    silence(road.postMethod, road.postPath);
    const std::size_t before = transport->requests().size();
    road.pay(*this, screen);
    ASSERT_FALSE(HasFatalFailure());
    const auto sent = requestsSince(before);
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent.back(), road.postMethod + " " + road.postPath) << "the post is the last request";
    const std::size_t afterPost = transport->requests().size();

    loop->advance(road.timeOut - 1);
    EXPECT_EQ(transport->requests().size(), afterPost) << "nothing more before the time-out";
    EXPECT_FALSE(alertOver(screen));
    loop->advance(2);
    EXPECT_EQ(requestsSince(afterPost), road.reloads) << "the reloads reach the server, before anything else";

    road.tryAgain(*this, screen);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(server->requestCount(road.postMethod, road.postPath), 1) << "nothing is posted again";
    auto alert = alertOver(screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), road.unknownMessage == PaymentAttempt::kBillPaymentOpenKey
                                                 ? sentJustNow()
                                                 : getLocalizedString(road.unknownMessage));
    EXPECT_EQ(alertTitles(alert), std::vector<std::string>{getLocalizedString("OK")}) << "no retry";
    EXPECT_FALSE(std::dynamic_pointer_cast<PaymentConfirmationViewController>(topScreen()));
}

// A bill payment left open on one road (the owner's Make a payment, its answer
// lost) is what every road to paying that account asks about first, the
// device user's express pay among them: while the account's payments show
// nothing of it, each road says it may still go through and asks whether to
// pay again; "Not now" closes the road, sending nothing, and "Pay again" is
// the person's own choice, after which the form is there to pay. Once the
// payments show it, the first road to look tells that it went through, and
// the next offers a payment as ever.
TEST_F(MoneyRoadScreen, APaymentLeftOpenOnOneRoadIsAskedAboutByEveryRoadBeforeItOffersAnother) {
    auto first = openCatalogueScreen(*this, catalogueScreen("MakePayment"));
    ASSERT_TRUE(makePayment(first));
    silence("POST", std::string(kPay) + "/payment");
    tap(makePayment(first)->nextButton);
    tapText("Billing.QuickPay.Authorize");
    loop->advance(kPaymentTimeOut + 1);
    ASSERT_TRUE(alertOver(first));
    const std::string still = sentJustNow();
    ASSERT_FALSE(still.empty()) << "the payment is kept open";
    EXPECT_EQ(alertOver(first)->message().value_or(""), still);
    // The account's payments cannot be read for a while (the Billing tab, back in sight, asks too).
    sandbox::Fault unread;
    unread.method = "GET";
    unread.path = std::string(kPay) + "/past-payments";
    unread.status = 503;
    server->addFault(unread);
    ASSERT_TRUE(UIDriver::tapAlertAction(alertOver(first), alertTitles(alertOver(first)).front()).ok());
    loop->runUntilIdle();

    for (const char* road : {"ExpressPayPaymentMethod", "Autopay", "MakePayment"}) {
        SCOPED_TRACE(road);
        const auto& entry = catalogueScreen(road);
        auto screen = openCatalogueScreen(*this, entry);
        ASSERT_TRUE(screen);
        auto alert = alertOver(screen);
        ASSERT_TRUE(alert) << "the road says what is known before it offers a payment";
        EXPECT_EQ(alert->alertTitle().value_or(""), getLocalizedString("Billing.OpenPayment.Choice.Title"));
        EXPECT_EQ(alert->message().value_or(""),
                  still + "\n\n" + getLocalizedString("Billing.OpenPayment.Choice.Message"));
        EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{getLocalizedString("Billing.OpenPayment.NotNow"),
                                                                getLocalizedString("Billing.OpenPayment.PayAgain")}));
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString("Billing.OpenPayment.NotNow")).ok());
        loop->runUntilIdle();
        EXPECT_NE(selectedStack()->topViewController(), screen) << "and closes";
    }
    EXPECT_EQ(server->requestCount("POST", std::string(kPay) + "/payment"), 1);

    // Paying again is the person's choice: the form loads, and its payment goes.
    auto again = openCatalogueScreen(*this, catalogueScreen("MakePayment"));
    ASSERT_TRUE(alertOver(again));
    ASSERT_TRUE(UIDriver::tapAlertAction(alertOver(again), getLocalizedString("Billing.OpenPayment.PayAgain")).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(alertOver(again));
    ASSERT_TRUE(makePayment(again) && makePayment(again)->nextButton && makePayment(again)->amountField);
    // The first was booked meanwhile: nothing is due, and the person pays $25.00 more.
    auto amount = makePayment(again)->amountField;
    ASSERT_TRUE(UIDriver::replaceText(amount, "").ok());
    for (char key : std::string("2500")) ASSERT_TRUE(UIDriver::typeText(amount, std::string(1, key)).ok());
    ASSERT_TRUE(UIDriver::endEditing(amount).ok());
    loop->runUntilIdle();
    tap(makePayment(again)->nextButton);
    // More than is due: the warning's Continue.
    ASSERT_TRUE(alertOver(again));
    ASSERT_TRUE(UIDriver::tapAlertAction(alertOver(again), getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    tapText("Billing.QuickPay.Authorize");
    EXPECT_TRUE(std::dynamic_pointer_cast<PaymentConfirmationViewController>(topScreen()));
    EXPECT_EQ(server->requestCount("POST", std::string(kPay) + "/payment"), 2);
    leaveCatalogueScreen(*this, catalogueScreen("MakePayment"));

    // The payments are read again: the first was booked beside the second,
    // whose answer came. The first road to look tells it went through.
    server->clearFaults();
    const auto booked = server->documents().get("100000001", "billing");
    ASSERT_TRUE(booked);
    ASSERT_GE((*booked)["pastPayments"].size(), 2u);
    const auto number = (*booked)["pastPayments"][1].value("confirmationNumber", "");
    ASSERT_FALSE(number.empty()) << "the Sandbox took the first payment before its answer was held";
    auto express = openCatalogueScreen(*this, catalogueScreen("ExpressPayPaymentMethod"));
    auto told = std::dynamic_pointer_cast<platform::AlertController>(topMost());
    ASSERT_TRUE(told);
    EXPECT_EQ(told->message().value_or(""), platform::StringTable::format("Billing.OpenPayment.Made", {"$182.45", number}))
        << "the second's line, whose answer came, is not taken for the first";
    ASSERT_TRUE(UIDriver::tapAlertAction(told, alertTitles(told).front()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), express) << "a payment may be made now";
    leaveCatalogueScreen(*this, catalogueScreen("ExpressPayPaymentMethod"));
    auto last = openCatalogueScreen(*this, catalogueScreen("MakePayment"));
    EXPECT_FALSE(alertOver(last)) << "told once";
    EXPECT_TRUE(makePayment(last)->nextButton);
    EXPECT_EQ(server->requestCount("POST", std::string(kPay) + "/payment"), 2);
}

// The gateway takes the enrolment but its answer does not read: the page
// goes on to the confirmation, and the payments to come, which the
// enrolment changed, are no longer read from the cache.
TEST_F(MoneyRoadScreen, AnEnrolmentAcceptedWithAnUnreadableAnswerIsConfirmedAndThePaymentsToComeAreReadAfresh) {
    auto screen = openCatalogueScreen(*this, catalogueScreen("Autopay"));
    auto presenter = enrolment(screen);
    ASSERT_TRUE(presenter && presenter->selectedPaymentEntity());
    fillCaches();
    const std::string enrol = "/api/digital/pay/accounts/100000001/payment-methods/PM-100000001-1";
    sandbox::Fault unreadable;
    unreadable.method = "PUT";
    unreadable.path = enrol;
    unreadable.malformed = true;
    unreadable.times = 1;
    server->addFault(unreadable);
    tap(presenter->authorizeButton);
    EXPECT_EQ(server->requestCount("PUT", enrol), 1);
    EXPECT_FALSE(alertOver(screen)) << "no error";
    auto confirmation = std::dynamic_pointer_cast<PaymentConfirmationViewController>(topScreen());
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->type(), PaymentConfirmationViewController::PaymentConfirmationType::autopay);

    const std::string future = std::string(kPay) + "/future-payments";
    const int read = server->requestCount("GET", future);
    bool answered = false;
    rizirara::PaymentInteractorImpl().getFuturePayments([&answered](auto&&) { answered = true; }, nullptr, nullptr);
    loop->runUntilIdle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(server->requestCount("GET", future), read + 1) << "read from the server, not the cache";
}

INSTANTIATE_TEST_SUITE_P(MoneyRoads, EveryMoneyRoad, ::testing::ValuesIn(roads()),
                         [](const auto& info) { return info.param.name; });

} // namespace payment_attempt_roads_tests
} // namespace veltro::testing
