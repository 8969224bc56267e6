/*
 * Walks the trade-in form through its real controllers and presenter, with the UI driven in
 * process and the data served by the sandbox. The fixture registers the storyboards, signs owner1
 * in and shows a navigation stack. The test then prepares the shared ShoppingEntity, opens the
 * form from the pricing step, fills it in and continues to the plan wall. ShoppingEntity carries
 * the item, the pricing and the trade-in details between the steps, so it must be filled before
 * the form opens and cleared afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

namespace veltro::testing {
namespace trade_in_end_to_end_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

constexpr const char* kItem = "ITEM-TP13-128-MID";
// Contract id of the pricing to choose: the item's id with a suffix, matched exactly against the
// pricings in the item lookup.
constexpr const char* kTradeInPricing = "ITEM-TP13-128-MID-FIN36";
// Typed into the form and also given to LeftFilesCheck, so both uses have to share this one
// constant.
constexpr const char* kESN = "A1B2C3D4E5F6";

// owner1 adds a line with the Testphone 13 on its 36-month pricing over the
// Sandbox: the pricing step (a stand-in) opens the trade-in form, the plan
// wall after it is a stand-in that counts its openings.
class TradeInEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // Starts from an empty registry, so no scene left by another test can be opened here.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        platform::Storyboard::registerScene("SalesPlans", "SalesPlans", [this] {
            ++planWallOpened_;
            return makeSalesScreen("SalesPlansViewController", "SalesPlansPresenter").first;
        }, true);
        Outcome<std::shared_ptr<rizirara::UserEntity>> signedIn;
        rizirara::AuthenticationInteractorImpl().login("owner1", "test-owner1-pass", signedIn.receive(), signedIn.fail(),
                                                       nullptr);
        waitFor(signedIn);
        ASSERT_TRUE(signedIn.value) << signedIn.code();
        window_ = std::make_shared<platform::Window>();
        // The stack needs a root, so it gets an empty controller, and the pricing screen is pushed
        // on top of that.
        stack_ = platform::NavigationController::make(std::make_shared<platform::ViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        // The shopping session is shared by the whole process and would otherwise carry this
        // test's item and pricing into the next one.
        ShoppingEntity::shared()->clear();
        // The SalesPlans factory captures this fixture by pointer, so it has to be dropped before
        // the fixture is destroyed.
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // Chooses one row by its title and returns once the field shows it. All fields use the one
    // shared picker, so a pick must finish before the next begins; the two waits, for the picker
    // to show and for the text to arrive, keep them apart. It returns void because the ASSERT
    // macros require that.
    void pick(const std::shared_ptr<ValidatingField>& field, const std::string& title) {
        ASSERT_TRUE(field);
        UIDriver::tap(field);
        auto picker = PickerController::sharedInstance();
        waitFor([&] { return picker->isShowing(); });
        ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), title).ok()) << UIDriver::lastResult().reason();
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        waitFor([&] { return field->text() == title; });
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
    int planWallOpened_ = 0;
};

// The form, filled as a person fills it, puts the offer's pricing and the
// device into the session and asks for the plan wall once; no file the run
// leaves holds the serial number.
TEST_F(TradeInEndToEnd, AnAcceptedTradeInLeavesTheSerialNumberInNoFile) {
    // Registered before the number is typed, so the check knows the value before the form can pass
    // it on.
    LeftFilesCheck::addSecret(kESN);
    // The session is started first; the item and the pricing are then written into its shared
    // entity.
    ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
    ShoppingEntity::shared()->itemId = kItem;
    Outcome<std::shared_ptr<rizirara::SalesItemEntity>> item;
    rizirara::NewDeviceInteractorImpl().getLookupItem(kItem, "", true, item.receive(), item.fail(), nullptr);
    waitFor(item);
    ASSERT_TRUE(item.value && *item.value) << item.code();
    // Takes the pricing from the server's answer, not from a hand-built object. If no contract id
    // matches, nothing is assigned and the ASSERT below stops the test before the form is opened.
    for (const auto& pricing : (*item.value)->deviceDetails.product.item.contractPricings) {
        if (pricing.contractInfo.contractID == kTradeInPricing) ShoppingEntity::shared()->contractPricing = pricing;
    }
    ASSERT_TRUE(ShoppingEntity::shared()->contractPricing);

    auto [pricingScreen, pricingPresenter] = makeSalesScreen("PricingOptionsViewController", "PricingOptionsPresenter");
    stack_->pushViewController(pricingScreen, false);
    // Goes through the application's own navigation for this step, so the choice of the trade-in
    // form as the next screen is tested too.
    pricingPresenter->next(SalesFlowNavigation::devicePricingOptions);
    std::shared_ptr<AALTradeInViewController> form;
    // The cast gives null while another screen is on top, and the button may not be there yet when
    // the form first appears. The wait ends when both are present and leaves the controller in
    // form.
    waitFor([&] {
        form = std::dynamic_pointer_cast<AALTradeInViewController>(stack_->topViewController());
        return form && form->presenter()->continueButton();
    });
    auto presenter = form->presenter();
    pick(presenter->carrier(), "Carrier One");
    pick(presenter->make(), "Testphone Co");
    pick(presenter->model(), "Testphone 10");
    ASSERT_TRUE(UIDriver::replaceText(presenter->ESN(), kESN).ok()) << UIDriver::lastResult().reason();
    UIDriver::endEditing(presenter->ESN());
    // Lets the work queued by the end of editing finish before the button's state is read.
    loop_->runUntilIdle();
    ASSERT_TRUE(presenter->continueButton()->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(presenter->continueButton()).ok()) << UIDriver::lastResult().reason();
    // Waiting for more than zero ends at the first opening; the exact comparison that follows then
    // rejects a second one.
    waitFor([&] { return planWallOpened_ > 0; });
    EXPECT_EQ(planWallOpened_, 1);
    ASSERT_TRUE(ShoppingEntity::shared()->aalTradeInInfo);
    EXPECT_EQ(ShoppingEntity::shared()->aalTradeInInfo->deviceESN, kESN);
    // The same pricing was stored before the form opened, so this shows that accepting the
    // trade-in did not lose or swap it.
    EXPECT_EQ(ShoppingEntity::shared()->contractPricing->contractInfo.contractID, kTradeInPricing);
}

} // namespace trade_in_end_to_end_tests
} // namespace veltro::testing
