#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDevicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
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
#include "Platform/UI/AlertController.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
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

    // --- From the current-device step to the review cart ---

    static std::vector<std::shared_ptr<veltroui::CardView>> optionCards(platform::ViewController& screen) {
        auto cards = viewsOfKind<veltroui::CardView>(screen.view());
        std::erase_if(cards, [](const auto& card) { return bindingText(*card).empty(); });
        return cards;
    }
    // Line 1's upgrade to Testphone 13 over 24 months with protection, up to
    // the step that settles the line's lease.
    std::shared_ptr<CurrentDeviceViewController> toCurrentDevice() {
        auto pricing = addToCart(ShoppingEntity::Flow::upgrade);
        if (!pricing) return nullptr;
        // The line as the upgrade's start leaves it in the session.
        ShoppingEntity::shared()->ptn = "5555550100";
        choosePricing(*pricing, kMonths24);
        clickTwice(pricing->presenter()->continueButton());
        auto offer = top<EquipmentProtectionViewController>();
        if (!offer) return nullptr;
        clickTwice(offer->presenter()->selectOptionButton());
        return top<CurrentDeviceViewController>();
    }
    // The same upgrade with the lease turned in: the package added, the review cart shown.
    std::shared_ptr<CartSummaryViewController> toReviewCart() {
        auto current = toCurrentDevice();
        if (!current) return nullptr;
        EXPECT_TRUE(UIDriver::findText(window, "Testphone 12")) << "the line's device";
        auto cards = optionCards(*current);
        EXPECT_EQ(ids(cards), (Strings{"LEASE_TURN_IN", "LEASE_PAY_OFF", "CREATE_PPO_IB"}));
        EXPECT_TRUE(ids(cards, true).empty()) << "none chosen";
        auto next = current->presenter()->continueButton();
        if (!next) return nullptr;
        EXPECT_FALSE(next->isEnabled());
        for (const auto& card : cards) {
            if (bindingText(*card) == "LEASE_TURN_IN") tap(card);
        }
        EXPECT_TRUE(next->isEnabled());
        const auto added = posted(kPackages);
        clickTwice(next);
        EXPECT_EQ(posted(kPackages), added + 1) << "one package added: " << joinedLog();
        EXPECT_NE(lastPostBody(kPackages).find("\"LEASE_TURN_IN\""), std::string::npos) << "the return mode goes with it";
        return top<CartSummaryViewController>();
    }
    std::string lastPostBody(const std::string& part) const {
        std::string body;
        for (const auto& request : transport->requests()) {
            if (request.method == "POST" && request.url.find(part) != std::string::npos && request.body) body = *request.body;
        }
        return body;
    }
    static std::vector<std::shared_ptr<platform::Button>> removeButtons(const CartSummaryViewController& cart) {
        std::vector<std::shared_ptr<platform::Button>> found;
        for (const auto& button : viewsOfKind<platform::Button>(cart.stackView())) {
            if (button->title(platform::ControlState::normal) == std::optional<std::string>("Remove")) {
                found.push_back(button);
            }
        }
        return found;
    }
    std::size_t events(const std::string& kind, const std::string& name) const {
        std::size_t count = 0;
        for (const auto& event : analytics->events) count += event.kind == kind && event.name == name;
        return count;
    }
    std::size_t deleted() const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.method == "DELETE" && request.url.find("/packages/") != std::string::npos;
        }
        return count;
    }
    // A fault on the route's next request.
    static sandbox::Fault once(std::string method, std::string path) {
        sandbox::Fault fault;
        fault.method = std::move(method);
        fault.path = std::move(path);
        fault.times = 1;
        return fault;
    }
    void tapAlert(const std::string& title) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "an alert with " << title << ": " << joinedLog();
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, title).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
};

// Upgrade of line 1: 36 and 24 months and the full price, the first chosen; 24 months
// → Continue (twice) → protection with the first service preselected →
// Continue (twice) → [CPXPLUS] and the next step asked once. Back at the
// pricing, 36 months needs a trade-in: the line's device page comes between.
TEST_F(SalesStepsSandboxTest, AnUpgradeChoosesItsPricingAndTakesProtectionWithOrWithoutTheTradeInPage) {
    auto pricing = addToCart(ShoppingEntity::Flow::upgrade);
    ASSERT_TRUE(pricing) << joinedLog();
    EXPECT_EQ(ids(pricingCards(*pricing)), (Strings{kMonths36, kMonths24, kFull}));
    EXPECT_EQ(ids(pricingCards(*pricing), true), Strings{kMonths36});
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
    ASSERT_TRUE(UIDriver::selectSegment(segments.front()->segmentControl(), "Get a new number").ok())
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
    EXPECT_TRUE(UIDriver::findText(window, "$9 per month")) << "priced as the pick, not as the first service";

    const auto added = posted(kPackages);
    tapText("Continue without protection");
    EXPECT_EQ(posted(kPackages), added + 1) << "the package is added once: " << joinedLog();
    EXPECT_TRUE(ShoppingEntity::shared()->protectionServices.empty());
}

// The road goes on from the current-device step: the package added once, the
// review cart in place of the sales screens with the package's row, the
// totals, Checkout and Continue shopping, and the added-to-cart page view once.
// A removal the Sandbox refuses is shown and the row stays; one it takes
// reloads the cart, now empty.
TEST_F(SalesStepsSandboxTest, TheAddedPackageIsReviewedAndRemovedFromTheCart) {
    auto cart = toReviewCart();
    ASSERT_TRUE(cart) << joinedLog();
    const auto& stack = selectedStack()->viewControllers();
    ASSERT_EQ(stack.size(), 2u) << "the review cart takes the sales screens' place";
    EXPECT_EQ(stack.back(), cart);
    ASSERT_EQ(removeButtons(*cart).size(), 1u);
    EXPECT_EQ(viewsOfKind<CartSummaryView>(cart->stackView()).size(), 1u);
    EXPECT_TRUE(UIDriver::findText(window, "Checkout"));
    EXPECT_TRUE(UIDriver::findText(window, "Continue shopping"));
    EXPECT_EQ(events("page", "MyVeltroApp : eStore : Checkout : Upgrade - Review Your Cart"), 1u)
        << "the added-to-cart page view, once";
    std::vector<AnalyticsDictionary> added;
    for (const auto& event : analytics->events) {
        if (event.kind == "page" && event.data.count("app.scAdd")) added.push_back(event.data);
    }
    ASSERT_EQ(added.size(), 1u);
    // The cart's first package opens it.
    EXPECT_EQ(added.front()["app.scOpen"], "1");
    EXPECT_EQ(added.front()["app.devicesInAppCart"], "1");

    auto refusal = once("DELETE", "/api/digital/inappupgrade/carts/{cartId}/packages/{packageId}");
    refusal.status = 500;
    server->addFault(refusal);
    tap(removeButtons(*cart).front());
    tapAlert("Yes, remove");
    EXPECT_EQ(deleted(), 1u);
    tapAlert("OK");
    EXPECT_EQ(topScreen(), cart) << "the cart stays";
    EXPECT_EQ(removeButtons(*cart).size(), 1u) << "the row stays";

    tap(removeButtons(*cart).front());
    tapAlert("Yes, remove");
    EXPECT_EQ(deleted(), 2u);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(removeButtons(*cart).empty());
    EXPECT_TRUE(UIDriver::findText(window, "Your cart is empty"));
    EXPECT_EQ(events("page", "MyVeltroApp : eStore : Checkout : Empty Cart"), 1u);
}

// Edit: the package goes and the device wall opens for the same line.
TEST_F(SalesStepsSandboxTest, EditingThePackageOpensTheDeviceWallForItsLine) {
    auto cart = toReviewCart();
    ASSERT_TRUE(cart) << joinedLog();
    auto rows = removeButtons(*cart);
    ASSERT_EQ(rows.size(), 1u);
    cart->presenter()->editButtonClicked(*rows.front());
    loop->runUntilIdle();
    tapAlert("Yes, edit");
    EXPECT_EQ(deleted(), 1u);
    EXPECT_TRUE(top<PhoneWallViewController>()) << joinedLog();
    EXPECT_EQ(ShoppingEntity::shared()->flow, std::optional<ShoppingEntity::Flow>(ShoppingEntity::Flow::upgrade));
    std::string line;
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        [&line](std::shared_ptr<rizirara::SubscriberEntity> subscriber) { line = subscriber ? subscriber->mdn : ""; },
        [](auto) {}, nullptr);
    loop->runUntilIdle();
    EXPECT_EQ(line, "5555550100");
}

// Continue shopping (clicked twice) resets the tabs once and shows the Shop tab.
TEST_F(SalesStepsSandboxTest, ContinueShoppingGoesBackToTheShopTab) {
    auto cart = toReviewCart();
    ASSERT_TRUE(cart) << joinedLog();
    tabs->setSelectedIndex(0);
    loop->runUntilIdle();
    tabs->setSelectedIndex(2);
    loop->runUntilIdle();
    auto links = UIDriver::findText(window, "Continue shopping");
    ASSERT_TRUE(links);
    cart->presenter()->continueShoppingClicked();
    cart->presenter()->continueShoppingClicked();
    loop->runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "the Shop tab at its root";
}

// Checkout, clicked twice, asks the flow for the next checkout step once: the
// financed device's cart must carry a financing offer.
TEST_F(SalesStepsSandboxTest, CheckoutAsksForTheNextCheckoutStepOnce) {
    auto cart = toReviewCart();
    ASSERT_TRUE(cart) << joinedLog();
    auto buttons = viewsOfKind<platform::Button>(cart->bottomStackView());
    ASSERT_FALSE(buttons.empty());
    clickTwice(buttons.back());
    EXPECT_TRUE(top<FinancingOffersViewController>()) << joinedLog();
    const auto& stack = selectedStack()->viewControllers();
    EXPECT_EQ(stack.size(), 3u) << "one next step over the cart";
    EXPECT_EQ(stack[1], cart);
}

// --- An add whose answer never came ---

// How the answer to the add was lost, and whether the Sandbox added the package.
struct LostAnswer {
    std::string name;
    ShoppingEntity::Flow flow;
    // Held past the application's time-out; else the connection closed instead of the answer.
    bool heldPastTheTimeOut;
    bool added;
};

class AddWithoutAnAnswerTest : public SalesStepsSandboxTest, public ::testing::WithParamInterface<LostAnswer> {
protected:
    // The button whose tap adds the package: line 1's upgrade at its
    // current-device step with the lease turned in, or a new line at full
    // price with a new number on Unlimited Plus with the basic add-on.
    std::shared_ptr<platform::Button> upToTheAdd(ShoppingEntity::Flow flow) {
        if (flow == ShoppingEntity::Flow::upgrade) {
            auto current = toCurrentDevice();
            if (!current) return nullptr;
            for (const auto& card : optionCards(*current)) {
                if (bindingText(*card) == "LEASE_TURN_IN") tap(card);
            }
            return current->presenter()->continueButton();
        }
        auto pricing = addToCart(flow);
        if (!pricing) return nullptr;
        choosePricing(*pricing, kFull);
        // A new number for the line (the second segment): Continue asks for the choice.
        auto segments = viewsOfKind<SegmentedView>(pricing->mainStackView());
        if (segments.size() != 1 || !UIDriver::selectSegment(segments.front()->segmentControl(), 1).ok()) {
            return nullptr;
        }
        loop->runUntilIdle();
        clickTwice(pricing->presenter()->continueButton());
        auto wall = top<SalesPlansViewController>();
        if (!wall) return nullptr;
        for (const auto& card : viewsOfKind<PlanView>(wall->view())) {
            if (card->planSOCSKU == std::optional<std::string>("UNLPLUS") &&
                card->serviceSOCSKU == std::optional<std::string>("CPXBASIC")) {
                tap(card);
                break;
            }
        }
        // No protection offer comes between: the plan's Continue adds the line.
        return wall->presenter()->continueButton();
    }
    // The packages of that kind ("UPG", "GROSS_ADD") the Sandbox holds in the account's cart.
    std::size_t inTheSandboxCart(const std::string& type) const {
        std::size_t count = 0;
        auto cart = server->documents().get(kAccount, "cart");
        if (!cart || !cart->is_object() || !cart->contains("packages")) return 0;
        for (const auto& package : (*cart)["packages"]) count += package.value("packageType", "") == type;
        return count;
    }
    // The cart reads sent after the first add-package post.
    std::size_t cartReadsAfterThePost() const {
        std::size_t reads = 0;
        bool posted = false;
        for (const auto& request : transport->requests()) {
            if (request.method == "POST" && request.url.find(kPackages) != std::string::npos) posted = true;
            const std::string details = "/carts/CURRENT";
            const auto path = request.url.substr(0, request.url.find('?'));
            reads += posted && request.method == "GET" && path.size() >= details.size() &&
                     path.compare(path.size() - details.size(), details.size(), details) == 0;
        }
        return reads;
    }
};

// The add's answer never comes: the screen says the outcome is unknown once
// the cart was read again from the server, and stays; a tap while that read
// is on its way sends nothing. The next try goes on from the cart the server
// holds: to the review cart with the package the lost post added, or, when
// it added nothing, with the package posted again; one package either way.
TEST_P(AddWithoutAnAnswerTest, TheOutcomeIsUnknownAndTheNextTryGoesOnFromTheServersCart) {
    const auto& c = GetParam();
    const std::string type = c.flow == ShoppingEntity::Flow::upgrade ? "UPG" : "GROSS_ADD";
    auto add = upToTheAdd(c.flow);
    ASSERT_TRUE(add) << joinedLog();
    ASSERT_TRUE(add->isEnabled());
    const auto screen = topScreen();
    ASSERT_EQ(inTheSandboxCart(type), 0u);

    auto lost = once("POST", "/api/digital/inappupgrade/carts/{cartId}/packages");
    if (!c.added) lost.status = 503;
    if (c.heldPastTheTimeOut) {
        lost.delayMs = 10 * 60 * 1000;
    } else {
        lost.dropConnection = true;
    }
    server->addFault(lost);
    // The cart's read again takes three seconds.
    auto slowRead = once("GET", "/api/digital/inappupgrade/carts/{cartId}");
    slowRead.delayMs = 3000;
    server->addFault(slowRead);

    ASSERT_TRUE(UIDriver::tapButton(add).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    loop->advance(c.heldPastTheTimeOut ? 45.5 : 0.5);
    EXPECT_EQ(posted(kPackages), 1u);
    EXPECT_EQ(cartReadsAfterThePost(), 1u) << "the cart is being read again: " << joinedLog();
    EXPECT_FALSE(shownAlert()) << "nothing is said before the cart was read";
    UIDriver::tapButton(add);
    loop->runUntilIdle();
    EXPECT_EQ(posted(kPackages), 1u) << "a tap while the cart is read sends nothing";

    loop->advance(3);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << joinedLog();
    EXPECT_EQ(alert->message().value_or(""), getLocalizedString("Sales.AddToCart.OutcomeUnknown"));
    EXPECT_EQ(inTheSandboxCart(type), c.added ? 1u : 0u);
    tapAlert("OK");
    EXPECT_EQ(topScreen(), screen) << "the screen stays for the next try";

    tap(add);
    auto cart = top<CartSummaryViewController>();
    ASSERT_TRUE(cart) << joinedLog();
    EXPECT_EQ(posted(kPackages), c.added ? 1u : 2u);
    EXPECT_EQ(inTheSandboxCart(type), 1u) << "one package";
    EXPECT_EQ(removeButtons(*cart).size(), 1u);
    EXPECT_FALSE(shownAlert());
}

INSTANTIATE_TEST_SUITE_P(
    LostAnswers, AddWithoutAnAnswerTest,
    ::testing::Values(LostAnswer{"UpgradeAddedAnswerHeld", ShoppingEntity::Flow::upgrade, true, true},
                      LostAnswer{"UpgradeNotAddedAnswerHeld", ShoppingEntity::Flow::upgrade, true, false},
                      LostAnswer{"NewLineAddedConnectionClosed", ShoppingEntity::Flow::grossAdd, false, true},
                      LostAnswer{"NewLineNotAddedAnswerHeld", ShoppingEntity::Flow::grossAdd, true, false}),
    [](const ::testing::TestParamInfo<LostAnswer>& info) { return info.param.name; });

} // namespace sales_steps_sandbox_tests
} // namespace veltro::testing
