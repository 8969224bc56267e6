#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewManager.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/AddCardScreenTest.hpp"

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
    ASSERT_TRUE(UIDriver::tap(owner->expandableView->expandControl()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(owner->expandableView->isExpanded());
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

// Which load failure shows when the form cannot be built; a failed status or
// payment load alone still builds it.
TEST_F(AddCardScreen, TheFirstRequiredLoadFailureIsShown) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> failing;
        bool built;
    };
    const std::string orders = "/api/digital/inappupgrade/orders/{cartId}";
    const std::vector<Case> cases{
        {"the status alone", {{"GET", orders + "/status"}}, true},
        {"the options", {{"GET", orders + "/payment/options"}}, false},
        {"the options and the payment", {{"GET", orders + "/payment/options"}, {"GET", kPaymentPath}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        server->clearFaults();
        for (const auto& [method, path] : c.failing) failNext(method, path);
        auto owner = open();
        ASSERT_TRUE(owner);
        EXPECT_EQ(static_cast<bool>(owner->continueButton), c.built);
        EXPECT_EQ(static_cast<bool>(shownAlert()), !c.built);
        if (auto alert = shownAlert()) {
            UIDriver::tapAlertAction(alert, "OK");
            loop->runUntilIdle();
        }
        EXPECT_EQ(topScreen(), screen) << "a load error leaves the screen open";
        screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace sales_add_credit_card_screen_tests
