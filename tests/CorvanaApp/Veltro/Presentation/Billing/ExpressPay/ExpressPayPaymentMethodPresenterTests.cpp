/*
 * Drives the express payment form the way a user would, by typing, tapping, scanning and paying,
 * and checks what is posted, shown and reported to analytics. The fixture opens the form on a
 * navigation stack with a scripted payment interactor that records posts and leaves them
 * unanswered until a test calls accept or pendingFailure. The policy and wallet networks are
 * answered through the main queue, so a step usually ends with loop->runUntilIdle() before its
 * result is read. Camera, scanner and wallet settings are process-wide, so they must be set before
 * the form needs them and are reset after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/ScriptedPaymentInteractor.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace express_pay_payment_method_presenter_tests {

using json = nlohmann::json;
using platform::PaymentAuthorizationViewController;
using platform::PKPaymentNetwork;
using platform::UIDriver;
using veltro::ExpressPayPaymentMethodPresenter;
using veltro::ExpressPayPaymentMethodViewController;
using veltro::getLocalizedString;

// Ends in 1111, but the whole number contains 1111 as well. The masking checks therefore come in
// pairs: the last four digits must be found and a longer run must not.
constexpr const char* kVisa = "4111111111111111";

// Records the posts and answers the two loads on the main queue.
class ExpressPayments : public veltro::testing::ScriptedPaymentInteractor {
public:
    // The policy pointer is copied when the form asks, so a test has to set policy before open();
    // changing it afterwards does not alter an answer already queued. The failure block is never
    // called, and a test that sets no policy has success called with a null pointer.
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        auto answer = policy;
        platform::DispatchQueue::main()->async([answer, success] { success(answer); });
    }
    // Notes the guest flag at once but queues the answer, so askedAsGuest can be read even before
    // the loop runs. Like the policy, the networks are copied at the moment of asking. The second
    // argument to success is always true, so no test here covers a device or account that is not
    // eligible.
    void getApplePayNetworksAndEligibility(bool isGuest, NetworksBlock success, rizirara::ShowStatusBlock) override {
        askedAsGuest = isGuest;
        auto answer = networks;
        platform::DispatchQueue::main()->async([answer, success] { success(answer, true); });
    }
    std::shared_ptr<rizirara::PaymentPolicyEntity> policy;
    std::vector<PKPaymentNetwork> networks;
    // Optional, so that "never asked" stays distinct from "asked with false".
    std::optional<bool> askedAsGuest;
};

// Holds one interactor and the most recently opened form. Tests that loop over cases call open()
// again, which replaces screen but keeps payments, so posts recorded in one pass are still there
// in the next unless the test clears them.
class ExpressPayFormTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Expiry checks depend on today's date. With the clock fixed at 3 March 2026, 01/28 and
        // 12/29 lie ahead and 1/2025 has passed, whenever the tests are run.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        // The dictionary is read, changed and written back, so its other settings survive. The
        // limits of 1 and 2000 are what the amount test probes with 0.50, 1.00 and 2000.01.
        auto configuration = veltro::ConfigManager::configurationDict();
        configuration["credit_card_min_payment_amount"] = "1";
        configuration["credit_card_max_payment_amount"] = "2000";
        veltro::ConfigManager::setConfigurationDict(configuration);
        platform::CaptureDevice::reset();
        // With access already granted, the form opens with a usable camera panel. Tests about the
        // camera question override this status before the form is built or rebuilt.
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
    }
    void TearDown() override {
        payments->forget();
        // The scanner, camera and wallet settings are static and would outlive the fixture.
        // Without these resets a fixture card or an available wallet would leak into whichever
        // test runs next.
        platform::CardScannerView::setFixtureCard(std::nullopt);
        platform::CaptureDevice::reset();
        PaymentAuthorizationViewController::setWalletAvailable(false);
        PaymentAuthorizationViewController::setWalletNetworks({});
        ScreenTest::TearDown();
    }

    // Wraps the entries under minMaxAmounts and builds the entity through its decoder, so the
    // brand tests exercise the decoding of the policy as well as the form's reading of it.
    static std::shared_ptr<rizirara::PaymentPolicyEntity> policy(const json& entries) {
        const json value{{"minMaxAmounts", entries}};
        return std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(value));
    }

    // The wallet flag and the interactor are in place before the push, so the form that appears is
    // already of the right kind and sends its loads to the recorder. Running the loop afterwards
    // delivers the queued policy and network answers, so a test starts from a settled form.
    void open(bool wallet) {
        screen = ExpressPayPaymentMethodViewController::makeScene();
        screen->setIsApplePayPayment(wallet);
        presenter()->setPaymentInteractor(payments);
        push(screen);
        loop->runUntilIdle();
    }
    // Goes through the current screen each time, so after a second open() it returns the new
    // form's presenter. It must not be called before the first open(), when screen is still null.
    std::shared_ptr<ExpressPayPaymentMethodPresenter> presenter() const { return screen->presenter(); }
    // Replaces the whole text instead of appending to it. A failed ASSERT in a helper ends only
    // the helper, not the calling test, so the test carries on and may report further failures.
    void type(const std::shared_ptr<veltro::ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Takes bare digits, the last two being cents: "2500" becomes $25.00. The keys go in one at a
    // time because the field reformats its text after each one, and the field is emptied first
    // because it starts at "0.00". Editing is then ended, which is when the amount takes its money
    // form.
    void typeAmount(const std::string& keys) {
        auto field = presenter()->amountField;
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, "").ok()) << UIDriver::lastResult().reason();
        for (char key : keys) ASSERT_TRUE(UIDriver::typeText(field, std::string(1, key)).ok());
        ASSERT_TRUE(UIDriver::endEditing(field).ok());
        loop->runUntilIdle();
    }
    // The form for the wallet, on a device whose wallet takes Visa, which the server allows.
    void openForWallet() {
        PaymentAuthorizationViewController::setWalletAvailable(true);
        PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa});
        // Has to be set before open(), because the interactor copies the list when the form asks
        // for it. An empty list would tell the form that the server allows no network.
        payments->networks = {PKPaymentNetwork::visa};
        open(true);
    }
    // $10.00 typed and Continue tapped: the wallet sheet the form shows (none when it shows none).
    std::shared_ptr<PaymentAuthorizationViewController> continueToWalletSheet() {
        typeAmount("1000");
        // EXPECT instead of ASSERT, because a gtest ASSERT can only be used in a function
        // returning void. The result may therefore be null, and callers check it before using the
        // sheet.
        EXPECT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController());
    }
    // A complete card: $25.00 on a Visa with its three-digit code.
    void fillCard() {
        typeAmount("2500");
        type(presenter()->nameField, "Dana Reyes");
        type(presenter()->cardNumberField, kVisa);
        // The expiry is set as a value in MM/yy form instead of being typed through UIDriver like
        // the other fields. It must stay later than the fixed clock, or the card would no longer
        // count as complete.
        presenter()->expirationDateField->setValue("12/29");
        type(presenter()->zipCodeField, "98101");
        type(presenter()->cvvField, "737");
    }
    // The complete card sent: Continue, then Authorize on the review.
    void payFilledCard() {
        // Stops with the post still unanswered. The caller decides the outcome afterwards with
        // pendingFailure or accept, followed by another run of the loop.
        fillCard();
        ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
        loop->runUntilIdle();
        ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Billing.QuickPay.Authorize")).ok());
        loop->runUntilIdle();
    }
    // A missing button counts as off. Tests that need the button to exist also check for true at
    // some point, or tap it.
    bool continueEnabled() const { return presenter()->continueButton && presenter()->continueButton->isEnabled(); }
    // The cast gives null both when nothing is presented and when something else is, such as an
    // alert or the wallet sheet. A false result therefore means "no review", not "nothing over the
    // form".
    std::shared_ptr<veltro::ActionController> reviewSheet() const {
        return std::dynamic_pointer_cast<veltro::ActionController>(screen->presentedViewController());
    }
    // The review is not presented directly: it is a child of the action sheet, so the children are
    // searched and the first match is returned. Null means there is no sheet, or a sheet without a
    // review in it.
    std::shared_ptr<veltro::ReviewPaymentViewController> reviewCard() const {
        auto sheet = reviewSheet();
        if (!sheet) return nullptr;
        for (const auto& child : sheet->children()) {
            if (auto card = std::dynamic_pointer_cast<veltro::ReviewPaymentViewController>(child)) return card;
        }
        return nullptr;
    }
    // Looks only at the top of the selected stack, so it stays null while the form is on top and
    // also after the form has closed without a confirmation.
    std::shared_ptr<veltro::PaymentConfirmationViewController> confirmation() const {
        return std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(selectedStack()->topViewController());
    }
    // Every text the analytics events carried.
    std::string analyticsText() const {
        // Each event becomes "name|key=value|key=value|". A test can then search for a name, for a
        // pair such as app.paymentType=Apple Pay, or for card data that must not occur in a name,
        // key or value.
        std::string all;
        for (const auto& event : analytics->events) {
            all += event.name + "|";
            for (const auto& [key, value] : event.data) all += key + "=" + value + "|";
        }
        return all;
    }

    std::shared_ptr<ExpressPayments> payments = std::make_shared<ExpressPayments>();
    std::shared_ptr<ExpressPayPaymentMethodViewController> screen;
};

// While the card post is under way Continue is off and a second Authorize
// sends nothing; a refused post gives Continue back, and the next Authorize
// posts the form's card once more.
TEST_F(ExpressPayFormTest, TheCardPaymentIsPostedOnceWhileItsAnswerIsAwaited) {
    open(false);
    EXPECT_EQ(payments->askedAsGuest, true) << "the networks are those of a guest";
    EXPECT_FALSE(continueEnabled()) << "Continue starts off";
    fillCard();
    ASSERT_TRUE(continueEnabled());

    ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(reviewCard());
    EXPECT_EQ(reviewCard()->paymentAmountValue()->text(), "$25.00");
    // Finding 1111 alone would prove nothing, since the full number contains it; only together do
    // the two checks show that the review names the card by its ending.
    EXPECT_EQ(reviewCard()->paymentMethodValue()->text().find(kVisa), std::string::npos);
    EXPECT_NE(reviewCard()->paymentMethodValue()->text().find("1111"), std::string::npos);
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Billing.QuickPay.Authorize")).ok());
    loop->runUntilIdle();
    // kinds and bodies grow together, one entry per post, so bodies[0] belongs to kinds[0]. The
    // exact comparison also fails if a second post has slipped in.
    ASSERT_EQ(payments->kinds, std::vector<std::string>{"card"});
    const auto& body = payments->bodies[0];
    EXPECT_EQ(body.value("number", ""), kVisa);
    EXPECT_EQ(body.value("expDate", ""), "12/29");
    EXPECT_EQ(body.value("securityCode", ""), "737");
    EXPECT_EQ(body.value("zip", ""), "98101");
    EXPECT_DOUBLE_EQ(body.value("amount", 0.0), 25.0);

    // The answer is awaited: neither Continue nor a typed change brings a second post.
    EXPECT_FALSE(continueEnabled());
    // A valid change re-runs the form's checks, and that alone must not turn Continue back on
    // while the answer is awaited. The new ZIP has a second use: the retry further down must carry
    // it.
    type(presenter()->zipCodeField, "98102");
    EXPECT_FALSE(continueEnabled());
    // Called on the presenter directly, past the disabled button, so that the presenter's own
    // guard is tested and not just the state of the button.
    presenter()->continueButtonTapped();
    loop->runUntilIdle();
    EXPECT_FALSE(reviewSheet()) << "no second review while the post is under way";
    EXPECT_EQ(payments->kinds.size(), 1u);

    payments->pendingFailure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "DECLINED"));
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), screen) << "a refused card leaves the user on the form";
    EXPECT_NE(analyticsText().find("Express Pay Error"), std::string::npos);
    // A refusal may put an alert over the form. It is closed first, so that the retry starts from
    // a form with nothing presented over it.
    if (auto alert = screen->presentedViewController()) {
        alert->dismiss(false);
        loop->runUntilIdle();
    }
    EXPECT_TRUE(continueEnabled());

    ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Billing.QuickPay.Authorize")).ok());
    loop->runUntilIdle();
    ASSERT_EQ(payments->kinds.size(), 2u);
    // 98102 was typed while the first post was pending. Finding it here shows that the retry is
    // built from the current fields, not from a kept copy of the first request.
    EXPECT_EQ(payments->bodies[1].value("zip", ""), "98102");
    payments->accept("EXP-4410");
    loop->runUntilIdle();
    auto shown = confirmation();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type(), veltro::PaymentConfirmationViewController::PaymentConfirmationType::expressPay);
    ASSERT_TRUE(shown->confirmationData());
    EXPECT_EQ(shown->confirmationData()->confirmation, "EXP-4410");
    EXPECT_DOUBLE_EQ(shown->confirmationData()->amount, 25.0);
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName.find(kVisa), std::string::npos);
    EXPECT_NE(analyticsText().find("Credit Debit Card"), std::string::npos);
    // Neither the number nor the code went to analytics.
    EXPECT_EQ(analyticsText().find(kVisa), std::string::npos);
    // Nothing else typed in this test contains 737, neither the amount, the ZIP codes, the expiry
    // nor the card number, so a hit could only come from the security code.
    EXPECT_EQ(analyticsText().find("737"), std::string::npos);
}

// Once typed, the card number's field shows only its last four digits.
TEST_F(ExpressPayFormTest, TheCardNumberShowsOnlyItsLastFourDigits) {
    open(false);
    type(presenter()->cardNumberField, kVisa);
    ASSERT_TRUE(UIDriver::endEditing(presenter()->cardNumberField).ok());
    // displayText() is what the user sees. text() still holds the full number, as the scan test
    // relies on when it compares it with kVisa, so the masking has to be checked here and not on
    // text().
    const auto shown = presenter()->cardNumberField->displayText();
    EXPECT_EQ(shown.find("41111111"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1111"), std::string::npos) << shown;
}

// Each filled card field keeps its caption over what it holds.
TEST_F(ExpressPayFormTest, EachFilledCardFieldKeepsItsCaptionOverItsValue) {
    open(false);
    // Pairs each field with the key of its caption, so a failure names the field through
    // SCOPED_TRACE. The pointers are taken after open() and stay valid because the form is not
    // rebuilt in this test.
    const std::pair<std::shared_ptr<veltro::ValidatingField>, const char*> fields[] = {
        {presenter()->nameField, "NameOnCard.title"}, {presenter()->cardNumberField, "Credit.details"},
        {presenter()->zipCodeField, "ZIP"},          {presenter()->cvvField, "Cvv.Title"}};
    type(presenter()->nameField, "Riley Park");
    type(presenter()->cardNumberField, kVisa);
    type(presenter()->zipCodeField, "98101");
    type(presenter()->cvvField, "737");
    for (const auto& [field, key] : fields) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(field && field->parentView());
        // Layout is forced so that the caption's state is current when it is read on the next
        // lines, instead of waiting for a later layout pass.
        field->setNeedsLayout();
        field->layoutIfNeeded();
        EXPECT_TRUE(field->parentView()->showsHeadPlaceholder()) << "no caption over \"" << field->text() << "\"";
        EXPECT_EQ(field->parentView()->headPlaceholder()->text(), veltro::getLocalizedString(key));
    }
}

// A scan fills the number and puts the expiry in the field's MM/yy form; a
// scan without a year or with a passed expiry leaves the typed expiry; the
// panel closes after each scan.
TEST_F(ExpressPayFormTest, AScannedExpiryIsPutInTheFieldsForm) {
    struct Case {
        const char* what;
        std::optional<std::string> scanned;
        std::string expiry;
    };
    // "3/2031" has its month padded and its year cut to two digits, giving 03/31. "3/0" carries no
    // usable year and "1/2025" lies before the fixed clock, so both leave 01/28, the value put in
    // before the scan. That start value differs from each scanned one, so an untouched field can
    // be told from a filled one.
    const Case cases[] = {
        {"month and four-digit year", std::string("3/2031"), "03/31"},
        {"two-digit month", std::string("11/2030"), "11/30"},
        {"no year", std::string("3/0"), "01/28"},
        {"passed", std::string("1/2025"), "01/28"},
        {"no expiry", std::nullopt, "01/28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case gives a closed panel and empty fields. Analytics events keep
        // adding up across the forms, which is what the count after the loop depends on.
        open(false);
        presenter()->expirationDateField->setValue("01/28");
        platform::CardScannerView::setFixtureCard(platform::CardScanResult{kVisa, c.scanned});
        auto panel = presenter()->expandableView;
        ASSERT_TRUE(panel);
        panel->toggle();
        loop->runUntilIdle();
        auto scanner = presenter()->viewManager()->cardScannerView();
        ASSERT_TRUE(scanner->superview()) << "the scanner shows once the panel opens";
        ASSERT_TRUE(scanner->scan());
        loop->runUntilIdle();
        EXPECT_EQ(presenter()->cardNumberField->text(), kVisa);
        EXPECT_EQ(presenter()->expirationDateField->text(), c.expiry);
        EXPECT_FALSE(panel->isExpanded());
    }
    // Each opening of the camera panel is reported, as a click on the add-method page.
    std::vector<std::string> openings;
    for (const auto& event : analytics->events) {
        if (event.kind != "action" || event.name.find("Clicked - Skanvo Capture") == std::string::npos) continue;
        // An event without the page name adds an empty string, so the comparison below fails with
        // a readable list instead of reading past the end of the map.
        const auto onClick = event.data.find("app.pageNameForOnClick");
        openings.push_back(onClick == event.data.end() ? "" : onClick->second);
    }
    // Five cases open the panel once each, so exactly five equal entries are expected. Closing the
    // panel after a scan must not be reported as another opening.
    EXPECT_EQ(openings, std::vector<std::string>(std::size(cases), "Add Payment Method")) << analyticsText();
}

// A scan that brings the last missing fields, the number and the expiry,
// turns Continue on at once; no further key is needed.
TEST_F(ExpressPayFormTest, AScanThatCompletesTheFormEnablesContinue) {
    open(false);
    typeAmount("2500");
    type(presenter()->nameField, "Dana Reyes");
    type(presenter()->zipCodeField, "98101");
    type(presenter()->cvvField, "737");
    // Guards the point of the test: with amount, name, ZIP and code filled in, Continue must still
    // be off, otherwise the check after the scan would pass without the scan having done anything.
    ASSERT_FALSE(continueEnabled());
    platform::CardScannerView::setFixtureCard(platform::CardScanResult{kVisa, std::string("3/2031")});
    auto panel = presenter()->expandableView;
    ASSERT_TRUE(panel);
    panel->toggle();
    loop->runUntilIdle();
    ASSERT_TRUE(presenter()->viewManager()->cardScannerView()->scan());
    loop->runUntilIdle();
    EXPECT_EQ(presenter()->expirationDateField->text(), "03/31");
    EXPECT_TRUE(continueEnabled());
}

// The accepted brands are the guest limits of the first bill-pay entry only.
TEST_F(ExpressPayFormTest, AcceptedBrandsComeFromTheGuestLimitsOfTheFirstBillPayEntry) {
    struct Case {
        const char* what;
        json entries;
        std::vector<rizirara::CardType> brands;
    };
    // The expected brands are made from lower-case names while the policy spells them in capitals,
    // so the comparison also requires both spellings to lead to the same card type.
    const auto card = [](const char* name) { return rizirara::CardType::fromCardName(name); };
    // In the first case the ACTIVATION entry is passed over, the second VISA is dropped and
    // DISCOVER is ignored because it is not under guest, leaving visa and mastercard in that
    // order. In the last case the first BILL_PAY entry has no guest limits, and the AMEX of the
    // second one must not be used in its place.
    const Case cases[] = {
        {"guest brands, repeats once",
         json::array({{{"transactionType", "ACTIVATION"}, {"guest", {{"allowedPaymentMethods", {"AMEX"}}}}},
                      {{"transactionType", "BILL_PAY"},
                       {"guest", {{"allowedPaymentMethods", {"VISA", "MASTERCARD", "VISA"}}}},
                       {"non-wallet", {{"allowedPaymentMethods", {"DISCOVER"}}}}}}),
         {card("visa"), card("mastercard")}},
        {"only non-wallet brands",
         json::array({{{"transactionType", "BILL_PAY"}, {"non-wallet", {{"allowedPaymentMethods", {"VISA"}}}}}}), {}},
        {"a later bill-pay entry is not read",
         json::array({{{"transactionType", "BILL_PAY"}},
                      {{"transactionType", "BILL_PAY"}, {"guest", {{"allowedPaymentMethods", {"AMEX"}}}}}}),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        payments->policy = policy(c.entries);
        open(false);
        EXPECT_EQ(presenter()->getallowedPaymentMethods(), c.brands);
        // The row of accepted brands exists exactly when there is a brand to show; an empty list
        // must leave it out instead of showing an empty row.
        EXPECT_EQ(static_cast<bool>(presenter()->acceptedBrands), !c.brands.empty());
    }
}

// The amount is typed at the cents end, shown as money when left, and an
// amount beyond the limits says so under the field.
TEST_F(ExpressPayFormTest, TheAmountIsTypedAtTheCentsEndAndCheckedAgainstTheLimits) {
    open(false);
    auto field = presenter()->amountField;
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "0.00");
    ASSERT_TRUE(UIDriver::replaceText(field, "").ok());
    std::vector<std::string> shown;
    // Digits enter from the right and push the earlier ones left: 1 gives 0.01, then 2 gives 0.12,
    // then 3 gives 1.23. The text is recorded after each key, because checking only the end result
    // would miss a wrong step in between.
    for (char key : std::string("123")) {
        ASSERT_TRUE(UIDriver::typeText(field, std::string(1, key)).ok());
        shown.push_back(field->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0.01", "0.12", "1.23"}));
    ASSERT_TRUE(UIDriver::endEditing(field).ok());
    EXPECT_EQ(field->text(), "$1.23");
    // The method returns the message to show, and an empty string when there is none. 1.00 equals
    // the lower limit and is accepted, while 0.50 and 2000.01 fall outside the range. Text that is
    // not a number gives no message about the limits.
    EXPECT_TRUE(presenter()->setInvalidAmountFieldString("1.00").empty());
    EXPECT_FALSE(presenter()->setInvalidAmountFieldString("0.50").empty());
    EXPECT_FALSE(presenter()->setInvalidAmountFieldString("2000.01").empty());
    EXPECT_TRUE(presenter()->setInvalidAmountFieldString("abc").empty());
}

// A new card number checks the security code already typed at once (an
// American Express card wants four digits), and Return hands the keys on
// from the amount to the security code, which hands them to nothing.
TEST_F(ExpressPayFormTest, ANewNumberRechecksTheTypedCodeAndReturnWalksTheCardForm) {
    open(false);
    fillCard();
    ASSERT_TRUE(continueEnabled());
    // A fifteen-digit American Express number. Only the number is changed, so Continue going off
    // shows that the 737 typed earlier was judged again under the new card's four-digit rule.
    type(presenter()->cardNumberField, "378282246310005");
    EXPECT_FALSE(continueEnabled());
    auto code = presenter()->cvvField->parentView();
    ASSERT_TRUE(code && code->errorLabelHolder());
    EXPECT_EQ(code->errorLabelHolder()->text(), getLocalizedString("Validation.CVV.Alert"))
        << "the three digits typed before are told wrong under the code";
    type(presenter()->cvvField, "7373");
    EXPECT_TRUE(continueEnabled());

    using Field = std::shared_ptr<veltro::ValidatingField>;
    // Each pair is the field where Return is pressed and the field that must then be editing. A
    // null target means that none may be: field == to is then false for all five fields.
    const std::pair<Field, Field> steps[] = {{presenter()->amountField, presenter()->nameField},
                                             {presenter()->nameField, presenter()->cardNumberField},
                                             {presenter()->zipCodeField, presenter()->cvvField},
                                             {presenter()->cvvField, nullptr}};
    const Field fields[] = {presenter()->amountField, presenter()->nameField, presenter()->cardNumberField,
                            presenter()->zipCodeField, presenter()->cvvField};
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(from->placeholder());
        ASSERT_TRUE(from->becomeFirstResponder());
        ASSERT_TRUE(UIDriver::pressReturn(from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        for (const auto& field : fields) {
            EXPECT_EQ(field->isEditing(), field == to) << field->placeholder();
        }
        // Focus is given up so that the next step starts with no field editing and its result does
        // not depend on the step before.
        if (to) to->resignFirstResponder();
        loop->runUntilIdle();
    }
}

// The security code's information button opens the card's help page over
// the form; Cancel leaves the form and sends nothing.
TEST_F(ExpressPayFormTest, TheCodesHelpIsTheCardsAndCancelLeavesTheForm) {
    open(false);
    // The information button belongs to the row around the field, not to the field itself, so the
    // test reaches it through parentView(). The cast fails if the code is ever put in a plain text
    // row.
    auto row = std::dynamic_pointer_cast<veltro::TextfieldInfoButtonTableViewCell>(presenter()->cvvField->parentView());
    ASSERT_TRUE(row && row->infoBtn());
    ASSERT_TRUE(UIDriver::tapButton(row->infoBtn()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto help = std::dynamic_pointer_cast<veltro::AddPaymentAlertViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(help) << "the help page is pushed";
    EXPECT_EQ(help->accountType, std::string("CREDITCARD"));
    ASSERT_TRUE(UIDriver::goBack(window).ok());
    loop->runUntilIdle();
    ASSERT_EQ(selectedStack()->topViewController(), screen);

    // The form is completed before Cancel, so the empty list of posts shows that even a card ready
    // to be sent is not sent on leaving.
    fillCard();
    auto cancel = UIDriver::findText<platform::Button>(window, getLocalizedString("Cancel"));
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(UIDriver::tapButton(cancel.view).ok());
    loop->runUntilIdle();
    EXPECT_NE(selectedStack()->topViewController(), screen);
    EXPECT_TRUE(payments->kinds.empty());
}

// Edit on the review closes it and posts nothing: the form keeps what was
// typed and Continue opens a review again. Asking for the review reports
// its page in the application's section.
TEST_F(ExpressPayFormTest, EditOnTheReviewPostsNothingAndKeepsTheForm) {
    open(false);
    fillCard();
    ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(reviewCard());
    const auto reviewPage = std::find_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
        return event.kind == "page" && event.name.find("Express Pay Review Payment") != std::string::npos;
    });
    // Has to be an ASSERT: the next line dereferences the iterator, which must not happen at
    // end(). The count() there likewise keeps at() from throwing when the section is missing.
    ASSERT_NE(reviewPage, analytics->events.end()) << analyticsText();
    EXPECT_EQ(reviewPage->data.count("app.siteSection") ? reviewPage->data.at("app.siteSection") : "", "MyVeltroApp");
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Billing.QuickPay.Edit")).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(reviewSheet());
    EXPECT_TRUE(payments->kinds.empty()) << "Edit sends no payment";
    EXPECT_EQ(selectedStack()->topViewController(), screen);
    EXPECT_EQ(presenter()->cvvField->text(), "737");
    EXPECT_EQ(presenter()->zipCodeField->text(), "98101");
    ASSERT_TRUE(continueEnabled());
    ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(reviewCard());
}

// The wallet form has the amount, the date and the buttons only; Continue
// follows the amount, and a network the wallet names in any case is paid.
TEST_F(ExpressPayFormTest, TheWalletFormPaysThroughTheSheetWhateverTheCaseOfTheNetwork) {
    // Gives the wallet title a text of its own, which the confirmation must later show as the
    // payment method. The stream is a temporary, so the file is closed and complete by the end of
    // this statement, before the form is opened.
    std::ofstream(resources / "Localizable_en.json") << json{{"ApplePay.Title", "Mobile wallet"}}.dump();
    openForWallet();
    EXPECT_FALSE(presenter()->cardNumberField);
    EXPECT_FALSE(presenter()->cvvField);
    EXPECT_FALSE(presenter()->expandableView);
    EXPECT_FALSE(continueEnabled());
    typeAmount("4550");
    ASSERT_TRUE(presenter()->paymentMethodDate);
    // Read before paying, so that the date on the confirmation can be compared with the one the
    // form showed.
    const std::string today = presenter()->paymentMethodDate->text();
    ASSERT_FALSE(today.empty());
    ASSERT_TRUE(continueEnabled());
    ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton).ok());
    loop->runUntilIdle();
    auto sheet = std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->request().paymentSummaryItems.size(), 1u);
    // The keys 4550 mean 45.50, but the sheet gets the amount as text without the trailing zero.
    EXPECT_EQ(sheet->request().paymentSummaryItems[0].amount, "45.5");

    auto payment = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
    // Changes only the letter case of the network name. The quotes in the search further down make
    // it match a complete JSON string, so the body must carry the network's own spelling and not
    // the one the wallet used.
    payment.token.paymentMethod.network = "QuicPay";
    ASSERT_TRUE(sheet->authorize(payment));
    // Checked without running the loop, so the post has to be made during authorize() itself. The
    // confirmation is looked for only after the answer has come, the sheet has closed and the loop
    // has run.
    ASSERT_EQ(payments->kinds, std::vector<std::string>{"wallet-sheet"});
    EXPECT_NE(payments->bodies[0].dump().find("\"QUICPay\""), std::string::npos) << payments->bodies[0].dump();
    payments->accept("W-9001");
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    auto shown = confirmation();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->confirmationData());
    EXPECT_EQ(shown->confirmationData()->confirmation, "W-9001");
    EXPECT_DOUBLE_EQ(shown->confirmationData()->amount, 45.5);
    EXPECT_EQ(shown->confirmationData()->date, today) << "the day the payment was made";
    EXPECT_EQ(shown->confirmationData()->type, rizirara::PaymentType::ApplePay);
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, "Mobile wallet");
    EXPECT_NE(analyticsText().find("app.paymentType=Apple Pay"), std::string::npos);
}

// A wallet sheet closed before paying leaves the form as it was.
TEST_F(ExpressPayFormTest, AWalletSheetClosedWithoutPayingLeavesTheForm) {
    openForWallet();
    auto sheet = continueToWalletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(selectedStack()->topViewController(), screen);
    EXPECT_TRUE(payments->kinds.empty());
}

} // namespace express_pay_payment_method_presenter_tests

namespace express_pay_payment_method_presenter_tests {

// The camera question is asked once when nobody answered it yet; a refusal
// puts the notice in the panel and no scanner; building the form again
// leaves one copy of every row and hands the new fields over.
// While the camera question is open the panel has no expand control and a
// tap opens nothing; once answered it opens on the scanner or, refused, on
// the refusal notice.
TEST_F(ExpressPayFormTest, TheCameraPanelOpensOnlyOnceTheCameraQuestionIsAnswered) {
    open(false);
    // Both answers are tried on one form. Each pass sets the status back to undecided and rebuilds
    // the form, which asks the question again; the panel is fetched after the rebuild so that the
    // test holds the current one.
    for (const bool grant : {true, false}) {
        SCOPED_TRACE(grant ? "granted" : "refused");
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::notDetermined);
        platform::CaptureDevice::setPromptAnswer(grant);
        auto manager = presenter()->viewManager();
        manager->setUpBuilderView();
        auto panel = presenter()->expandableView;
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->isExpandable()) << "no answer yet";
        EXPECT_TRUE(panel->expandControl()->isHidden());
        // The loop has not run since the rebuild, so the camera question is still unanswered.
        // Calling toggle() directly bypasses the hidden control and shows that the panel itself
        // refuses to open.
        panel->toggle();
        EXPECT_FALSE(panel->isExpanded());

        loop->runUntilIdle();
        EXPECT_TRUE(panel->isExpandable());
        EXPECT_FALSE(panel->expandControl()->isHidden());
        panel->toggle();
        loop->runUntilIdle();
        EXPECT_TRUE(panel->isExpanded());
        // The cast gives both branches of the conditional a common pointer type. Either view must
        // sit in the panel's body stack, which shows that it belongs to this panel and not to one
        // from an earlier pass.
        const auto shown = grant ? std::static_pointer_cast<platform::View>(manager->cardScannerView())
                                 : manager->cameraAccessDenied()->contentView();
        EXPECT_EQ(shown->superview(), panel->bodyStackView());
    }
}

// The status is made undecided before open(), so the question is asked while the form is first
// built. The second half counts the rows, rebuilds and counts again: an equal count means the old
// rows were removed, and a different amount field means the presenter was given the new ones.
// Continue is off because the rebuilt form is empty.
TEST_F(ExpressPayFormTest, ARefusedCameraShowsTheNoticeAndARebuildKeepsOneCopyOfEachRow) {
    platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::notDetermined);
    platform::CaptureDevice::setPromptAnswer(false);
    open(false);
    EXPECT_EQ(platform::CaptureDevice::promptCount(), 1);
    auto panel = presenter()->expandableView;
    ASSERT_TRUE(panel);
    auto denied = presenter()->viewManager()->cameraAccessDenied();
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->contentView()->superview(), panel->bodyStackView());
    panel->toggle();
    loop->runUntilIdle();
    EXPECT_FALSE(presenter()->viewManager()->cardScannerView()->superview()) << "no scanner without the camera";

    const auto rows = screen->stackView()->arrangedSubviews().size();
    auto firstAmount = presenter()->amountField;
    presenter()->viewManager()->setUpBuilderView();
    loop->runUntilIdle();
    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rows);
    EXPECT_NE(presenter()->amountField, firstAmount);
    EXPECT_FALSE(continueEnabled());
}

} // namespace express_pay_payment_method_presenter_tests

namespace express_pay_payment_method_presenter_tests {

// A refused wallet payment shows its error once the sheet has gone, and no
// confirmation follows.
TEST_F(ExpressPayFormTest, ARefusedWalletPaymentShowsItsErrorAfterTheSheetCloses) {
    openForWallet();
    auto sheet = continueToWalletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    payments->pendingFailure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "DECLINED"));
    // The sheet learns of the refusal at once, while the form keeps the error until the sheet has
    // closed. Only after close() and a run of the loop may the alert appear in the sheet's place.
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    EXPECT_FALSE(std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController()));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::AlertController>(screen->presentedViewController()))
        << "the refusal is told";
    EXPECT_FALSE(confirmation());
    EXPECT_FALSE(presenter()->errorEntity()) << "the error is cleared once shown";
    EXPECT_FALSE(presenter()->isApplePaymentSuccess());
    EXPECT_EQ(analyticsText().find("Express Pay Error"), std::string::npos) << "no error page for the wallet";
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    // Unlike a refused card, which leaves the user on the form to try again, a refused wallet
    // payment closes the form once its alert is answered.
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_NE(selectedStack()->topViewController(), screen) << "the form is left once the error is read";
}

// The history a payment of unknown outcome reloads.
class ExpressHistory : public rizirara::PastPaymentsInteractor {
public:
    void getPastPayments(PastPaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        ++loads;
        if (success) success({});
    }
    int loads = 0;
};

// A card payment that timed out, whose server failed, or that was accepted
// with an answer that cannot be read is no ordinary error: the payments and
// the history are reloaded first, Continue stays off, nothing is posted
// again, and the form closes with what is known.
TEST_F(ExpressPayFormTest, ACardPaymentWithoutAClearAnswerReloadsThePaymentsAndOffersNoRetry) {
    struct Case {
        const char* what;
        std::shared_ptr<veltro::ErrorEntity> error;
        std::string messageKey;
    };
    // The first two cases leave open whether the money was taken, and the third was accepted but
    // has no readable confirmation, hence the two different messages. In none of them may the form
    // offer a retry, since that could charge the card twice.
    const Case cases[] = {
        {"timed out", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_NETWORK_TIMEOUT),
         "Billing.MakePayment.OutcomeOpen"},
        {"server failed", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_SYSTEM, "P-503", "busy", 503),
         "Billing.MakePayment.OutcomeOpen"},
        {"accepted, answer unreadable", rizirara::PaymentOutcomeRule::acceptedUnreadable(200),
         "Billing.MakePayment.ReceivedNoConfirmation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(false);
        auto history = std::make_shared<ExpressHistory>();
        presenter()->setPastPaymentsInteractor(history);
        payFilledCard();
        ASSERT_EQ(payments->kinds.size(), 1u);
        // Read before the failure and compared as a difference, because payments is shared by the
        // three passes and its counter keeps growing. The history is made anew in each pass, so
        // its count can be compared with 1 directly.
        const int future = payments->futureRefreshes;
        payments->pendingFailure(c.error);
        loop->runUntilIdle();
        EXPECT_EQ(payments->futureRefreshes, future + 1) << "the payments to come are reloaded";
        EXPECT_EQ(history->loads, 1) << "the history is reloaded";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), getLocalizedString(c.messageKey));
        EXPECT_EQ(alertTitles(alert).size(), 1u) << "no retry";
        EXPECT_FALSE(continueEnabled());
        presenter()->continueButtonTapped();
        loop->runUntilIdle();
        EXPECT_EQ(payments->kinds.size(), 1u) << "nothing posted again";
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_NE(selectedStack()->topViewController(), screen) << "the form closes";
        EXPECT_FALSE(confirmation());
        // The records are emptied so that the next pass again expects exactly one post; otherwise
        // its first size check would see two.
        payments->kinds.clear();
        payments->bodies.clear();
    }
}

// A wallet payment that timed out takes no second authorisation and, once the
// sheet closes, says the outcome is unknown instead of showing an error.
TEST_F(ExpressPayFormTest, AWalletPaymentThatTimedOutIsNotTriedAgain) {
    openForWallet();
    auto history = std::make_shared<ExpressHistory>();
    presenter()->setPastPaymentsInteractor(history);
    auto sheet = continueToWalletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    payments->pendingFailure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_NETWORK_TIMEOUT));
    loop->runUntilIdle();
    // Checked while the sheet is still open: the reloads start when the failure arrives and do not
    // wait for the user to close the sheet. The alert, by contrast, is looked for after the close.
    EXPECT_EQ(payments->futureRefreshes, 1);
    EXPECT_EQ(history->loads, 1);
    // The result is ignored on purpose, since the sheet may refuse the call or pass it on. What
    // matters is that the number of posts stays at one.
    sheet->authorize(PKPaymentNetwork::visa);
    EXPECT_EQ(payments->kinds.size(), 1u) << "no second authorisation is posted";
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Billing.MakePayment.OutcomeOpen"));
    EXPECT_FALSE(continueEnabled());
    EXPECT_FALSE(confirmation());
}

} // namespace express_pay_payment_method_presenter_tests
