/*
 * Walks from two checkout screens into the personal information form and back, checking the
 * navigation stack at each end. The fixture signs in and fills the cart once, so both table rows
 * run against the same order. For each row the test stubs one order answer, opens the storyboard's
 * screen, taps its disclaimer, looks into the address form and pops it, then taps the form's own
 * button. Pushes, taps and pops are each followed by running the loop to idle, because the checks
 * read the stack only after pending work has finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace sales_personal_info_openers_tests {

using platform::UIDriver;

// The {cartId} part stays literal: a row appends its suffix, giving for instance
// "/api/digital/inappupgrade/orders/{cartId}/payment/options", and hands that pattern to
// answerNextGet.
constexpr const char* kOrder = "/api/digital/inappupgrade/orders/{cartId}";

// The checkout screens whose address disclaimer opens the personal
// information (the order takes no new address there, yet its billing
// address may still change), on the default line's upgrade in the Sandbox
// cart, the Sandbox's own screens all along.
class SalesPersonalInfoOpenersTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        signInUser("owner1");
        // A fatal failure here makes GoogleTest skip the test body, so no row runs without the
        // upgrade in the cart.
        ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    }
    // Returns null when the storyboard yields no screen, which the caller must assert. Otherwise
    // the screen is already pushed and its pending work done.
    std::shared_ptr<platform::ViewController> open(const std::string& storyboard) {
        auto screen = platform::Storyboard::named(storyboard)->instantiateInitialViewController();
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // Fetches the wording from the content instead of repeating it in the test. A failed load or
    // null content leaves the result empty.
    std::string disclaimerText() {
        std::string text;
        rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(
            [&text](auto content) {
                if (content) text = content->components.componentProperties.underNinetyDaysAddressDisclaimerText;
            },
            [](auto) {}, nullptr);
        // The callback writes to the local text by reference, so it has to run before this
        // function returns.
        loop->runUntilIdle();
        return text;
    }
    // The opener's disclaimer, as a person taps it.
    void tapDisclaimer(const std::shared_ptr<platform::ViewController>& opener) {
        const auto wanted = disclaimerText();
        // An empty string is found at position 0 of any text, so without this check the first
        // visible text view would be tapped.
        ASSERT_FALSE(wanted.empty());
        for (const auto& text : viewsOfKind<platform::TextView>(opener->view())) {
            // A substring match is enough, so the view may carry more text around the disclaimer.
            if (text->isHidden() || text->text().find(wanted) == std::string::npos) continue;
            ASSERT_TRUE(UIDriver::tap(text).ok()) << UIDriver::lastResult().reason();
            loop->runUntilIdle();
            return;
        }
        FAIL() << "no disclaimer shown " << joinedLog();
    }
    // Counts through the whole selected stack, not just its top, so a duplicate buried under other
    // screens shows up too.
    std::size_t screensOfKind(std::string_view kind) const {
        const auto& stack = selectedStack()->viewControllers();
        return static_cast<std::size_t>(std::count_if(stack.begin(), stack.end(), [kind](const auto& screen) {
            return screen && Sales::isKindOf(*screen, kind);
        }));
    }
};

// From the delivery step and from the add-card screen, the disclaimer opens
// the personal information told where it came from: its address form
// carries the address-change legal text, its button saves, and Continue
// returns to the screen that opened it, which stays the only one of its kind.
TEST_F(SalesPersonalInfoOpenersTest, TheDisclaimerOpensTheFormThatReturnsToItsOpener) {
    const struct {
        const char* storyboard;
        const char* kind;
        // The order's answer that takes no new address on that screen.
        std::string path;
        nlohmann::json noNewAddress;
    } cases[] = {
        {"SalesShipping", "SalesShippingViewController", std::string(kOrder) + "/shipping/options",
         {{"isShippingAddressAlterable", false},
          {"defaultShippingAddress", true},
          {"shippingOptions",
           {{{"code", "STANDARD"},
             {"description", "Standard shipping"},
             {"chargeAmount", 0},
             {"shippingDuration", "3-5 business days"},
             {"isDefaultShippingMethod", true}}}}}},
        {"SalesAddCreditCard", "SalesAddCreditCardViewController", std::string(kOrder) + "/payment/options",
         {{"accountCreditCards", nlohmann::json::array()},
          {"newCreditCard", {{"newPaymentAddressType", "NOT_ALLOWED"}, {"creditCards", {"VISA"}}}},
          {"isBillToAccountAllowed", false},
          {"type", {"NEW_CARD"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyboard);
        // Set before the screen opens, as open() runs the loop until the screen's loading is over.
        answerNextGet(c.path, c.noNewAddress);
        auto opener = open(c.storyboard);
        ASSERT_TRUE(opener);
        tapDisclaimer(opener);
        // A fatal assertion inside tapDisclaimer only leaves that helper, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
        auto form = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(selectedStack()->topViewController());
        // The cast gives null for any other screen on top; the message then tells the stack's
        // size, whether an alert is up and the kind found.
        ASSERT_TRUE(form) << selectedStack()->viewControllers().size() << " " << (shownAlert() ? "alert" : "") << kindOf(selectedStack()->topViewController());
        EXPECT_TRUE(form->launchFromShippingOrPayment());
        auto presenter = form->presenter();
        ASSERT_TRUE(presenter && presenter->continueButton());
        EXPECT_EQ(presenter->continueButton()->title(platform::ControlState::normal),
                  presenter->aemContentEntity()->components.componentProperties.saveButtonText);

        auto billing = presenter->viewManager()->billingAddress();
        ASSERT_TRUE(billing);
        ASSERT_TRUE(UIDriver::tapButton(billing->editBtnClicked()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto address = std::dynamic_pointer_cast<SalesAddressViewController>(selectedStack()->topViewController());
        ASSERT_TRUE(address);
        EXPECT_TRUE(address->showAddressUpdateLegalText());
        // Looks for the note among the arranged views, since a note that merely exists would not
        // prove it was laid out.
        const auto shown = address->stackView()->arrangedSubviews();
        EXPECT_NE(std::find(shown.begin(), shown.end(), address->presenter()->viewManager()->note()->contentView()),
                  shown.end())
            << "the legal text is on the form";
        // Brings the personal information back to the top, so the next tap starts from there.
        selectedStack()->popViewController(false);
        loop->runUntilIdle();

        ASSERT_TRUE(UIDriver::tapButton(presenter->continueButton()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        // Compares pointers: a fresh screen of the same kind would fail here.
        EXPECT_EQ(selectedStack()->topViewController(), opener) << joinedLog();
        EXPECT_EQ(screensOfKind(c.kind), 1u);
        EXPECT_EQ(screensOfKind("SalesPersonalInfoViewController"), 0u);
        EXPECT_EQ(screensOfKind("OrderSummaryViewController"), 0u) << "no step was pushed";
        // Takes this row's opener off, so the next row starts from the same stack.
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace sales_personal_info_openers_tests
} // namespace veltro::testing
