#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewManager.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/AddCardScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sales_add_credit_card_screen_tests {

using platform::UIDriver;
using veltro::SalesAddCreditCardPresenter;
using veltro::SalesAddCreditCardViewController;

constexpr const char* kVisa = "4111111111111111";
constexpr const char* kAmex = "378282246310005";

class AddCardScreen : public veltro::testing::PaymentScreenSandboxTest {
protected:
    std::shared_ptr<SalesAddCreditCardPresenter> open() {
        screen = std::dynamic_pointer_cast<SalesAddCreditCardViewController>(openNamed("SalesAddCreditCard"));
        EXPECT_TRUE(screen) << "the add-card screen is registered by its name";
        return screen ? screen->presenter() : nullptr;
    }
    // The order's payment options: a new Visa card only, its address under `rule`.
    void answerNewCardOnly(const char* rule, const nlohmann::json& defaultAddress = nullptr,
                           const nlohmann::json& brands = nlohmann::json::array({"VISA"})) {
        nlohmann::json newCard = {{"newPaymentAddressType", rule}, {"creditCards", brands}};
        if (!defaultAddress.is_null()) newCard["defaultNewPaymentAddress"] = defaultAddress;
        answerNextGet("/api/digital/inappupgrade/orders/{cartId}/payment/options",
                      {{"accountCreditCards", nlohmann::json::array()},
                       {"newCreditCard", newCard},
                       {"isBillToAccountAllowed", false},
                       {"type", {"NEW_CARD"}}});
    }
    // The order's status: the contact complete, the payment incomplete and the
    // billing address listed as `listedAs` ("complete", "incomplete" or "errors").
    void answerStatusWithTheAddress(const char* listedAs) {
        nlohmann::json status = {{"complete", {"CONTACT_INFO"}},
                                 {"incomplete", {"PAYMENT_INFO"}},
                                 {"errors", nlohmann::json::array()},
                                 {"status", "INCOMPLETE"}};
        status[listedAs].push_back("BILLING_ADDRESS_INFO");
        answerNextGet("/api/digital/inappupgrade/orders/{cartId}/status", status);
    }
    // Everything but the billing address, as a person types and picks it.
    void fillCard(const std::shared_ptr<SalesAddCreditCardPresenter>& owner, const std::string& number = kVisa,
                  const std::string& code = "123") {
        type(owner->nameField, "Pat Quill");
        type(owner->cardNumberField, number);
        pickExpiry(owner->expirationDateField, "December", "2030");
        type(owner->zipCodeField, "60611");
        type(owner->cvvField, code);
    }
    void saveAddress(const std::shared_ptr<SalesAddCreditCardPresenter>& owner) {
        ASSERT_TRUE(owner->addressView);
        tap(owner->addressView->editButton());
        ASSERT_TRUE(addressForm) << "the address row opens the edit-address form by its name";
        EXPECT_EQ(topScreen(), addressForm);
        addressForm->save(billingAddress());
        addressForm->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
    bool continueEnabled(const std::shared_ptr<SalesAddCreditCardPresenter>& owner) {
        return owner->continueButton && owner->continueButton->isEnabled();
    }

    std::shared_ptr<SalesAddCreditCardViewController> screen;
};

// The road: a Visa typed with its expiry picked, the billing address the
// order requires saved; Continue (tapped twice) exchanges the number once and
// posts one NEW_CARD payment with the token, the picked "12/30" and the
// address; the order summary hears it once and is shown again.
TEST_F(AddCardScreen, ANewCardIsPostedOnceWithItsTokenExpiryAndAddress) {
    auto owner = open();
    ASSERT_TRUE(owner);
    EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Add a card"));
    ASSERT_TRUE(owner->continueButton);
    EXPECT_FALSE(owner->continueButton->isEnabled());

    fillCard(owner);
    EXPECT_EQ(owner->expirationDateField->text(), "12/30");
    EXPECT_FALSE(continueEnabled(owner)) << "the order requires a billing address of the user's";
    saveAddress(owner);
    EXPECT_EQ(addressForm->start->address1, "12 Main St") << "the form starts from the options' default address";
    EXPECT_EQ(owner->addressView->subTitleLabel()->text(), "400 Lake Shore Dr\nChicago, IL 60611");
    ASSERT_TRUE(continueEnabled(owner));

    UIDriver::tapButton(owner->continueButton);
    UIDriver::tapButton(owner->continueButton);
    loop->runUntilIdle();

    EXPECT_EQ(asked("POST", "/tokens").size(), 1u) << "one exchange of the number";
    const auto posts = paymentPosts();
    ASSERT_EQ(posts.size(), 1u);
    const auto body = bodyOf(posts[0]);
    EXPECT_EQ(body.value("paymentType", ""), "NEW_CARD");
    ASSERT_TRUE(body.contains("orderCreditCardInfo"));
    const auto& card = body["orderCreditCardInfo"];
    EXPECT_EQ(card.value("expirationDate", ""), "12/30");
    EXPECT_FALSE(card.value("cardEphemeralToken", "").empty());
    EXPECT_EQ(posts[0].body->find(kVisa), std::string::npos) << "the number never goes out";
    ASSERT_TRUE(body.contains("paymentAddress"));
    EXPECT_EQ(body["paymentAddress"].value("address1", ""), "400 Lake Shore Dr");
    EXPECT_EQ(body["paymentAddress"].value("zip", ""), "60611");

    EXPECT_EQ(opener->added, 1);
    EXPECT_EQ(topScreen(), opener) << "the screen closed";
    EXPECT_FALSE(shownAlert());
    EXPECT_FALSE(owner->orderCardInfo()) << "the card's number and code are dropped once the post answered";
}

// The edit-address form starts from the address last saved in it for this
// card, else from the order's default address for a new card, else empty.
TEST_F(AddCardScreen, TheAddressFormStartsFromTheSavedAddressElseTheOrdersDefault) {
    const nlohmann::json orderDefault = {{"address1", "12 Main St"}, {"city", "New York"}, {"state", "NY"}, {"zip", "10001"}};
    for (const bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault ? "with a default address" : "without a default address");
        forgetCachedAnswers();
        answerNewCardOnly("OPTIONAL", withDefault ? orderDefault : nlohmann::json());
        answerNextGet(kPaymentPath, nlohmann::json::object());
        auto owner = open();
        ASSERT_TRUE(owner);
        ASSERT_TRUE(owner->addressView);

        addressForm.reset();
        tap(owner->addressView->editButton());
        ASSERT_TRUE(addressForm);
        if (withDefault) {
            ASSERT_TRUE(addressForm->start);
            EXPECT_EQ(addressForm->start->address1, "12 Main St");
        } else {
            EXPECT_FALSE(addressForm->start) << "nothing to start from: the form opens empty";
        }
        addressForm->save(billingAddress());
        addressForm->navigationController()->popViewController(false);
        loop->runUntilIdle();

        addressForm.reset();
        tap(owner->addressView->editButton());
        ASSERT_TRUE(addressForm);
        ASSERT_TRUE(addressForm->start);
        EXPECT_EQ(addressForm->start->address1, "400 Lake Shore Dr") << "the saved address, not the order's default";
        addressForm->navigationController()->popViewController(false);
        loop->runUntilIdle();
        if (topScreen() == screen) screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Continue follows the five fields and the address rule; the security code
// is judged against the brand of the number as it changes.
TEST_F(AddCardScreen, ContinueFollowsTheFieldsAndTheCodeFollowsTheBrand) {
    auto owner = open();
    ASSERT_TRUE(owner);
    saveAddress(owner);
    fillCard(owner);
    ASSERT_TRUE(continueEnabled(owner));

    struct Case {
        const char* what;
        std::shared_ptr<veltro::ValidatingField> SalesAddCreditCardPresenter::*field;
        std::string text;
        bool enabled;
    };
    const std::vector<Case> cases{
        {"no name", &SalesAddCreditCardPresenter::nameField, "", false},
        {"a name again", &SalesAddCreditCardPresenter::nameField, "Pat Quill", true},
        {"a ZIP of four digits", &SalesAddCreditCardPresenter::zipCodeField, "6061", false},
        {"a ZIP of five", &SalesAddCreditCardPresenter::zipCodeField, "60611", true},
        {"an Amex number wants four digits", &SalesAddCreditCardPresenter::cardNumberField, kAmex, false},
        {"a fourth digit", &SalesAddCreditCardPresenter::cvvField, "1234", true},
        {"a Visa number wants three", &SalesAddCreditCardPresenter::cardNumberField, kVisa, false},
        {"three digits", &SalesAddCreditCardPresenter::cvvField, "123", true},
        {"an incomplete number takes three or four", &SalesAddCreditCardPresenter::cardNumberField, "4111", false},
    };
    for (const auto& c : cases) {
        type((*owner).*c.field, c.text);
        EXPECT_EQ(continueEnabled(owner), c.enabled) << c.what;
    }
    // The number's change judged the code again: its row shows the mismatch.
    type(owner->cardNumberField, kAmex);
    type(owner->cvvField, "123");
    auto codeRow = owner->cvvField->parentView();
    ASSERT_TRUE(codeRow && codeRow->errorLabelHolder());
    EXPECT_FALSE(codeRow->errorLabelHolder()->isHidden()) << "the code's row shows its error";
    EXPECT_FALSE(continueEnabled(owner));
    EXPECT_TRUE(paymentPosts().empty());
}

// The security code is judged when its editing ends, with the card number as
// it stands: with no number yet a code of three or four digits passes and a
// shorter one shows its error at once.
TEST_F(AddCardScreen, TheCodeIsJudgedAsItsEditingEndsAlsoWithoutANumber) {
    auto owner = open();
    ASSERT_TRUE(owner);
    struct Case {
        const char* code;
        bool shown;
    };
    const Case cases[] = {{"12", true}, {"123", false}, {"1", true}, {"1234", false}};
    for (const auto& c : cases) {
        type(owner->cvvField, c.code);
        auto codeRow = owner->cvvField->parentView();
        ASSERT_TRUE(codeRow && codeRow->errorLabelHolder()) << c.code;
        EXPECT_EQ(!codeRow->errorLabelHolder()->isHidden(), c.shown) << c.code;
    }
}

// A scan fills the number and the expiry in the field's own form ("3/2031"
// becomes "03/31") and Continue is judged again; a passed expiry is left out.
TEST_F(AddCardScreen, AScanFillsTheNumberAndTheExpiry) {
    auto owner = open();
    ASSERT_TRUE(owner);
    saveAddress(owner);
    type(owner->nameField, "Pat Quill");
    type(owner->zipCodeField, "60611");
    type(owner->cvvField, "123");
    ASSERT_TRUE(owner->expandableView);
    owner->cvvField->becomeFirstResponder();
    ASSERT_TRUE(owner->cvvField->isFirstResponder());
    ASSERT_TRUE(UIDriver::tap(owner->expandableView->expandControl()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(owner->expandableView->isExpanded());
    EXPECT_FALSE(owner->cvvField->isFirstResponder()) << "opening the scanner closes the keyboard";
    EXPECT_EQ(actionsNamed("Clicked - Skanvo Capture"), 1u) << "an opening of the scanner is reported";
    auto scanner = owner->viewManager()->cardScannerView();
    ASSERT_TRUE(scanner);
    EXPECT_TRUE(scanner->superview()) << "the scanner shows under the number";

    // A passed expiry is not written.
    ASSERT_TRUE(scanner->simulateScan({"4111111111111111", "1/2001"}));
    loop->runUntilIdle();
    EXPECT_EQ(owner->expirationDateField->text(), "");
    EXPECT_FALSE(continueEnabled(owner));
    ASSERT_TRUE(UIDriver::tap(owner->expandableView->expandControl()).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(scanner->simulateScan({"4111111111111111", "3/2031"}));
    loop->runUntilIdle();
    EXPECT_EQ(owner->cardNumberField->text(), kVisa);
    EXPECT_EQ(owner->expirationDateField->text(), "03/31");
    EXPECT_TRUE(continueEnabled(owner));
    EXPECT_FALSE(owner->expandableView->isExpanded()) << "the section closes after a scan";
    EXPECT_EQ(actionsNamed("Clicked - Skanvo Capture"), 2u) << "one report per opening, none per closing";

}

// Closing the scanner without a scan takes the camera view away and keeps the
// number typed; opened again it is the same scanner, and a scan that read no
// expiry fills the number but leaves the expiry the person picked.
TEST_F(AddCardScreen, ClosingWithoutAScanKeepsTheNumberAndAScanWithoutExpiryKeepsThePickedOne) {
    auto owner = open();
    ASSERT_TRUE(owner && owner->expandableView);
    type(owner->cardNumberField, "4111");
    pickExpiry(owner->expirationDateField, "December", "2030");
    const auto flip = [&] {
        ASSERT_TRUE(UIDriver::tap(owner->expandableView->expandControl()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    };
    flip();
    auto scanner = owner->viewManager()->cardScannerView();
    ASSERT_TRUE(scanner && scanner->superview());
    flip();
    EXPECT_FALSE(owner->expandableView->isExpanded());
    EXPECT_FALSE(scanner->superview()) << "closing takes the camera view away";
    EXPECT_EQ(owner->cardNumberField->text(), "4111");

    flip();
    EXPECT_EQ(owner->viewManager()->cardScannerView(), scanner);
    EXPECT_TRUE(scanner->superview());
    ASSERT_TRUE(scanner->simulateScan({kVisa, std::nullopt}));
    loop->runUntilIdle();
    EXPECT_EQ(owner->cardNumberField->text(), kVisa);
    EXPECT_EQ(owner->expirationDateField->text(), "12/30") << "no expiry read: the picked one stays";
    EXPECT_FALSE(owner->expandableView->isExpanded());
}

// Camera access refused: the section shows why instead of the scanner.
TEST_F(AddCardScreen, WithoutCameraAccessTheSectionSaysWhy) {
    platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::notDetermined);
    platform::CaptureDevice::setPromptAnswer(false);
    auto owner = open();
    ASSERT_TRUE(owner);
    loop->advance(1.0);
    loop->runUntilIdle();
    EXPECT_EQ(platform::CaptureDevice::promptCount(), 1);
    auto denied = owner->viewManager()->cameraAccessDeniedView();
    ASSERT_TRUE(denied);
    EXPECT_TRUE(denied->contentView()->superview());
    ASSERT_TRUE(UIDriver::tap(owner->expandableView->expandControl()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(owner->viewManager()->cardScannerView()->superview());
    EXPECT_TRUE(UIDriver::scrollToText(window, "Allow camera access in Settings to scan your card."));
}

// The order's payment did not load: Continue says so and posts nothing.
TEST_F(AddCardScreen, AFailedPaymentLoadIsShownAtContinue) {
    failNext("GET", kPaymentPath);
    auto owner = open();
    ASSERT_TRUE(owner);
    EXPECT_FALSE(shownAlert()) << "the form is built without the order's payment";
    saveAddress(owner);
    fillCard(owner);
    tap(owner->continueButton);
    EXPECT_TRUE(shownAlert());
    EXPECT_TRUE(paymentPosts().empty());
    EXPECT_EQ(opener->added, 0);
}

// A refused post shows its error and keeps the form; the cached payment is
// not changed; a second Continue posts again.
TEST_F(AddCardScreen, ARefusedPostKeepsTheFormAndTheLoadedPayment) {
    auto owner = open();
    ASSERT_TRUE(owner);
    saveAddress(owner);
    fillCard(owner);
    failNext("POST", kPaymentPath);
    tap(owner->continueButton);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(owner->postCartsPaymentError());
    EXPECT_EQ(opener->added, 0);
    EXPECT_EQ(topScreen(), screen);
    ASSERT_TRUE(owner->paymentInfo());
    EXPECT_FALSE(owner->paymentInfo()->orderCreditCardInfo) << "the loaded payment is only read";
    EXPECT_FALSE(owner->orderCardInfo());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(continueEnabled(owner)) << "Continue is free again once the post answered";
    tap(owner->continueButton);
    EXPECT_EQ(paymentPosts().size(), 2u);
    EXPECT_EQ(opener->added, 1);
}

// Return goes on down the card's fields: the number's Return opens the
// expiry's chooser, whose choice hands on to the ZIP code; Return in the
// security code, the last field, goes nowhere.
TEST_F(AddCardScreen, ReturnGoesDownTheCardsFields) {
    auto owner = open();
    ASSERT_TRUE(owner);
    const struct {
        std::shared_ptr<veltro::ValidatingField> from;
        std::shared_ptr<veltro::ValidatingField> to;
    } moves[] = {
        {owner->nameField, owner->cardNumberField},
        {owner->zipCodeField, owner->cvvField},
        {owner->cvvField, nullptr},
    };
    for (const auto& move : moves) {
        ASSERT_TRUE(UIDriver::tap(move.from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_TRUE(UIDriver::pressReturn(move.from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(move.from->isEditing());
        if (move.to) {
            EXPECT_TRUE(move.to->isEditing()) << "Return in " << move.from->placeholder();
        }
    }
    EXPECT_FALSE(owner->nameField->isEditing() || owner->cardNumberField->isEditing() ||
                 owner->zipCodeField->isEditing())
        << "Return in the security code goes nowhere";

    ASSERT_TRUE(UIDriver::tap(owner->cardNumberField).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::pressReturn(owner->cardNumberField).ok());
    loop->runUntilIdle();
    auto picker = veltro::PickerController::sharedInstance();
    ASSERT_TRUE(picker->isShowing()) << "the number's Return opens the expiry's chooser";
    ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "2030", 1).ok());
    ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "December", 0).ok());
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(owner->expirationDateField->text(), "12/30");
    EXPECT_TRUE(owner->zipCodeField->isEditing()) << "the expiry's choice hands on to the ZIP code";
}

// The billing address a post carries follows the order's rule: none where the
// order takes none, even with one saved; where it is optional, the one saved,
// else the one the order's payment has, else the order's default.
TEST_F(AddCardScreen, ThePostsAddressFollowsTheOrdersRule) {
    const nlohmann::json orderDefault = {{"address1", "12 Main St"}, {"city", "New York"}, {"state", "NY"}, {"zip", "10001"}};
    const nlohmann::json onThePayment = {{"address1", "7 Elm St"}, {"city", "Evanston"}, {"state", "IL"}, {"zip", "60201"}};
    struct Case {
        const char* what;
        const char* rule;
        bool saved;
        bool paymentHasAddress;
        std::optional<std::string> sent; // address1 of the address posted
    };
    const std::vector<Case> cases{
        {"none taken, one saved", "NOT_ALLOWED", true, true, std::nullopt},
        {"optional, one saved", "OPTIONAL", true, true, "400 Lake Shore Dr"},
        {"optional, the payment's", "OPTIONAL", false, true, "7 Elm St"},
        {"optional, the default", "OPTIONAL", false, false, "12 Main St"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        server->clearFaults();
        answerNewCardOnly(c.rule, orderDefault);
        answerNextGet(kPaymentPath, c.paymentHasAddress ? nlohmann::json{{"paymentAddress", onThePayment}}
                                                     : nlohmann::json::object());
        auto owner = open();
        ASSERT_TRUE(owner);
        // Where the order takes no address its row has no edit button: the
        // address arrives as the edit-address form hands one back.
        if (c.saved) owner->savedAddress(billingAddress());
        fillCard(owner);
        ASSERT_TRUE(continueEnabled(owner));
        const auto before = paymentPosts().size();
        tap(owner->continueButton);
        const auto posts = paymentPosts();
        ASSERT_EQ(posts.size(), before + 1);
        const auto body = bodyOf(posts.back());
        EXPECT_EQ(body.contains("paymentAddress") ? std::optional(body["paymentAddress"].value("address1", ""))
                                                  : std::nullopt,
                  c.sent);
        if (auto alert = shownAlert()) {
            UIDriver::tapAlertAction(alert, "OK");
            loop->runUntilIdle();
        }
        if (topScreen() == screen) screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The billing-address row follows the order's rule before any address is
// saved: a required one is marked missing with the content's text; an
// optional one shows the order's default (or nothing); one the order does not
// take shows the default greyed, with no edit button. The security code row
// is the masked field of the form, titled by its own text.
TEST_F(AddCardScreen, TheAddressRowFollowsTheOrdersRule) {
    const nlohmann::json orderDefault = {{"address1", "12 Main St"}, {"city", "New York"}, {"state", "NY"}, {"zip", "10001"}};
    struct Case {
        const char* rule;
        bool withDefault;
        bool markedMissing;
        std::string subtitle;
        bool editable;
    };
    const std::vector<Case> cases{
        {"MANDATORY", true, true, "", true},
        {"OPTIONAL", true, false, "12 Main St\nNew York, NY 10001", true},
        {"OPTIONAL", false, false, "", true},
        {"NOT_ALLOWED", true, false, "12 Main St\nNew York, NY 10001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + (c.withDefault ? " with a default" : " without a default"));
        forgetCachedAnswers();
        server->clearFaults();
        answerNewCardOnly(c.rule, c.withDefault ? orderDefault : nlohmann::json());
        answerNextGet(kPaymentPath, nlohmann::json::object());
        auto owner = open();
        ASSERT_TRUE(owner);
        ASSERT_TRUE(owner->addressView);
        ASSERT_TRUE(owner->aemEntity());
        const auto& view = *owner->addressView;
        const auto& texts = owner->aemEntity()->components.componentProperties;
        EXPECT_EQ(view.titleLabel()->text(), texts.cardAddressLabelText);
        EXPECT_EQ(!view.incompleteLabel()->isHidden(), c.markedMissing);
        EXPECT_EQ(!view.incompleteImage()->isHidden(), c.markedMissing);
        EXPECT_EQ(view.subTitleLabel()->isHidden(), c.markedMissing);
        if (c.markedMissing) {
            EXPECT_EQ(view.incompleteLabel()->text(), texts.incompleteLabelText);
        } else {
            EXPECT_EQ(view.subTitleLabel()->text(), c.subtitle);
        }
        EXPECT_EQ(!view.editButton()->isHidden(), c.editable);
        ASSERT_TRUE(owner->cvvField);
        EXPECT_EQ(owner->cvvField->tag(), 202);
        EXPECT_EQ(owner->cvvField->placeholder(), veltro::getLocalizedString("Cvv.Title"));
        EXPECT_TRUE(owner->cvvField->isSecureTextEntry());
        if (topScreen() == screen) screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The 90-day address note shows only where the order takes no new address
// and its billing address may still change (the status lists the section as
// complete or incomplete); listed only among the errors, or an order that
// takes an address, shows none.
TEST_F(AddCardScreen, TheAddressNoteShowsWhereTheOrderTakesNoAddressButMayChangeIt) {
    struct Case {
        const char* what;
        const char* rule;
        const char* listedAs;
        bool shown;
    };
    const std::vector<Case> cases{
        {"none taken, the address incomplete", "NOT_ALLOWED", "incomplete", true},
        {"none taken, the address complete", "NOT_ALLOWED", "complete", true},
        {"none taken, the address among the errors", "NOT_ALLOWED", "errors", false},
        {"optional, the address incomplete", "OPTIONAL", "incomplete", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        server->clearFaults();
        answerNewCardOnly(c.rule);
        answerStatusWithTheAddress(c.listedAs);
        auto owner = open();
        ASSERT_TRUE(owner);
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "We ship only to an address", platform::TextMatch::contains)),
                  c.shown);
        if (topScreen() == screen) screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The form top to bottom: a spacer, the title, the card's group, a spacer,
// the billing address, the address note where the order calls for it, and
// the accepted brands last; Continue is third in the bottom strip and starts
// off. Laid out again, the form keeps one of each, and the presenter holds
// the new Continue, off again.
TEST_F(AddCardScreen, TheFormHasItsRowsInOrderAndOneContinueThatStartsOff) {
    struct Case {
        const char* rule;
        std::size_t views;
    };
    for (const Case c : {Case{"OPTIONAL", 6u}, Case{"NOT_ALLOWED", 7u}}) {
        SCOPED_TRACE(c.rule);
        forgetCachedAnswers();
        answerNewCardOnly(c.rule);
        answerStatusWithTheAddress("complete");
        auto owner = open();
        ASSERT_TRUE(owner);
        auto stack = screen->stackView();
        auto bottom = screen->bottomStackView();
        ASSERT_TRUE(stack && bottom);
        std::shared_ptr<platform::Button> before;
        for (int build = 0; build < 2; ++build) {
            SCOPED_TRACE(build == 0 ? "first layout" : "laid out again");
            if (build == 1) owner->viewManager()->buildUI();
            const auto views = stack->arrangedSubviews();
            ASSERT_EQ(views.size(), c.views);
            const auto& brands = owner->viewManager()->acceptedBrands();
            ASSERT_TRUE(brands);
            EXPECT_EQ(views.back(), brands->contentView()) << "the accepted brands come last";
            if (c.views == 7u) {
                auto note = owner->viewManager()->disclaimer();
                ASSERT_TRUE(note);
                EXPECT_EQ(views[5], note->contentView()) << "the note follows the billing address";
            }
            ASSERT_TRUE(owner->continueButton);
            EXPECT_FALSE(owner->continueButton->isEnabled());
            EXPECT_NE(owner->continueButton, before) << "the presenter holds the Continue shown";
            before = owner->continueButton;
            auto row = owner->viewManager()->continueButton();
            ASSERT_TRUE(row);
            const auto strip = bottom->arrangedSubviews();
            ASSERT_GE(strip.size(), 3u);
            EXPECT_EQ(strip[2], row->contentView()) << "Continue is third in the strip";
            EXPECT_LE(strip.size(), 4u) << "a divider, one or two spacers and Continue";
        }
        if (topScreen() == screen) screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The accepted brands under the form are the order's: one icon for each brand
// its options list, in the row's own brand order, and a brand the application
// has no icon for as the unknown card; options without a brand leave the row
// its title alone.
TEST_F(AddCardScreen, TheAcceptedBrandsAreTheOrdersOwn) {
    struct Case {
        const char* what;
        nlohmann::json brands;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"Visa and a brand without an icon", nlohmann::json::array({"VISA", "JCB"}), {"Visa", "Unknown"}},
        {"every brand, listed out of order", nlohmann::json::array({"DINERS", "DISCOVER", "AMEX", "MASTERCARD", "VISA"}),
         {"Visa", "Mastercard", "Amex", "Discover", "Diners"}},
        {"no brand", nlohmann::json::array(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        answerNewCardOnly("OPTIONAL", nullptr, c.brands);
        auto owner = open();
        ASSERT_TRUE(owner);
        const auto& row = owner->viewManager()->acceptedBrands();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->acceptedBrandsTextLabel()->text(), veltro::getLocalizedString("AcceptedBrands.Title"));
        EXPECT_EQ(row->accessibilityTexts(), c.shown);
        EXPECT_EQ(row->imageStackView()->arrangedSubviews().size(), c.shown.size());
        if (topScreen() == screen) screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Which load failure shows when the form cannot be built: the order's
// payment before the texts, the texts before the options; a failed status or
// payment load alone still builds the form. Every failure but the options'
// is reported to analytics.
TEST_F(AddCardScreen, TheFirstRequiredLoadFailureIsShown) {
    const std::string orders = "/api/digital/inappupgrade/orders/{cartId}";
    const std::pair<std::string, std::string> status{orders + "/status", "The order's status is unavailable."};
    const std::pair<std::string, std::string> options{orders + "/payment/options", "Payment options are unavailable."};
    const std::pair<std::string, std::string> payment{kPaymentPath, "The order's payment is unavailable."};
    const std::pair<std::string, std::string> texts{"/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json",
                                                     "The page's texts are unavailable."};
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> failing;
        std::optional<std::string> shown; // the alert's message, none when the form is built
        std::size_t reported;
    };
    const std::vector<Case> cases{
        {"the status alone", {status}, std::nullopt, 1},
        {"the payment alone", {payment}, std::nullopt, 1},
        {"the options alone", {options}, options.second, 0},
        {"the texts alone", {texts}, texts.second, 1},
        {"the options and the payment", {options, payment}, payment.second, 1},
        {"the options and the texts", {options, texts}, texts.second, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        server->clearFaults();
        for (const auto& [path, message] : c.failing) failNextSaying("GET", path, message);
        analyticsBaseline = analytics->events.size();
        auto owner = open();
        ASSERT_TRUE(owner);
        EXPECT_EQ(static_cast<bool>(owner->continueButton), !c.shown);
        auto alert = shownAlert();
        EXPECT_EQ(alert ? alert->message() : std::nullopt, c.shown);
        EXPECT_EQ(errorPagesReported(), c.reported);
        if (alert) {
            UIDriver::tapAlertAction(alert, "OK");
            loop->runUntilIdle();
        }
        EXPECT_EQ(topScreen(), screen) << "a load error leaves the screen open";
        screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace sales_add_credit_card_screen_tests
