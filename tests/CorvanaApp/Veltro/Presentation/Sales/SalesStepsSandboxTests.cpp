#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/SegmentedView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"
#include "tests/CorvanaApp/support/SharedPicker.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace sales_steps_sandbox_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using Strings = std::vector<std::string>;

constexpr const char* kItem = "ITEM-TP13-128-MID";
constexpr const char* kFull = "ITEM-TP13-128-MID-FULL";
constexpr const char* kMonths24 = "ITEM-TP13-128-MID-FIN24";
constexpr const char* kMonths36 = "ITEM-TP13-128-MID-FIN36";
constexpr const char* kPackages = "/inappupgrade/carts/CURRENT/packages";

// owner1 goes from the device page through the steps after it, each on the
// application's own screen and answered by the Sandbox: nothing stands in
// for a screen of the road.
class SalesStepsSandboxTest : public SideScreenTest {
protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        signInUser("owner1");
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        captureDebugLog();
    }

    template <typename Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(topScreen());
    }
    void clickTwice(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    void tap(const std::shared_ptr<platform::View>& view) {
        ASSERT_TRUE(view);
        ASSERT_TRUE(UIDriver::tap(view).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void tapText(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    // The device page of the Testphone 13 in the flow, then Add to cart: the pricing options.
    std::shared_ptr<PricingOptionsViewController> addToCart(ShoppingEntity::Flow flow) {
        ShoppingEntity::startShopping(flow);
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
        ShoppingEntity::shared()->itemId = kItem;
        auto page = std::dynamic_pointer_cast<ProductDetailsViewController>(
            platform::Storyboard::named("ProductDetails")->instantiateInitialViewController());
        if (!page) return nullptr;
        push(page);
        loop->runUntilIdle();
        auto button = page->presenter() ? page->presenter()->addToCartButton() : nullptr;
        if (!button || !UIDriver::tapButton(button).ok()) return nullptr;
        loop->runUntilIdle();
        return top<PricingOptionsViewController>();
    }

    static std::vector<std::shared_ptr<veltroui::CardView>> pricingCards(const PricingOptionsViewController& screen) {
        return viewsOfKind<veltroui::CardView>(screen.mainStackView());
    }
    static Strings ids(const std::vector<std::shared_ptr<veltroui::CardView>>& cards, bool selectedOnly = false) {
        Strings found;
        for (const auto& card : cards) {
            if (!selectedOnly || card->isSelected()) found.push_back(bindingText(*card));
        }
        return found;
    }
    void choosePricing(const PricingOptionsViewController& screen, const std::string& contract) {
        for (const auto& card : pricingCards(screen)) {
            if (bindingText(*card) == contract) return tap(card);
        }
        FAIL() << "no card " << contract;
    }

    static std::vector<std::shared_ptr<ProtectionOptionView>> protectionCards(platform::ViewController& screen) {
        return viewsOfKind<ProtectionOptionView>(screen.view());
    }
    static Strings services(const std::vector<std::shared_ptr<ProtectionOptionView>>& cards, bool pickedOnly = false) {
        Strings found;
        for (const auto& card : cards) {
            if (!pickedOnly || card->isProtectionOptionSelected()) found.push_back(card->selectedId());
        }
        return found;
    }

    std::optional<std::string> sessionPricing() const {
        const auto& chosen = ShoppingEntity::shared()->contractPricing;
        return chosen ? std::optional<std::string>(chosen->contractInfo.contractID) : std::nullopt;
    }
    std::size_t posted(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.method == "POST" && request.url.find(part) != std::string::npos;
        }
        return count;
    }
    std::size_t logged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& line : log) count += line.find(part) != std::string::npos;
        return count;
    }
};

// Upgrade of line 1: full price, 24 and 36 months, the first chosen; 24 months
// → Continue (twice) → protection with the first service preselected →
// Continue (twice) → [CPXPLUS] and the next step asked once. Back at the
// pricing, 36 months needs a trade-in: the line's device page comes between.
TEST_F(SalesStepsSandboxTest, AnUpgradeChoosesItsPricingAndTakesProtectionWithOrWithoutTheTradeInPage) {
    auto pricing = addToCart(ShoppingEntity::Flow::upgrade);
    ASSERT_TRUE(pricing) << joinedLog();
    EXPECT_EQ(ids(pricingCards(*pricing)), (Strings{kFull, kMonths24, kMonths36}));
    EXPECT_EQ(ids(pricingCards(*pricing), true), Strings{kFull});
    EXPECT_FALSE(shownAlert());

    choosePricing(*pricing, kMonths24);
    clickTwice(pricing->presenter()->continueButton());
    EXPECT_EQ(sessionPricing(), kMonths24);
    auto offer = top<EquipmentProtectionViewController>();
    ASSERT_TRUE(offer) << joinedLog();
    EXPECT_EQ(services(protectionCards(*offer)), (Strings{"CPXPLUS", "CPXBASIC"}));
    EXPECT_EQ(services(protectionCards(*offer), true), Strings{"CPXPLUS"});

    clickTwice(offer->presenter()->selectOptionButton());
    EXPECT_EQ(ShoppingEntity::shared()->protectionServices, Strings{"CPXPLUS"});
    // The line has a lease to settle: its step comes next, asked once.
    EXPECT_TRUE(top<CurrentDeviceViewController>()) << joinedLog();
    int currentDeviceScreens = 0;
    for (const auto& screen : selectedStack()->viewControllers()) {
        auto sales = std::dynamic_pointer_cast<Sales>(screen);
        currentDeviceScreens += sales && sales->isKindOf("CurrentDeviceViewController");
    }
    EXPECT_EQ(currentDeviceScreens, 1) << "the next step is asked once";

    // Back at the pricing, as it was left: 36 months goes by the line's device page.
    pricing->navigationController()->popToViewController(pricing, false);
    loop->runUntilIdle();
    EXPECT_EQ(ids(pricingCards(*pricing), true), Strings{kMonths24});
    choosePricing(*pricing, kMonths36);
    clickTwice(pricing->presenter()->continueButton());
    EXPECT_EQ(sessionPricing(), kMonths36);
    auto condition = top<TradeInDeviceConditionDetailsViewController>();
    ASSERT_TRUE(condition) << joinedLog();
    EXPECT_TRUE(UIDriver::findText(window, "Testphone 12"));
    auto next = condition->presenter()->continueButton();
    ASSERT_TRUE(next && next->button());
    clickTwice(next->button());
    offer = top<EquipmentProtectionViewController>();
    ASSERT_TRUE(offer) << joinedLog();
    EXPECT_EQ(services(protectionCards(*offer), true), Strings{"CPXPLUS"});
    int protectionScreens = 0;
    for (const auto& screen : selectedStack()->viewControllers()) {
        auto sales = std::dynamic_pointer_cast<Sales>(screen);
        protectionScreens += sales && sales->isKindOf("EquipmentProtectionViewController");
    }
    EXPECT_EQ(protectionScreens, 1) << "one protection screen on the stack";
}

// Add a line: a new number; 36 months → the trade-in form → an eligible
// device → the plan wall → an add-on card → protection → CPXBASIC, Skip → the
// decline page priced as the pick → without → the package added once without
// protection.
TEST_F(SalesStepsSandboxTest, ANewLineTradesInPicksAPlanAndGoesOnWithoutProtection) {
    auto pricing = addToCart(ShoppingEntity::Flow::grossAdd);
    ASSERT_TRUE(pricing) << joinedLog();
    auto segments = viewsOfKind<SegmentedView>(pricing->mainStackView());
    ASSERT_EQ(segments.size(), 1u) << "the port-in switch shows for a new line";
    ASSERT_TRUE(UIDriver::selectSegment(segments.front()->segmentControl(), "Number setup label").ok())
        << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    choosePricing(*pricing, kMonths36);
    clickTwice(pricing->presenter()->continueButton());
    EXPECT_EQ(ShoppingEntity::shared()->portInIntent, false);

    auto form = top<AALTradeInViewController>();
    ASSERT_TRUE(form) << joinedLog();
    auto owner = form->presenter();
    ASSERT_TRUE(owner);
    pickInSharedPicker(*loop, owner->carrier(), "Carrier One");
    pickInSharedPicker(*loop, owner->make(), "Testphone Co");
    pickInSharedPicker(*loop, owner->model(), "Testphone 10");
    ASSERT_TRUE(UIDriver::replaceText(owner->ESN(), "A1B2C3D4E5F6").ok()) << UIDriver::lastResult().reason();
    UIDriver::endEditing(owner->ESN());
    loop->runUntilIdle();
    clickTwice(owner->continueButton());
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(sessionPricing(), kMonths36);
    ASSERT_TRUE(ShoppingEntity::shared()->aalTradeInInfo);
    EXPECT_EQ(ShoppingEntity::shared()->aalTradeInInfo->productID, "TRD-TP10");

    auto wall = top<SalesPlansViewController>();
    ASSERT_TRUE(wall) << joinedLog();
    std::shared_ptr<PlanView> addOn;
    for (const auto& card : viewsOfKind<PlanView>(wall->view())) {
        if (card->planSOCSKU == "UNLPLUS" && card->serviceSOCSKU == "CPXBASIC") addOn = card;
    }
    tap(addOn);
    clickTwice(wall->presenter()->continueButton());
    EXPECT_EQ(ShoppingEntity::shared()->planID, "UNLPLUS");
    EXPECT_EQ(ShoppingEntity::shared()->planServices, Strings{"CPXBASIC"});

    auto offer = top<EquipmentProtectionViewController>();
    ASSERT_TRUE(offer) << joinedLog();
    for (const auto& card : protectionCards(*offer)) {
        if (card->selectedId() == "CPXBASIC") tap(card);
    }
    EXPECT_EQ(services(protectionCards(*offer), true), Strings{"CPXBASIC"});
    tapText("No protection");
    auto decline = top<DeclineProtectionViewController>();
    ASSERT_TRUE(decline) << joinedLog();
    EXPECT_EQ(decline->selectedId(), std::optional<std::string>("CPXBASIC"));
    EXPECT_TRUE(UIDriver::findText(window, "$9per month")) << "priced as the pick, not as the first service";

    const auto added = posted(kPackages);
    tapText("Continue without protection");
    EXPECT_EQ(posted(kPackages), added + 1) << "the package is added once: " << joinedLog();
    EXPECT_TRUE(ShoppingEntity::shared()->protectionServices.empty());
}

} // namespace sales_steps_sandbox_tests
} // namespace veltro::testing
