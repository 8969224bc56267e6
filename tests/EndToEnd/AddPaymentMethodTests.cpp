/*
 * Adds a scanned card through the add-method screen, as a payment in progress would, and follows
 * it into the Sandbox's wallet. The fixture prepares the camera permission and the scanner's card
 * before the screen exists, then pushes the screen over an empty root with a delegate that records
 * the ids handed back. The test fills the form, saves, matches the recorded id against a freshly
 * loaded wallet and searches the files for the number and code.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace add_payment_method_end_to_end_tests {

using platform::UIDriver;

// Fifteen digits ending in 0005. The test looks for that ending in the wallet, and for 78282246,
// the second to ninth digits, in what the field displays.
constexpr const char* kScannedAmex = "378282246310005";

// Keeps each id in order, so a test can tell one hand-back from none or several.
class SavedIds : public AddPaymentDelegate {
public:
    void payment(const std::string& id) override { ids.push_back(id); }
    std::vector<std::string> ids;
};

// The add-method screen pushed by a payment in progress over the Sandbox,
// with the camera allowed and the scanner panel reading a fixture Amex.
class AddPaymentMethodEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign has been seen already: nothing covers the form.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        // The reset comes before the status, so that it cannot undo it. With the status
        // undetermined, opening the form has to raise the camera prompt that the test counts.
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::notDetermined);
        platform::CardScannerView::setFixtureCard(platform::CardScanResult{kScannedAmex, std::string("7/2031")});
        window_ = std::make_shared<platform::Window>();
        // The empty root gives the screen something to return to, so leaving it shows as a change
        // of the top screen.
        stack_ = platform::NavigationController::make(std::make_shared<platform::ViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        adding_ = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
            Utils::getStoryboardInitialViewController("AddPaymentMethod"));
        ASSERT_TRUE(adding_);
        // The flag and the delegate are set before the push, so the screen already has them when
        // it loads.
        adding_->addCardFromMakePayment = true;
        saved_ = std::make_shared<SavedIds>();
        adding_->presenter()->setDelegate(saved_);
        stack_->pushViewController(adding_, false);
        // The save button is null until the form is built, so this wait keeps a test from reaching
        // for its fields too early.
        waitFor([&] { return adding_->presenter()->saveButton != nullptr; });
    }
    void TearDown() override {
        // The fixture card and the camera state are static and would otherwise carry over into
        // later tests.
        platform::CardScannerView::setFixtureCard(std::nullopt);
        platform::CaptureDevice::reset();
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // Replaces the field's content, so a second call for the code gives 7391 and not 1237391.
    // Running the loop lets the form react before the test reads the save button. A failed
    // assertion here ends only this helper, not the test calling it.
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
    std::shared_ptr<AddPaymentMethodViewController> adding_;
    std::shared_ptr<SavedIds> saved_;
};

// The camera prompt is granted, the card is scanned, the Amex code needs four
// digits, and the saved card is in the wallet; no file holds the number or code.
TEST_F(AddPaymentMethodEndToEnd, ACardAddedByScanIsStoredInTheWalletWithoutLeavingItsNumberBehind) {
    auto presenter = adding_->presenter();
    // The prompt has already come up by the end of SetUp, before the scanner row is opened.
    EXPECT_EQ(platform::CaptureDevice::promptCount(), 1);
    presenter->expandableView->toggle();
    loop_->runUntilIdle();
    auto scanner = presenter->viewManager()->cardScannerView();
    ASSERT_TRUE(scanner->superview()) << "the scanner shows once the row opens";
    ASSERT_TRUE(scanner->scan());
    loop_->runUntilIdle();
    // The field's text keeps the whole number, while its display text is masked. The expiry is
    // rewritten from the scanner's 7/2031 to 07/31.
    EXPECT_EQ(presenter->cardNumberField->text(), kScannedAmex);
    EXPECT_EQ(presenter->expirationDateField->text(), "07/31");
    EXPECT_EQ(presenter->cardNumberField->displayText().find("78282246"), std::string::npos)
        << "only the last four digits show";

    type(presenter->nameField, "Ana Gomez");
    type(presenter->zipcodeField, "98101");
    type(presenter->cvvField, "123");
    auto question = presenter->viewManager()->creditCardOwnershipView();
    // Answered before the button is checked, so the three-digit code is the one entry left to hold
    // it back. Changing only the code then enables it.
    ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), 0).ok());
    loop_->runUntilIdle();
    EXPECT_FALSE(presenter->saveButton->isEnabled()) << "an Amex needs a four-digit code";
    type(presenter->cvvField, "7391");
    ASSERT_TRUE(presenter->saveButton->isEnabled());

    ASSERT_TRUE(UIDriver::tapButton(presenter->saveButton).ok()) << UIDriver::lastResult().reason();
    // The saved notice shows for two seconds on the screen's clock before the screen hands the id back.
    for (int turn = 0; turn < 80 && !step([&] { return !saved_->ids.empty(); }, 0.5); ++turn) {
    }
    // The loop above also ends after 80 turns without an id, so this tells a hand-back from a
    // timeout, and fails on a second hand-back too.
    ASSERT_EQ(saved_->ids.size(), 1u);
    waitFor([&] { return stack_->topViewController() != adding_; });

    Outcome<std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>> methods;
    // The wallet is loaded anew through the interactor, so the check does not rest on what the
    // screen holds.
    rizirara::PaymentMethodInteractorImpl().getPaymentMethods(methods.receive(), methods.fail(), nullptr);
    waitFor(methods);
    ASSERT_TRUE(methods.value);
    bool found = false;
    for (const auto& method : *methods.value) {
        // The wallet may hold other methods, so the new one is picked out by the id the delegate
        // received.
        if (method->id == saved_->ids.front()) {
            found = true;
            ASSERT_TRUE(method->number);
            // Takes the last four characters, so a full or a masked number passes as long as it
            // ends in 0005.
            EXPECT_EQ(method->number->substr(method->number->size() - 4), "0005");
        }
    }
    // Without this, a wallet lacking the id would skip the checks in the loop and still pass.
    EXPECT_TRUE(found);
    // Searched last, so files written while saving and while reloading the wallet are covered.
    expectNoFileHolds(kScannedAmex);
    expectNoFileHoldsCode("7391");
}

} // namespace add_payment_method_end_to_end_tests
} // namespace veltro::testing
