#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodTest.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/PaymentScreenTest.hpp"

namespace autopay_presenter_tests {

using json = nlohmann::json;
using platform::FakeTransport;
using platform::UIDriver;
using veltro::AutopayPresenter;
using veltro::AutopayViewController;

// The automatic-payment page pushed on the Billing tab, with the stored
// methods, the discount and the bill answered over the gateway and the
// ownership texts through a scripted configuration.
class AutopayTest : public veltro::testing::PaymentScreenTest {
protected:
    void SetUp() override {
        PaymentScreenTest::SetUp();
        // A day of March 2026: a card of 02/26 has expired, one of 03/26 has not.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        configuration = std::make_shared<veltro::testing::ScriptedPaymentConfiguration>();
        answerBill(false, "2026-04-05");
    }

    static json card(const std::string& id, const std::string& owned = "true", const std::string& expiry = "08/39") {
        return {{"id", id},         {"type", "CREDIT_CARD"}, {"expDate", expiry},  {"nickname", id + " card"},
                {"number", "************1111"}, {"isCardAOOwned", owned}};
    }
    static json bank(const std::string& id) {
        return {{"id", id}, {"type", "CHECKING_ACCOUNT"}, {"nickname", id + " checking"}, {"number", "******6789"}};
    }
    static json discountCode(double available) {
        return {{"mac", "APDISC"},       {"macType", {"AUTOPAY"}}, {"availableDiscount", available},
                {"currentDiscount", 0.0}, {"batchProcessInd", true}, {"isExisting", false}};
    }
    void answerMethods(const json& methods, std::optional<double> discount = std::nullopt) {
        forgetCachedAnswers();
        json body = {{"paymentMethods", methods}};
        if (discount) body["monthlyAdjustmentCodes"] = json::array({discountCode(*discount)});
        fake->script(methodsURL(), FakeTransport::Answer::respond(200, body.dump()));
    }
    void answerBill(bool asl, const std::string& nextDueDate) {
        fake->script(summaryURL(),
                     FakeTransport::Answer::respond(
                         200, json{{"aslAccount", asl}, {"totalDue", 80}, {"recentPaymentsTotal", 0},
                                   {"dueDate", "2026-03-15"}, {"nextDueDate", nextDueDate}, {"lastPayment", 0},
                                   {"recentBillSequenceNumber", 2}}
                                  .dump()));
    }
    void answerUpdate(const std::string& id, int status = 200) {
        fake->script(updateURL(id), FakeTransport::Answer::respond(
                                        status, status == 200 ? "{}" : R"({"errors":[{"code":"X","message":"no"}]})"),
                     "PUT");
    }

    // Opens the page as the Billing tab does, with the opener's choice.
    void open(std::optional<std::string> selectedId = std::nullopt) {
        screen = AutopayViewController::makeScene();
        screen->setSelectedPaymentId(std::move(selectedId));
        presenter()->setConfigurationInteractor(configuration);
        push(screen);
        loop->runUntilIdle();
    }
    void reappear() {
        screen->viewDidAppear(false);
        loop->runUntilIdle();
    }
    std::shared_ptr<AutopayPresenter> presenter() const { return screen->presenter(); }
    std::string chosenId() const {
        const auto& method = presenter()->selectedPaymentEntity();
        return method ? method->id : "none";
    }
    bool authorizeEnabled() const { return presenter()->authorizeButton && presenter()->authorizeButton->isEnabled(); }
    std::shared_ptr<veltro::CreditCardOwnershipView> question() const {
        auto asked = presenter()->viewManager()->creditCardOwnershipView();
        return asked->superview() ? asked : nullptr;
    }
    std::vector<json> updateBodies(const std::string& id) const {
        std::vector<json> bodies;
        for (const auto& request : fake->requests()) {
            if (request.url == updateURL(id) && request.method == "PUT") bodies.push_back(json::parse(request.body.value_or("{}")));
        }
        return bodies;
    }
    // The place of the page's row that holds the view.
    long stackIndex(std::shared_ptr<platform::View> view) const {
        auto stack = screen->stackView();
        while (view && view->superview() && view->superview() != stack) view = view->superview();
        const auto& rows = stack->arrangedSubviews();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == view) return static_cast<long>(i);
        }
        return -1;
    }
    void tapAuthorize() {
        ASSERT_TRUE(presenter()->authorizeButton);
        ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    std::shared_ptr<veltro::testing::ScriptedPaymentConfiguration> configuration;
    std::shared_ptr<AutopayViewController> screen;
};

// The method charged: the one named by the opener (when it is still stored),
// else the one paying automatically now, else the primary one, else the first.
TEST_F(AutopayTest, ThePreSelectedMethodFollowsTheOpenerThenAutomaticPaymentThenPrimaryThenFirst) {
    json onAutopay = card("PM-C");
    onAutopay["isAutopay"] = true;
    json primaryBank = bank("PM-B");
    primaryBank["isPrimary"] = true;
    struct Case {
        std::string name;
        json methods;
        std::optional<std::string> opener;
        std::string chosen;
    };
    const std::vector<Case> cases{
        {"automatic payment on a card, primary a bank", json::array({primaryBank, onAutopay}), std::nullopt, "PM-C"},
        {"neither flag set anywhere", json::array({card("PM-A"), bank("PM-B")}), std::nullopt, "PM-A"},
        {"primary only", json::array({card("PM-A"), primaryBank}), std::nullopt, "PM-B"},
        {"the opener's method wins", json::array({card("PM-A"), onAutopay}), std::string("PM-A"), "PM-A"},
        {"the opener names a removed method", json::array({card("PM-A"), primaryBank}), std::string("PM-GONE"), "PM-B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerMethods(c.methods);
        open(c.opener);
        EXPECT_EQ(chosenId(), c.chosen);
        EXPECT_EQ(presenter()->selectedPaymentId(), c.chosen);
        EXPECT_TRUE(UIDriver::findText(window, c.chosen + (c.chosen == "PM-B" ? " checking" : " card")));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }

    // A method picked in the list wins over the opener's at the next appearance.
    answerMethods(json::array({card("PM-A"), onAutopay, bank("PM-B")}));
    open(std::string("PM-A"));
    presenter()->selectedPayment("PM-B");
    reappear();
    EXPECT_EQ(chosenId(), "PM-B");
}

// Without any stored method the page says so and offers the add screen for
// automatic payment; Authorize stays disabled and sends nothing.
TEST_F(AutopayTest, APageWithoutMethodsOffersTheAddScreenAndAuthorizesNothing) {
    answerMethods(json::array());
    open(std::string("PM-GONE"));
    EXPECT_EQ(chosenId(), "none");
    EXPECT_TRUE(UIDriver::findText(window, veltro::getLocalizedString("Autopay.NoPaymentMethod")));
    EXPECT_FALSE(authorizeEnabled());
    presenter()->authorizeClicked();
    presenter()->optionSelected(*presenter()->viewManager()->creditCardOwnershipView());
    loop->runUntilIdle();
    EXPECT_FALSE(authorizeEnabled());
    for (const auto& request : fake->requests()) EXPECT_NE(request.method, "PUT");

    ASSERT_TRUE(UIDriver::tapText(window, veltro::getLocalizedString("ManagePayment.AddPayment.Title")).ok())
        << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto adding = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(adding);
    EXPECT_TRUE(adding->addCardFromAutoPay);
    ASSERT_TRUE(adding->presenter());
    EXPECT_EQ(adding->presenter()->delegate(), std::static_pointer_cast<veltro::AddPaymentDelegate>(presenter()));
    // The saved method is the one the page charges when it comes back.
    answerMethods(json::array({card("PM-NEW", "undefined")}));
    presenter()->payment("PM-NEW");
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(chosenId(), "PM-NEW");
}

// Authorize: a checking account always; a card while it has not expired and
// its ownership is known, either answer counting. The body carries the
// answer given, else the stored one.
TEST_F(AutopayTest, AuthorizeFollowsTheMethodItsExpiryAndTheOwnershipAnswerWhichTheBodyCarries) {
    json expiredBank = bank("PM-B");
    expiredBank["expDate"] = "01/20";
    struct Case {
        std::string name;
        json method;
        bool asked;
        bool enabledAtFirst;
        std::optional<int> answer;  // segment picked: 0 yes, 1 no
        std::optional<bool> bodyOwned;
    };
    const std::vector<Case> cases{
        {"checking, whatever its expiry", expiredBank, false, true, std::nullopt, std::nullopt},
        {"card owned", card("PM-1", "true"), false, true, std::nullopt, true},
        {"card not owned", card("PM-1", "false"), false, true, std::nullopt, false},
        {"card unanswered, then no", card("PM-1", "undefined"), true, false, 1, false},
        {"card unanswered, then yes", card("PM-1", "undefined"), true, false, 0, true},
        {"expired card", card("PM-1", "true", "02/26"), false, false, std::nullopt, std::nullopt},
        {"card of this month", card("PM-1", "true", "03/26"), false, true, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = c.method["id"];
        answerMethods(json::array({c.method}));
        answerUpdate(id);
        fake->clearRequests();
        open();
        EXPECT_EQ(static_cast<bool>(question()), c.asked);
        EXPECT_EQ(authorizeEnabled(), c.enabledAtFirst);
        if (c.answer) {
            ASSERT_TRUE(UIDriver::selectSegment(question()->optionSelector(), *c.answer).ok());
            loop->runUntilIdle();
            EXPECT_TRUE(authorizeEnabled());
        }
        if (authorizeEnabled()) {
            tapAuthorize();
            const auto bodies = updateBodies(id);
            ASSERT_EQ(bodies.size(), 1u);
            EXPECT_EQ(bodies[0]["isAutopay"], true);
            EXPECT_EQ(bodies[0]["type"], c.method["type"]);
            if (c.bodyOwned) {
                EXPECT_EQ(bodies[0]["isCardAOOwned"], *c.bodyOwned);
            } else {
                EXPECT_FALSE(bodies[0].contains("isCardAOOwned"));
            }
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A method the gateway lists without its kind cannot be put on automatic
// payment: Authorize sends nothing and shows nothing, and the page stays.
TEST_F(AutopayTest, AuthorizeSendsNothingForAMethodWithoutItsKind) {
    json kindless = card("PM-1", "true");
    kindless.erase("type");
    answerMethods(json::array({kindless}));
    answerBill(false, "2026-04-05");
    answerUpdate("PM-1");
    open();
    ASSERT_EQ(chosenId(), "PM-1");
    ASSERT_TRUE(authorizeEnabled()) << "a known owner and no expiry";
    tapAuthorize();
    EXPECT_TRUE(updateBodies("PM-1").empty());
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), screen);
}

// An answer counts for one load: after a reload the question shows no answer
// and Authorize waits for a new one.
TEST_F(AutopayTest, AReloadAsksTheOwnershipQuestionAgain) {
    answerMethods(json::array({card("PM-1", "undefined")}));
    open();
    ASSERT_TRUE(question());
    ASSERT_TRUE(UIDriver::selectSegment(question()->optionSelector(), 0).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(authorizeEnabled());
    const auto rowsBefore = screen->stackView()->arrangedSubviews().size();
    reappear();
    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rowsBefore) << "one copy of every row";
    ASSERT_TRUE(question());
    EXPECT_FALSE(question()->isAccountOwner());
    EXPECT_LT(question()->optionSelector()->selectedSegmentIndex(), 0);
    EXPECT_FALSE(authorizeEnabled());
    ASSERT_TRUE(UIDriver::selectSegment(question()->optionSelector(), 0).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(authorizeEnabled());
}

// A success opens the automatic-payment confirmation (its type set before it
// loads) and forgets the choice; the next appearance pre-selects again.
TEST_F(AutopayTest, AnAuthorizedMethodOpensTheAutomaticPaymentConfirmation) {
    answerMethods(json::array({card("PM-1"), card("PM-2")}), 5.5);
    answerUpdate("PM-2");
    open(std::string("PM-2"));
    tapAuthorize();
    auto confirmation = std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(topScreen());
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->type(), veltro::PaymentConfirmationViewController::PaymentConfirmationType::autopay);
    ASSERT_TRUE(confirmation->autoPayInfo());
    ASSERT_TRUE(confirmation->autoPayInfo()->selectedPaymentMethod);
    EXPECT_EQ(confirmation->autoPayInfo()->selectedPaymentMethod->id, "PM-2");
    EXPECT_EQ(pageEvents("Autopay Confirmation"), 1) << "the confirmation showed its automatic-payment form";
    EXPECT_FALSE(presenter()->selectedPaymentId());
}

// A failed authorisation shows the error over the page, which keeps the
// choice and the enabled button, and reports it; Authorize can be tapped once
// per request in flight.
TEST_F(AutopayTest, AFailedAuthorizationKeepsThePageAndOneRequestRunsAtATime) {
    answerMethods(json::array({card("PM-1")}));
    answerUpdate("PM-1", 400);
    open();
    tapAuthorize();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    UIDriver::tapAlertAction(alert, alertTitles(alert).at(0));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(chosenId(), "PM-1");
    EXPECT_TRUE(authorizeEnabled());
    EXPECT_EQ(pageEvents("Autopay Setup"), 1);

    fake->script(updateURL("PM-1"), FakeTransport::Answer::hold(FakeTransport::Answer::respond(200, "{}")), "PUT");
    tapAuthorize();
    EXPECT_FALSE(authorizeEnabled());
    presenter()->authorizeClicked();
    loop->runUntilIdle();
    EXPECT_EQ(updateBodies("PM-1").size(), 2u) << "the retry sent once, the tap in flight nothing";
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(topScreen()));
}

// An enrolment left without an answer that can be trusted may have been made:
// the stored methods are read again from the gateway before the page says
// so, and the page closes without offering a retry.
TEST_F(AutopayTest, AnEnrolmentOfUnknownOutcomeReloadsTheMethodsAndClosesThePage) {
    struct Case {
        const char* what;
        FakeTransport::Answer answer;
    };
    const Case cases[] = {
        {"timed out", FakeTransport::Answer::timeout()},
        {"server failed", FakeTransport::Answer::respond(503, R"({"errors":[{"code":"X","message":"busy"}]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answerMethods(json::array({card("PM-1")}));
        fake->script(updateURL("PM-1"), c.answer, "PUT");
        open();
        const int listed = requestsTo(methodsURL());
        const auto sent = updateBodies("PM-1").size();
        const int reported = pageEvents("Autopay Setup");
        tapAuthorize();
        EXPECT_EQ(updateBodies("PM-1").size(), sent + 1);
        EXPECT_EQ(pageEvents("Autopay Setup"), reported + 1) << "the failure is reported as one the page shows";
        EXPECT_EQ(requestsTo(methodsURL()), listed + 1) << "the methods are read afresh";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), veltro::getLocalizedString("Billing.Autopay.OutcomeUnknown"));
        EXPECT_EQ(alertTitles(alert).size(), 1u) << "no retry";
        EXPECT_FALSE(authorizeEnabled());
        presenter()->authorizeClicked();
        loop->runUntilIdle();
        EXPECT_EQ(updateBodies("PM-1").size(), sent + 1) << "nothing sent again";
        UIDriver::tapAlertAction(alert, alertTitles(alert).at(0));
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), screen) << "the page closes";
        EXPECT_FALSE(std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(topScreen()));
    }
}

// Two loads overlap (the user left and came back before the first ended):
// only the later one builds the page, once.
TEST_F(AutopayTest, AnEarlierLoadThatEndsLateNeverBuildsThePage) {
    forgetCachedAnswers();
    fake->script(methodsURL(), FakeTransport::Answer::hold(FakeTransport::Answer::respond(
                                   200, json{{"paymentMethods", json::array({card("PM-1", "undefined")})}}.dump())));
    open();
    EXPECT_FALSE(presenter()->authorizeButton) << "nothing is built while the methods load";
    reappear();
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(chosenId(), "PM-1");
    EXPECT_EQ(pageEvents("POOF Displayed"), 1) << "one build, by the later load";
}

// A failed load of the methods or the bill, or a missing ownership text,
// shows the error and closes the page, with nothing built.
TEST_F(AutopayTest, AFailedLoadShowsTheErrorAndClosesThePage) {
    struct Case {
        std::string name;
        std::function<void()> fault;
    };
    const std::vector<Case> cases{
        {"methods", [this] { fake->script(methodsURL(), FakeTransport::Answer::respond(500, "{}")); }},
        {"bill", [this] { fake->script(summaryURL(), FakeTransport::Answer::respond(500, "{}")); }},
        {"ownership legal text", [this] { configuration->strings.erase("POOF_Disclaimer"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerMethods(json::array({card("PM-1")}));
        answerBill(false, "2026-04-05");
        configuration->strings["POOF_Disclaimer"] = "We ask to protect the account.";
        c.fault();
        open();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_FALSE(presenter()->authorizeButton) << "nothing was built";
        UIDriver::tapAlertAction(alert, alertTitles(alert).at(0));
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), screen);
    }
}

// The stored methods read as the gateway answers them; the discount read
// that follows fails while `failing` says so.
class DiscountFailing : public rizirara::PaymentMethodInteractorImpl {
public:
    void getAutoPaymentDiscount(DiscountBlock success, rizirara::FailureBlock failure,
                                rizirara::ShowStatusBlock status) override {
        if (!failing) return PaymentMethodInteractorImpl::getAutoPaymentDiscount(std::move(success), std::move(failure),
                                                                                 std::move(status));
        if (failure) failure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_SYSTEM));
    }
    bool failing = true;
};

// A discount that cannot be read does not stop the page: it is built with
// the method to charge and without a discount on the first load, and keeps
// the discount of an earlier load later on.
TEST_F(AutopayTest, AFailedDiscountStillBuildsThePage) {
    answerMethods(json::array({card("PM-1")}), 5.5);
    answerBill(false, "2026-04-05");
    auto discounts = std::make_shared<DiscountFailing>();
    screen = AutopayViewController::makeScene();
    presenter()->setConfigurationInteractor(configuration);
    presenter()->setLoadInteractor(discounts);
    push(screen);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), screen) << "the page stays";
    EXPECT_EQ(chosenId(), "PM-1");
    EXPECT_TRUE(presenter()->authorizeButton) << "the page is built";
    EXPECT_FALSE(presenter()->availableMacDiscount());
    const auto discount = veltro::StringFormatting::format(veltro::getLocalizedString("AutoPay.Enroll.Discount.Message"),
                                                           {std::string("5.50")});
    EXPECT_FALSE(UIDriver::findText(window, discount));

    discounts->failing = false;
    reappear();
    ASSERT_EQ(presenter()->availableMacDiscount(), std::optional<float>(5.5f));
    discounts->failing = true;
    reappear();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(presenter()->availableMacDiscount(), std::optional<float>(5.5f)) << "the earlier discount stays";
    EXPECT_TRUE(UIDriver::findText(window, discount));
}

// Only a discount above zero is offered: no discount code, a discount of
// nothing or one below nothing adds no notice, one row fewer than with one.
TEST_F(AutopayTest, ADiscountNoticeOnlyForADiscountAboveZero) {
    const auto rowsWith = [this](std::optional<double> discount) {
        answerMethods(json::array({card("PM-1")}), discount);
        open();
        const auto rows = screen->stackView()->arrangedSubviews().size();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
        return rows;
    };
    const auto withDiscount = rowsWith(5.5);
    for (const auto& discount : {std::optional<double>(0.0), std::optional<double>(-1.0), std::optional<double>()}) {
        SCOPED_TRACE(discount ? std::to_string(*discount) : "no discount code");
        EXPECT_EQ(rowsWith(discount) + 1, withDiscount);
    }
}

// The page's texts: the next payment date, the expired card in red, the
// spending-limit notice before the discount notice, the discount in cents.
TEST_F(AutopayTest, ThePageShowsTheDateTheExpiredCardAndTheNotices) {
    auto settings = veltro::ConfigManager::configurationDict();
    settings["asl_value"] = "$25";
    veltro::ConfigManager::setConfigurationDict(settings);
    answerBill(true, "2026-04-05");
    answerMethods(json::array({card("PM-1", "true", "02/26")}), 5.5);
    open();
    EXPECT_FALSE(authorizeEnabled());
    EXPECT_TRUE(presenter()->isCardExpired());
    EXPECT_TRUE(UIDriver::findText(window, "PM-1 card\n" + veltro::getLocalizedString("ManagePayment.Expired.Title")));
    ASSERT_TRUE(presenter()->viewManager()->paymentDate());
    EXPECT_FALSE(presenter()->viewManager()->paymentDate()->valueTextField()->text().empty());
    const auto discount = veltro::StringFormatting::format(veltro::getLocalizedString("AutoPay.Enroll.Discount.Message"),
                                                           {std::string("5.50")});
    const auto asl = veltro::StringFormatting::format(veltro::getLocalizedString("AutoPay.EBill.ASL.Message"),
                                                      {std::string("$25")});
    auto discountShown = UIDriver::findText(window, discount);
    auto aslShown = UIDriver::findText(window, asl);
    ASSERT_TRUE(discountShown);
    ASSERT_TRUE(aslShown);
    EXPECT_LT(stackIndex(aslShown.view), stackIndex(discountShown.view));
}

// A method saved without a nickname is named on the page by its kind and last
// digits, as the wallet and the method lists name it; an expired one keeps the
// expired line under that name.
TEST_F(AutopayTest, AMethodWithoutANicknameIsNamedByItsKindAndLastDigits) {
    answerBill(true, "2026-04-05");
    for (const auto& expiry : {std::string("08/39"), std::string("02/26")}) {
        SCOPED_TRACE(expiry);
        json unnamed = card("PM-9", "true", expiry);
        unnamed.erase("nickname");
        unnamed["creditCardType"] = "VISA";
        answerMethods(json::array({unnamed}));
        open();
        const std::string expired = expiry == "02/26" ? "\n" + veltro::getLocalizedString("ManagePayment.Expired.Title") : "";
        EXPECT_TRUE(UIDriver::findText(window, "Visa-*1111" + expired)) << "no method name on the page";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Cancel leaves; a tap on the terms notice opens the terms and OK comes back;
// the method row opens the automatic-payment list that answers this page.
TEST_F(AutopayTest, ThePagesRowsAndButtonsOpenTheTermsTheListAndLeave) {
    answerMethods(json::array({card("PM-1")}));
    open();
    ASSERT_TRUE(UIDriver::tap(presenter()->viewManager()->termsAndConditions()->disclaimerTextView()).ok())
        << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto terms = std::dynamic_pointer_cast<veltro::AutoPayTermsViewController>(topScreen());
    ASSERT_TRUE(terms);
    EXPECT_EQ(pageEvents("Autopay Terms And Conditions"), 1);
    ASSERT_TRUE(UIDriver::tapButton(terms->okButton()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);

    ASSERT_TRUE(UIDriver::tapText(window, "PM-1 card").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto list = std::dynamic_pointer_cast<veltro::AutoPaySelectPaymentViewController>(topScreen());
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->autoPayPresenter());
    EXPECT_EQ(list->autoPayPresenter()->delegate(), std::static_pointer_cast<veltro::SelectPaymentDelegate>(presenter()));
    selectedStack()->popViewController(false);
    loop->runUntilIdle();

    ASSERT_TRUE(UIDriver::tapButton(presenter()->viewManager()->buttons()->leftButton()).ok());
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
    for (const auto& request : fake->requests()) EXPECT_NE(request.method, "PUT");
}

// The page's buttons and its terms' OK are the application's words in the
// device's language (a Spanish page showed "Cancel" and "Authorize").
TEST_F(AutopayTest, TheButtonsSpeakTheDevicesLanguage) {
    veltro::testing::copyTheApplicationsTexts(resources, {"en", "es"});
    const struct {
        bool spanish;
        const char* cancel;
        const char* authorize;
        const char* ok;
    } cases[] = {{false, "Cancel", "Authorize", "OK"}, {true, "Cancelar", "Autorizar", "Aceptar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spanish ? "Spanish" : "English");
        speakSpanish(c.spanish);
        answerMethods(json::array({card("PM-1")}));
        open();
        const auto buttons = presenter()->viewManager()->buttons();
        EXPECT_EQ(buttons->leftButton()->title(platform::ControlState::normal), c.cancel);
        EXPECT_EQ(buttons->rightButton()->title(platform::ControlState::normal), c.authorize);
        ASSERT_TRUE(UIDriver::tap(presenter()->viewManager()->termsAndConditions()->disclaimerTextView()).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto terms = std::dynamic_pointer_cast<veltro::AutoPayTermsViewController>(topScreen());
        ASSERT_TRUE(terms);
        EXPECT_EQ(terms->okButton()->title(platform::ControlState::normal), c.ok);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace autopay_presenter_tests
