/*
 * Pays for the phone in the Sandbox cart through two real screens, one for a new card and one for
 * a stored card, and reads the result back from the service. SetUp() fills the cart and puts an
 * opener at the bottom of a navigation stack; a test pushes its screen, works its fields through
 * the presenter and waits until the opener is on top again. The address form is a small class that
 * the scene registry builds when the screen asks for it. The registry, the capture permission and
 * the shopping session are shared by the process, so the order of the steps in SetUp() and
 * TearDown() matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddressInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"
#include "tests/EndToEnd/SalesCartEndToEnd.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace checkout_payment_screens_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

constexpr const char* kVisa = "4111111111111111";

// The order summary as the payment screens' opener.
class Opener : public AppBaseViewController, public SalesAddPaymentDelegate {
public:
    // Counted and not just flagged, so a test can wait for exactly one report.
    void addedPayment() override { ++added; }
    int added = 0;
};

// The edit-address form opened by name: it saves one address at once.
class AddressForm : public AppBaseViewController, public SalesAddressInputs {
public:
    // The address to change is ignored: save() delivers the same fixed one whatever the screen
    // passes in.
    void setAddressToChange(std::shared_ptr<rizirara::AddressEntity>) override {}
    void setAddressDelegate(const std::shared_ptr<SalesAddressDelegate>& delegate) override { delegate_ = delegate; }
    void save() {
        // The delegate is held weakly, so the form doesn't keep its opener alive. If that is gone,
        // nothing is saved.
        if (auto hearing = delegate_.lock()) {
            hearing->savedAddress(std::make_shared<rizirara::AddressEntity>("400 Lake Shore Dr", std::nullopt,
                                                                            std::nullopt, "60611", "Chicago", "IL"));
        }
    }

private:
    std::weak_ptr<SalesAddressDelegate> delegate_;
};

// The default line's upgrade in the Sandbox cart, the opener in a window.
class CheckoutPaymentScreens : public SalesCartEndToEnd {
protected:
    void SetUp() override {
        SalesCartEndToEnd::SetUp();
        // Cleared first, so scenes left by another test don't mix with these. The address scene is
        // registered last, after the app's own scenes.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The campaign was seen at an earlier start: it does not cover the screens.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        // Set before a screen opens, so the card screen finds the permission decided; TearDown()
        // resets it.
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        // Runs when the scene is opened, not here, so addressForm stays null until then and a test
        // can wait for it. The lambda holds the fixture's own pointer and must be unregistered
        // before the fixture goes.
        platform::Storyboard::registerScene("SalesAddress", "SalesAddress", [this] {
            addressForm = std::make_shared<AddressForm>();
            return addressForm;
        }, true);
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-TP13-128-MID";
        session->contractPricing = rizirara::testing::contractPricing("ITEM-TP13-128-MID-FIN24", false);
        session->ptn = "5550100";
        Outcome<std::shared_ptr<rizirara::SalesPlansEntity>> plans;
        rizirara::SalesPlansInteractorImpl().getPlans(plans.receive(), plans.fail(), nullptr);
        waitFor(plans);
        // A fatal failure in SetUp() makes the framework skip the test's body, so no test runs on
        // a cart without a plan.
        ASSERT_TRUE(plans.value && *plans.value) << plans.code();
        session->planID = (*plans.value)->plans.at(0).planDetails.linesDetail.at(0).planSOCSKU;
        // The payment screens work on the cart's order, so the phone has to be in it before one of
        // them opens.
        ASSERT_NO_FATAL_FAILURE(putIntoCart());
        opener = std::make_shared<Opener>();
        window = std::make_shared<platform::Window>();
        // The opener is the root of the stack, so a closed screen uncovers it again; the tests
        // compare the top controller with it.
        stack = platform::NavigationController::make(opener);
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        platform::CaptureDevice::reset();
        // Drops the scene that points at this fixture while the fixture still exists. The base
        // class is torn down last.
        platform::Storyboard::unregisterAll();
        SalesCartEndToEnd::TearDown();
    }
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        // Ends the editing as leaving the field does, so the field's end-of-editing handling runs
        // before the next field is filled.
        UIDriver::endEditing(field);
    }
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> orderPayment() {
        Outcome<std::shared_ptr<rizirara::CartSummaryPaymentEntity>> stored;
        rizirara::SalesPaymentInteractorImpl().getCartPaymentEntity(stored.receive(), stored.fail(), nullptr);
        waitFor(stored);
        // Read from the service and not from the screen, so it shows what was really stored. A
        // failed read gives null, which the tests assert against.
        return stored.value ? *stored.value : nullptr;
    }

    std::shared_ptr<Opener> opener;
    std::shared_ptr<AddressForm> addressForm;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::NavigationController> stack;
};

// A Visa typed and its expiry picked, the address saved: the order's payment
// becomes the new card, the summary is told and shown again; no file the run
// leaves holds the number.
TEST_F(CheckoutPaymentScreens, ANewCardBecomesTheOrdersPayment) {
    // Registered before the number is typed, so the check covers the run even if the test stops
    // halfway.
    LeftFilesCheck::addSecret(kVisa);
    auto screen = std::dynamic_pointer_cast<SalesAddCreditCardViewController>(
        Utils::getStoryboardInitialViewController("SalesAddCreditCard"));
    // The cast gives null when the storyboard yields another type of screen, so this covers both a
    // missing and a wrong one.
    ASSERT_TRUE(screen);
    // Set before the push, so the screen knows whom to tell from the moment it appears.
    screen->setAddPaymentDelegate(std::shared_ptr<SalesAddPaymentDelegate>(opener));
    stack->pushViewController(screen, false);
    auto owner = screen->presenter();
    // The presenter exists before its controls do. Its fields are used only once the button is
    // there.
    waitFor([&] { return static_cast<bool>(owner->continueButton); });
    type(owner->nameField, "Pat Quill");
    type(owner->cardNumberField, kVisa);
    UIDriver::tap(owner->expirationDateField);
    auto picker = PickerController::sharedInstance();
    waitFor([&] { return picker->isShowing(); });
    // The last argument is the wheel: 0 holds the months, 1 the years.
    ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "2030", 1).ok());
    ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "December", 0).ok());
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
    // December and 2030 must arrive in the field as "12/30"; the wait covers the time the picker
    // takes to hand them over.
    waitFor([&] { return owner->expirationDateField->text() == "12/30"; });
    type(owner->zipCodeField, "60611");
    type(owner->cvvField, "123");
    ASSERT_TRUE(UIDriver::tapButton(owner->addressView->editButton()).ok());
    // The tap opens the address scene, whose builder sets addressForm.
    waitFor([&] { return static_cast<bool>(addressForm); });
    addressForm->save();
    // The address form doesn't close itself after saving, so the test takes it off the stack to
    // get back to the card screen.
    stack->popViewController(false);
    ASSERT_TRUE(owner->continueButton->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(owner->continueButton).ok());
    // The report to the opener and the closing of the screen are awaited separately; both must
    // happen, and their order isn't checked.
    waitFor([&] { return opener->added == 1; });
    waitFor([&] { return stack->topViewController() == opener; });

    auto payment = orderPayment();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->paymentType, rizirara::CartSummaryPaymentEntity::CartPaymentType::NEW_CARD);
    // The address from the form has to arrive with the payment, so the pointer is checked before
    // its street is compared.
    ASSERT_TRUE(payment->paymentAddress);
    EXPECT_EQ(payment->paymentAddress->address1, "400 Lake Shore Dr");
}

// The stored Amex with its four-digit code becomes the order's payment; the
// confirmation shows and the screen closes.
TEST_F(CheckoutPaymentScreens, TheStoredAmexBecomesTheOrdersPayment) {
    auto screen = std::dynamic_pointer_cast<UpdateCartPaymentViewController>(
        Utils::getStoryboardInitialViewController("UpdateCartPayment"));
    ASSERT_TRUE(screen);
    // The screen works on one stored card, named here before the push that shows it.
    screen->setSelectedWalletId("W-AMEX-0005");
    stack->pushViewController(screen, false);
    auto owner = screen->presenter();
    waitFor([&] { return static_cast<bool>(owner->saveButton); });
    // Four digits, where the Visa above takes three; the save button has to accept that length for
    // this card.
    type(owner->cvvField, "4821");
    ASSERT_TRUE(owner->saveButton->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(owner->saveButton).ok());
    // The confirmation stays two seconds of the clock's time before the screen closes.
    const auto closed = [&] { return stack->topViewController() == opener; };
    // Steps until the screen has closed, at most 80 times. The loop itself reports nothing when it
    // runs out; the assertion after it decides.
    for (int i = 0; i < 80 && !step(closed); ++i) {
    }
    ASSERT_TRUE(closed());

    auto payment = orderPayment();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->paymentType, rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD);
    // A stored card is written without a billing address, unlike the new card, which brings its
    // own.
    EXPECT_FALSE(payment->paymentAddress);
}

} // namespace checkout_payment_screens_tests
} // namespace veltro::testing
