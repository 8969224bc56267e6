/*
 * Drives the add-payment-method screen in tests with scripted answers in place of the gateway and
 * the configuration. SetUp scripts a default answer for the stored methods, the policy and the
 * tokenizer; a test may script others before open(), which wires the presenter and pushes the
 * screen. The input helpers then act on the fields and buttons, and nearly all of them run the
 * loop until idle so that assertions see a settled screen. Outcomes are read from three places:
 * the recording delegate, the requests kept by the fake transport, and the analytics events.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing {

// The configuration texts as the test sets them (or a failed load).
class ScriptedPaymentConfiguration : public rizirara::ConfigurationInteractor {
public:
    // Answers before returning, so the caller's block runs inside this call. The error is looked
    // at on each load, which lets a test fail one load and let the next succeed. The status block
    // is never called.
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock failure, rizirara::ShowStatusBlock) override {
        ++loads;
        if (error) {
            failure(error);
        } else {
            success();
        }
    }
    // An unknown key gives nullopt, not an empty string, so erasing an entry from the map stands
    // for a text the configuration lacks.
    std::optional<std::string> getString(const std::string& key) override {
        auto found = strings.find(key);
        if (found == strings.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, std::string> strings{{"POOF_Question", "Is the card holder the account owner?"},
                                               {"POOF_Disclaimer", "We ask to protect the account."}};
    // Null means that loads succeed; otherwise this same object is handed to the failure block.
    std::shared_ptr<ErrorEntity> error;
    int loads = 0;
};

// What the add-method screen handed back to its opener.
class RecordingAddPaymentDelegate : public AddPaymentDelegate {
public:
    void payment(const std::string& id) override { ids.push_back(id); }
    void localSavedCredit(const std::string& number, const std::string& securityCode, const std::string& expDate,
                          const std::string& name, const std::string& zip, bool isCardAOOwned,
                          const std::string& nickName) override {
        // The ownership flag is stored as text so that a whole call fits in one row of strings.
        // Rows follow the argument order: index 0 is the number, index 5 reads "owner" or "not
        // owner", index 6 is the nickname.
        credits.push_back({number, securityCode, expDate, name, zip, isCardAOOwned ? "owner" : "not owner", nickName});
    }
    void localSavedChecking(const std::string& number, const std::string& routingNumber,
                            const std::string& nickName) override {
        checkings.push_back({number, routingNumber, nickName});
    }
    std::vector<std::string> ids;
    std::vector<std::vector<std::string>> credits;
    std::vector<std::vector<std::string>> checkings;
};

// The add-method screen pushed on the Billing tab with the carrier's answers
// scripted: stored methods and payment policy over the gateway, the
// ownership texts through a scripted configuration; the camera allowed.
class AddPaymentMethodTest : public ScreenTest {
protected:
    using json = nlohmann::json;
    // This number ends in 1111, like the masked number of storedCard, while the other Visa ends in
    // 1881.
    static constexpr const char* kVisa = "4111111111111111";
    static constexpr const char* kOtherVisa = "4012888888881881";
    static constexpr const char* kAmex = "378282246310005";
    // Satisfies the routing-number checksum with weights 3, 7, 1: 2*7 + 1*1 + 2*7 + 1*1 = 30, a
    // multiple of ten.
    static constexpr const char* kRouting = "021000021";

    void SetUp() override {
        ScreenTest::SetUp();
        // A day of March 2026: cards of 2020 have expired, cards of 2030 have not.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        // The camera's state is static and outlives a test, so it is cleared before the permission
        // is set here, and cleared again in TearDown so that the permission does not reach later
        // tests.
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        configuration = std::make_shared<ScriptedPaymentConfiguration>();
        listener = std::make_shared<RecordingAddPaymentDelegate>();
        answerMethods(json::array({storedCard("m1")}));
        // The two lists differ on purpose of the checks: AMEX and MASTERCARD may be stored in the
        // wallet but not used for a one-time payment, so the outcome shows which list applied.
        answerPolicy({"VISA", "AMEX", "MASTERCARD", "CHECKING"}, {"VISA", "CHECKING"});
        fake->script(tokenizerURL(), platform::FakeTransport::Answer::respond(200, json{{"token", "TOKEN-9"}}.dump()));
    }
    void TearDown() override {
        platform::CaptureDevice::reset();
        ScreenTest::TearDown();
    }

    std::string methodsURL() const {
        return gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true");
    }
    // Unlike methodsURL, this has no "v1" segment and no query, so requestsTo can tell adding a
    // method from listing them.
    std::string addURL() const { return gateway("/api/digital/pay/accounts/100000001/payment-methods"); }
    std::string validatorURL() const { return gateway("/api/digital/pay/payment-method-validator"); }
    std::string tokenizerURL() const { return gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens"); }
    std::string policyURL() const {
        return gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP");
    }
    // The expiry 09/29 lies after the clock's March 2026, so the card counts as current. The id
    // also makes the nickname: "m1" gives "m1 card". No ownership key is present.
    static json storedCard(const std::string& id) {
        return {{"id", id}, {"type", "CREDIT_CARD"}, {"expDate", "09/29"}, {"nickname", id + " card"},
                {"isAutopay", false}, {"number", "************1111"}};
    }
    void answerMethods(const json& methods) {
        fake->script(methodsURL(), platform::FakeTransport::Answer::respond(200, json{{"paymentMethods", methods}}.dump()));
    }
    // The doubled braces after "minMaxAmounts" matter: they make its value an array holding one
    // object, where a single pair would make it a plain object. Both channels share the limits 1
    // and 2000 and differ only in their allowed methods.
    static json policyWith(const std::vector<std::string>& wallet, const std::vector<std::string>& oneTime) {
        return {{"minMaxAmounts",
                 {{{"transactionType", "BILL_PAY"},
                   {"wallet", {{"minAmount", 1}, {"maxAmount", 2000}, {"allowedPaymentMethods", wallet}}},
                   {"non-wallet", {{"minAmount", 1}, {"maxAmount", 2000}, {"allowedPaymentMethods", oneTime}}}}}}};
    }
    void answerPolicy(const std::vector<std::string>& wallet, const std::vector<std::string>& oneTime) {
        fake->script(policyURL(), platform::FakeTransport::Answer::respond(200, policyWith(wallet, oneTime).dump()));
    }
    // Compares the whole URL, query included, and ignores the HTTP method, so a GET and a POST to
    // one address both count. The result holds copies in the order of the transport's list.
    std::vector<platform::HttpRequest> requestsTo(const std::string& url) const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : fake->requests()) {
            if (request.url == url) found.push_back(request);
        }
        return found;
    }
    // A request without a body reads as an empty object, so checks for absent keys still work; a
    // body that is not JSON throws.
    static json bodyOf(const platform::HttpRequest& request) { return json::parse(request.body.value_or("{}")); }

    // Opens the screen as the opener with the flag would.
    void open(bool fromPayment = true, bool fromWallet = false, bool fromAutoPay = false, bool withListener = true) {
        // The flags, the configuration and the delegate are all set before the push, so the first
        // load already finds them. Without the listener its records simply stay empty.
        screen = AddPaymentMethodViewController::makeScene();
        screen->addCardFromMakePayment = fromPayment;
        screen->addCardFromManagePayment = fromWallet;
        screen->addCardFromAutoPay = fromAutoPay;
        presenter = screen->presenter();
        presenter->setConfigurationInteractor(configuration);
        if (withListener) presenter->setDelegate(listener);
        push(screen);
        loop->runUntilIdle();
    }
    // A failed ASSERT here leaves only this helper, not the test that called it, so the test runs
    // on unless it checks for the failure itself.
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(platform::UIDriver::replaceText(field, text).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The expiry comes from the month-and-year picker: the picked value, then its notice.
    void pickExpiry(const std::string& text) {
        // The loop is not run here, so work queued by the notice waits for the next helper that
        // runs it; in fillCard that is the typing of the zip code.
        presenter->expirationDateField->setValue(text);
        presenter->carrierTextFieldChanged(*presenter->expirationDateField);
    }
    // Segment 0 is yes and segment 1 is no, so answerOwnership(false) picks segment 1. The screen
    // must be open.
    void answerOwnership(bool owner) {
        auto question = presenter->viewManager()->creditCardOwnershipView();
        ASSERT_TRUE(question);
        ASSERT_TRUE(platform::UIDriver::selectSegment(question->optionSelector(), owner ? 0 : 1).ok());
        loop->runUntilIdle();
    }
    // A complete card form but for what the test changes afterwards.
    void fillCard(const std::string& number = kVisa, const std::string& code = "123") {
        // Leaves the ownership question and the nickname untouched. The expiry 09/30 is later than
        // the clock's date, and the default code has three digits, so a test passing kAmex gives
        // its own four-digit code.
        type(presenter->nameField, "Ana Gomez");
        type(presenter->cardNumberField, number);
        pickExpiry("09/30");
        type(presenter->zipcodeField, "98101");
        type(presenter->cvvField, code);
    }
    void selectChecking() {
        ASSERT_TRUE(platform::UIDriver::selectSegment(screen->paymentTypeSelectionSegment(), 1).ok());
        loop->runUntilIdle();
    }
    // False covers both a button not built yet and one that is disabled.
    bool saveEnabled() const { return presenter->saveButton && presenter->saveButton->isEnabled(); }
    void tapSave() {
        ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    std::vector<std::string> pageNames() const {
        std::vector<std::string> names;
        // Without the "<section> : <subsection> : " the application puts before every name.
        for (const auto& event : analytics->events) {
            // Cuts at the last separator and skips its three characters: a "page" event named
            // "Billing : Cards : Add Card" becomes "page:Add Card". A name without a separator is
            // kept whole.
            const auto cut = event.name.rfind(" : ");
            names.push_back(event.kind + ":" + (cut == std::string::npos ? event.name : event.name.substr(cut + 3)));
        }
        return names;
    }

    std::shared_ptr<ScriptedPaymentConfiguration> configuration;
    std::shared_ptr<RecordingAddPaymentDelegate> listener;
    // Null until open() runs, as is the presenter, so the helpers that type, pick or tap need
    // open() first.
    std::shared_ptr<AddPaymentMethodViewController> screen;
    std::shared_ptr<AddPaymentMethodPresenter> presenter;
};

} // namespace veltro::testing
