#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"

#include <nlohmann/json.hpp>

namespace veltro::testing {
namespace cart_summary_screen_tests {

using platform::UIDriver;

constexpr const char* kCartDetailsRoute = "/api/digital/inappupgrade/carts/{cartId}";
constexpr const char* kPaymentOptionsRoute = "/etc/adminpage.getcontent.device-payment-options.json";
constexpr const char* kPackageRoute = "/api/digital/inappupgrade/carts/{cartId}/packages/{packageId}";
constexpr const char* kLinesRoute = "/api/digital/sub/accounts/{accountId}/subscriptions";

class CartSummaryScreenTest : public CartSummaryTest {};

// The products a package's events name: its device, then each of its services.
std::string productsOf(const rizirara::CartDetailsEntity::Package& package) {
    std::string products = ";" + package.subpackage.device.itemID + ";1;;";
    for (const auto& service : package.subpackage.services) products += ",;" + service.serviceSOCSKU + ";1;;";
    return products;
}

// Two upgrades: a row each (its remove button tagged with its place), the
// totals box filled from the cart, Checkout enabled, no back button.
TEST_F(CartSummaryScreenTest, EachPackageHasItsRowUnderTheTotals) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    EXPECT_FALSE(shownAlert());
    const auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->tag(), 0);
    EXPECT_EQ(buttons[1]->tag(), 1);
    const auto details = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(details);
    auto& packages = cart->presenter()->packageInfo();
    ASSERT_EQ(packages.size(), 2u);
    EXPECT_EQ(packages.at(0).packageID, details->packages[0].packageID);
    EXPECT_EQ(packages.at(1).packageID, details->packages[1].packageID);
    const auto boxes = totals(*cart);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->topLeftValueLabel()->text(),
              Utils::doubleToCurrency(details->cartPrice.subsequentMonthsInvoiceTotalCharge).value_or("?"));
    EXPECT_TRUE(UIDriver::findText(window, "Review your cart"));
    EXPECT_TRUE(UIDriver::findText(window, "Testphone 13"));
    EXPECT_TRUE(UIDriver::findText(window, "Continue shopping"));
    EXPECT_TRUE(cart->navigationItem().hidesBackButton());
    auto checkout = viewsOfKind<platform::Button>(cart->bottomStackView());
    ASSERT_FALSE(checkout.empty());
    EXPECT_TRUE(checkout.back()->isEnabled());
    EXPECT_EQ(checkout.back()->title(platform::ControlState::normal), std::optional<std::string>("Checkout"));
}

// A failed load, of any one of the loads or of two at once, is the pass's
// one error: one alert, and the cart closes once, back to the screen below.
TEST_F(CartSummaryScreenTest, AFailedLoadIsOneErrorAndOneStepBack) {
    struct Case {
        const char* name;
        std::vector<std::string> routes;
    };
    const Case cases[] = {
        {"cart details", {kCartDetailsRoute}},
        {"payment-option texts", {kPaymentOptionsRoute}},
        {"payment-option texts and cart details", {kPaymentOptionsRoute, kCartDetailsRoute}},
    };
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        forgetCachedAnswers();
        for (const auto& route : c.routes) fail("GET", route);
        auto [below, owner] = makeSalesScreen<TestSalesScreen>();
        push(below);
        auto cart = openCart();
        ASSERT_TRUE(cart);
        EXPECT_TRUE(removeButtons(*cart).empty()) << "no page after a failed load";
        tapAlert("OK");
        EXPECT_FALSE(shownAlert()) << "one error";
        EXPECT_EQ(topScreen(), below) << "one step back";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The edited package is removed; when the shopping for its line cannot start
// (the account's lines do not load), the error shows and the cart loads
// again without that package.
TEST_F(CartSummaryScreenTest, AnEditThatCannotShopAgainShowsTheCartWithoutThePackage) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    forgetCachedAnswers();
    fail("GET", kLinesRoute);
    cart->presenter()->editButtonClicked(*buttons[0]);
    loop->runUntilIdle();
    auto dialog = shownAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->message(),
              std::optional<std::string>("Editing this package takes it out of your cart so you can choose again."));
    EXPECT_EQ(alertTitles(dialog), (std::vector<std::string>{"Not now", "Yes, edit"}));
    tapAlert("Yes, edit");
    EXPECT_EQ(sent("DELETE", kPackage), 1u);
    tapAlert("OK");
    EXPECT_EQ(topScreen(), cart) << "the cart stays";
    EXPECT_EQ(removeButtons(*cart).size(), 1u) << "the removed package is gone from the page";
}

// Checkout, Continue shopping and a confirmed removal each go once however
// fast they are clicked.
TEST_F(CartSummaryScreenTest, ARemovalConfirmedTwiceIsSentOnce) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& button : buttons) {
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        auto dialog = shownAlert();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(UIDriver::tapAlertAction(dialog, "Yes, remove").ok());
    }
    loop->runUntilIdle();
    EXPECT_EQ(sent("DELETE", kPackage), 1u);
    EXPECT_EQ(removeButtons(*cart).size(), 1u);
}

// A tap on the totals, or on their Details arrow, opens the cart details
// once, in cart mode; back on the review cart, the arrow opens them again.
TEST_F(CartSummaryScreenTest, TheTotalsOpenTheCartDetailsOfTheCart) {
    struct Details : TestSalesScreen, CartDetailsInputs {
        void setDetailType(DetailsType type) override { types.push_back(type); }
        void setFinancingOfferID(std::optional<std::string>) override {}
        std::vector<DetailsType> types;
    };
    std::vector<std::shared_ptr<Details>> made;
    platform::Storyboard::registerScene(
        "CartDetails", "CartDetails",
        [&made] {
            made.push_back(std::make_shared<Details>());
            return made.back();
        },
        true);
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    const auto boxes = totals(*cart);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(UIDriver::tap(boxes[0]).ok()) << UIDriver::lastResult().reason();
    UIDriver::tap(boxes[0]);
    loop->runUntilIdle();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->types, std::vector<CartDetailsInputs::DetailsType>{CartDetailsInputs::DetailsType::cart});
    EXPECT_EQ(topScreen(), made[0]);

    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), cart);
    auto arrow = totals(*cart).at(0)->caretButton();
    EXPECT_EQ(arrow->accessibilityLabel(), "Details");
    ASSERT_TRUE(UIDriver::tapButton(arrow).ok()) << UIDriver::lastResult().reason();
    UIDriver::tapButton(arrow);
    loop->runUntilIdle();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->types, std::vector<CartDetailsInputs::DetailsType>{CartDetailsInputs::DetailsType::cart});
    EXPECT_EQ(topScreen(), made[1]);
}

// The totals come from the cart even when the checkout page's content (the
// titles of a payoff cart's two monthly amounts) did not come with it.
TEST_F(CartSummaryScreenTest, TheTotalsAreFilledWithoutTheCheckoutPageContent) {
    auto details = upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL");
    ASSERT_TRUE(details);
    auto content = sandboxCartContent(*this);
    ASSERT_TRUE(content);
    auto screen = CartSummaryViewController::makeScene();
    ASSERT_TRUE(screen->view());
    auto presenter = screen->presenter();
    presenter->setViewControllerObject(screen);
    ASSERT_FALSE(presenter->upgradeSummaryContent());
    CartSummaryViewManager manager(presenter, screen, content->components.componentProperties, nullptr);
    manager.build(false);
    auto box = manager.cartSummaryView();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->topLeftTitleLabel()->text(), "Monthly");
    EXPECT_EQ(box->topLeftValueLabel()->text(),
              Utils::doubleToCurrency(details->cartPrice.subsequentMonthsInvoiceTotalCharge).value_or("?"));
    EXPECT_EQ(box->topRightValueLabel()->text(),
              Utils::doubleToCurrency(details->cartPrice.todaysTotalCharge).value_or("?"));
}

// Without account data the programme's check still answers: the cart's load
// goes on and ends (here in the error of loads that need the account).
TEST_F(CartSummaryScreenTest, WithoutAccountDataTheLoadDoesNotWaitForTheProgramme) {
    ConfigManager::setConfigurationDict({{"quorvel_live", "true"}});
    auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
        platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
    ASSERT_TRUE(cart);
    const auto held = SessionRepository::sharedInstance();
    SessionRepository::setSharedInstance(std::make_shared<SessionRepository>(nullptr));
    push(cart);
    loop->runUntilIdle();
    const bool ended = shownAlert() || !totals(*cart).empty();
    SessionRepository::setSharedInstance(held);
    EXPECT_TRUE(ended) << "the load ended";
    EXPECT_EQ(cart->presenter()->isLumoraLive(), std::optional<bool>(false));
}

// What a removal reports: the dialog as the cart's "Remove Package Modal",
// the confirmation as its action (the cart's count before the removal, the
// package's device and services, no order type), and a failed removal as an
// error of the modal alone.
TEST_F(CartSummaryScreenTest, ARemovalReportsTheDialogTheConfirmationAndAFailure) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    const auto details = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(details);
    ASSERT_EQ(details->packages.size(), 2u);
    const std::string products = productsOf(details->packages[0]);

    fail("DELETE", kPackageRoute);
    analytics->events.clear();
    auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(UIDriver::tapButton(buttons[0]).ok()) << UIDriver::lastResult().reason();
    EXPECT_EQ(named("page", "Upgrade - Remove Package Modal").size(), 1u);
    tapAlert("Yes, remove");
    const auto confirmed = named("action", "Remove Package from Cart");
    ASSERT_EQ(confirmed.size(), 1u);
    const auto& data = confirmed[0].data;
    EXPECT_EQ(data.at("app.siteSubSubSection"), "Checkout");
    EXPECT_EQ(data.at("app.devicesInAppCart"), "2");
    EXPECT_EQ(data.at("&&products"), products);
    EXPECT_EQ(data.at("app.scRemove"), "1");
    EXPECT_EQ(data.count("app.orderType"), 0u);
    tapAlert("OK");
    std::vector<std::string> failures;
    for (const auto& event : analytics->events) {
        const auto error = event.data.find("app.errorHandling");
        if (event.kind != "page" || error == event.data.end() || error->second != "1") continue;
        failures.push_back(event.data.count("app.pageWithMessage") ? event.data.at("app.pageWithMessage") : "?");
    }
    EXPECT_EQ(failures, std::vector<std::string>{"Remove Package Modal"});
    EXPECT_EQ(removeButtons(*cart).size(), 2u) << "nothing was removed";
}

// The page view that reports an add names the added package's device and
// services, counts the cart's packages, and marks the cart as opened only
// when the added package is its first: an add to a cart that holds two does
// not. An id the cart does not hold is still reported, as a device without a SKU.
TEST_F(CartSummaryScreenTest, TheAddReportsItsPackageAndOpensTheCartOnlyForTheFirst) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    const auto details = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(details);
    ASSERT_EQ(details->packages.size(), 2u);
    const auto& second = details->packages[1];
    struct Case {
        std::string packageID;
        std::string products;
    };
    for (const auto& c : {Case{second.packageID, productsOf(second)}, Case{"NOT-IN-THE-CART", ";;1;;"}}) {
        SCOPED_TRACE(c.packageID);
        analytics->events.clear();
        auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
            platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
        ASSERT_TRUE(cart);
        cart->setAddedPackageToCart(true);
        cart->setPackageID(c.packageID);
        push(cart);
        loop->runUntilIdle();
        ASSERT_FALSE(shownAlert()) << joinedLog();
        const auto views = named("page", "Upgrade - Review Your Cart");
        ASSERT_EQ(views.size(), 1u);
        const auto& data = views[0].data;
        EXPECT_EQ(data.count("app.scAdd") ? data.at("app.scAdd") : "", "1");
        EXPECT_EQ(data.count("app.scOpen"), 0u) << "the cart held a package before this one";
        EXPECT_EQ(data.count("app.devicesInAppCart") ? data.at("app.devicesInAppCart") : "", "2");
        EXPECT_EQ(data.count("app.orderType") ? data.at("app.orderType") : "", "Upgrade");
        EXPECT_EQ(data.count("&&products") ? data.at("&&products") : "", c.products);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The page view of each load. Right after an add, the first load of a cart
// with packages reports the add, once: a later load of the same screen
// reports the plain review page. A cart that loads empty is the empty cart's
// page, shown and reported so even while its status lists errors, and the add
// stays to be reported by a load that shows packages.
TEST_F(CartSummaryScreenTest, ThePageViewReportsTheAddOnceAndAnEmptyCartByItsOwnName) {
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    const auto details = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(details && !details->packages.empty());
    const auto packageID = details->packages.front().packageID;
    const auto openAfterAdd = [this, &packageID] {
        auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
            platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
        if (!cart) return cart;
        cart->setAddedPackageToCart(true);
        cart->setPackageID(packageID);
        push(cart);
        loop->runUntilIdle();
        return cart;
    };
    // The review page's views: whether each reported the add.
    const auto reviews = [this] {
        std::vector<bool> adds;
        for (const auto& event : named("page", "Upgrade - Review Your Cart")) adds.push_back(event.data.count("app.scAdd") != 0);
        return adds;
    };

    analytics->events.clear();
    auto cart = openAfterAdd();
    ASSERT_TRUE(cart);
    ASSERT_FALSE(shownAlert());
    EXPECT_EQ(reviews(), std::vector<bool>{true});
    EXPECT_FALSE(cart->addedPackageToCart());
    push(std::make_shared<platform::ViewController>());
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(reviews(), (std::vector<bool>{true, false})) << "shown again, the plain review page";
    EXPECT_TRUE(named("page", "Empty Cart").empty());

    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();
    analytics->events.clear();
    forgetCachedAnswers();
    auto empty = rizirara::testing::CartFixtures::cart({});
    empty["cartType"] = "NONE";
    empty["status"] = {{"errors", nlohmann::json::array({{{"errorMessage", "The cart has expired."}}})}};
    answerNextRequest("GET", kCartDetailsRoute, 200, empty.dump());
    auto emptied = openAfterAdd();
    ASSERT_TRUE(emptied);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    const auto& words = emptied->presenter()->cartContentEntity();
    ASSERT_TRUE(words);
    const auto texts = shownTexts(emptied->stackView());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), words->emptyCartMessage);
    EXPECT_EQ(named("page", "Empty Cart").size(), 1u);
    EXPECT_TRUE(reviews().empty());
    EXPECT_TRUE(emptied->addedPackageToCart());
}

// Under the packages the reservation programme's notice: while its phones are
// live it lets the account get in line or manage its reservation; while only
// pre-orders are taken, only an account holding a reservation sees it.
TEST_F(CartSummaryScreenTest, TheReservationNoticeFollowsTheProgrammeAndTheAccountsReservations) {
    const auto reserved = nlohmann::json::parse(R"({"reservations": [{"uid": 7001, "subscriberId": "SUB-100000001-02",
        "itemId": "QV-TAB-11-128-GRAY", "deviceType": "TABLETS", "flow": "UPGRADE", "status": "Reserved"}]})");
    const auto none = nlohmann::json{{"reservations", nlohmann::json::array()}};
    struct Case {
        const char* name;
        bool quorvelLive;
        bool preOrderLive;
        bool hasReservation;
        std::optional<std::string> notice;
        std::string reported;  // the action a tap on the notice reports
    };
    const Case cases[] = {
        {"phones live, a reservation", true, false, true, "Manage your reservation", "Clicked Manage My Reservations"},
        {"phones live, none", true, false, false, "Get in line", "Clicked Get Quorvel"},
        {"pre-orders, a reservation", false, true, true, "Manage your reservation", "Clicked Complete Preorder"},
        {"pre-orders, none", false, true, false, std::nullopt, ""},
        {"not live", false, false, true, std::nullopt, ""},
    };
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager::setConfigurationDict({{"quorvel_live", c.quorvelLive ? "true" : "false"},
                                             {"pre_order_live", c.preOrderLive ? "true" : "false"}});
        server->documents().put("100000001", "lumora-reservations", c.hasReservation ? reserved : none);
        forgetCachedAnswers();
        auto cart = openCart();
        ASSERT_TRUE(cart);
        ASSERT_FALSE(shownAlert());
        const auto texts = shownTexts(cart->stackView());
        std::vector<std::string> notices;
        for (const char* text : {"Manage your reservation", "Get in line"}) {
            if (std::find(texts.begin(), texts.end(), text) != texts.end()) notices.push_back(text);
        }
        EXPECT_EQ(notices, c.notice ? std::vector<std::string>{*c.notice} : std::vector<std::string>{});
        // The notice stands between the packages and Continue shopping.
        const auto shop = std::find(texts.begin(), texts.end(), "Continue shopping");
        ASSERT_NE(shop, texts.end());
        if (c.notice) {
            EXPECT_EQ(*(shop - 1), *c.notice);
            // A tap runs the notice's action, then reports it once.
            analytics->events.clear();
            ASSERT_TRUE(UIDriver::tapText(window, *c.notice).ok());
            loop->runUntilIdle();
            EXPECT_FALSE(shownAlert()) << "the action's item is found";
            std::vector<std::string> reported;
            std::vector<std::string> interactions;
            for (const auto& event : analytics->events) {
                if (event.kind != "action") continue;
                reported.push_back(event.name);
                const auto interaction = event.data.find("app.widgetInteraction");
                interactions.push_back(interaction == event.data.end() ? "?" : interaction->second);
            }
            EXPECT_EQ(reported, std::vector<std::string>{"MyVeltroApp : eStore : Checkout : " + c.reported});
            // The widget: the sub-section, the action and the page it was on.
            EXPECT_EQ(interactions,
                      std::vector<std::string>{"Checkout : " + c.reported + ", Upgrade - Review Your Cart"});
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// --- The page laid out from a cart -----------------------------------------------------

using rizirara::testing::CartFixtures;

// The review cart laid out (not loaded) from the cart `json` as the gateway
// describes it, with the Sandbox's cart page texts; no catalogue content.
class CartSummaryLayoutTest : public CartSummaryTest {
protected:
    struct Page {
        std::shared_ptr<CartSummaryViewController> screen;
        std::shared_ptr<CartSummaryViewManager> manager;
    };

    Page layOut(const nlohmann::json& json) {
        auto content = sandboxCartContent(*this);
        EXPECT_TRUE(content);
        auto shared = rizirara::ShoppingCartEntity::shared();
        shared->cartDetailsEntity = std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(json));
        shared->deviceDetailsContent = nullptr;
        Page page;
        page.screen = CartSummaryViewController::makeScene();
        EXPECT_TRUE(page.screen->view());
        auto presenter = page.screen->presenter();
        presenter->setViewControllerObject(page.screen);
        page.manager = std::make_shared<CartSummaryViewManager>(
            presenter, page.screen, content ? content->components.componentProperties : CartContent{}, nullptr);
        page.manager->build(false);
        return page;
    }

    using CartContent = rizirara::CartContentEntity::ComponentProperties;
};

// A cart the gateway lists errors for shows its first error (or, without a
// message, the application's own) in red under the header, and cannot be
// checked out; Cancel still leads away. A cart without errors has no notice
// and can be checked out.
TEST_F(CartSummaryLayoutTest, ACartWithErrorsShowsTheFirstAndCannotBeCheckedOut) {
    const std::string fallback = "There is a problem with your cart. Please call us to check out.";
    struct Case {
        const char* name;
        std::optional<nlohmann::json> status;
        std::optional<std::string> notice;
    };
    const Case cases[] = {
        {"an error with its message",
         nlohmann::json{{"errors", {{{"errorMessage", "The Testphone 13 is no longer available."}}}}},
         "The Testphone 13 is no longer available."},
        {"an error without a message", nlohmann::json{{"errors", {nlohmann::json::object()}}}, fallback},
        {"three errors",
         nlohmann::json{{"errors", {{{"errorMessage", "First"}}, {{"errorMessage", "Second"}}, {{"errorMessage", "Third"}}}}},
         "First"},
        {"an empty list of errors", nlohmann::json{{"errors", nlohmann::json::array()}}, std::nullopt},
        {"a status without errors", nlohmann::json::object(), std::nullopt},
        {"no status", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = CartFixtures::cart({"ITEM-TP13-128-MID"});
        if (c.status) json["status"] = *c.status;
        const auto page = layOut(json);
        const auto texts = shownTexts(page.screen->stackView());
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Review your cart");
        std::vector<std::string> red;
        for (const auto& notice : viewsOfKind<veltroui::MessageView>(page.screen->stackView())) {
            const auto& label = *notice->messageLabel();
            if (label.textColor() == veltroui::Colors::appRedColor() && !label.text().empty()) red.push_back(label.text());
        }
        EXPECT_EQ(red, c.notice ? std::vector<std::string>{*c.notice} : std::vector<std::string>{});
        if (c.notice) {
            EXPECT_EQ(texts[1], *c.notice) << "the notice follows the header";
        }
        auto buttons = page.manager->checkoutButtons();
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->rightButton()->title(platform::ControlState::normal), std::optional<std::string>("Checkout"));
        EXPECT_EQ(buttons->rightButton()->isEnabled(), !c.notice);
        EXPECT_TRUE(buttons->leftButton()->isEnabled());
    }
}

// The finance notice is for a subprime customer alone: it comes right under
// the header, before the cart's error notice; anyone else sees neither it nor
// a gap for it.
TEST_F(CartSummaryLayoutTest, OnlyASubprimeCustomerIsShownTheFinanceNoticeUnderTheHeader) {
    const std::string notice = "Your pricing reflects your credit review.";
    const std::string error = "The Testphone 13 is no longer available.";
    const struct {
        const char* name;
        bool subprime;
        bool withError;
        std::vector<std::string> top;
    } cases[] = {
        {"subprime", true, false, {"Review your cart", notice}},
        {"subprime, a cart with an error", true, true, {"Review your cart", notice, error}},
        {"not subprime", false, false, {"Review your cart"}},
        {"not subprime, a cart with an error", false, true, {"Review your cart", error}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = CartFixtures::cart({"ITEM-TP13-128-MID"});
        if (c.withError) json["status"] = nlohmann::json{{"errors", {{{"errorMessage", error}}}}};
        const auto page = layOut(json);
        auto manager = std::make_shared<CartSummaryViewManager>(page.screen->presenter(), page.screen,
                                                                sandboxCartContent(*this)->components.componentProperties,
                                                                nullptr);
        auto cell = std::make_shared<veltroui::ListRowTableViewCell01>();
        cell->titleLabel()->setText(notice);
        manager->setFinanceDisclaimerView(cell);
        manager->build(false, c.subprime);
        const auto texts = shownTexts(page.screen->stackView());
        ASSERT_GE(texts.size(), c.top.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + std::ptrdiff_t(c.top.size())), c.top);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), notice), c.subprime ? 1 : 0);
    }
}

// Every load lays the page out again with a new manager on the same screen:
// each build replaces what the last left in both stacks. The empty cart's
// page has its header and its buttons only: no cart header, totals, rows,
// Continue shopping or Checkout, even for a customer shown the finance notice.
TEST_F(CartSummaryLayoutTest, EachBuildReplacesTheLastAndAnEmptyCartShowsOnlyItsHeaderAndButtons) {
    auto content = sandboxCartContent(*this);
    ASSERT_TRUE(content);
    const auto& words = content->components.componentProperties;
    auto page = layOut(CartFixtures::cart({"ITEM-TP13-128-MID"}));
    auto stack = page.screen->stackView();
    auto bottom = page.screen->bottomStackView();
    const auto cartTexts = shownTexts(stack);
    const auto cartViews = stack->arrangedSubviews().size();
    const auto cartBottom = bottom->arrangedSubviews().size();
    ASSERT_NE(std::find(cartTexts.begin(), cartTexts.end(), words.continueShopButtonText), cartTexts.end());

    auto rebuild = [&](bool empty) {
        auto manager = std::make_shared<CartSummaryViewManager>(page.screen->presenter(), page.screen, words, nullptr);
        manager->build(empty, true);
        return manager;
    };
    rebuild(false);
    EXPECT_EQ(stack->arrangedSubviews().size(), cartViews);
    EXPECT_EQ(bottom->arrangedSubviews().size(), cartBottom);
    EXPECT_EQ(shownTexts(stack), cartTexts);

    const auto emptyPage = rebuild(true);
    const auto emptyTexts = shownTexts(stack);
    ASSERT_FALSE(emptyTexts.empty());
    EXPECT_EQ(emptyTexts[0], words.emptyCartMessage);
    for (const auto& absent : {words.reviewCartHeaderText, words.continueShopButtonText, words.checkoutButtonText}) {
        EXPECT_EQ(std::find(emptyTexts.begin(), emptyTexts.end(), absent), emptyTexts.end()) << absent;
    }
    ASSERT_EQ(bottom->arrangedSubviews().size(), 2u) << "a divider and the empty cart's buttons";
    auto buttons = emptyPage->emptyCartButtons();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(bottom->arrangedSubviews()[1], buttons->contentView());
    EXPECT_EQ(buttons->rightButton()->title(platform::ControlState::normal),
              std::optional<std::string>(words.upgradeButtonText));
}

// Each package's row says what it is: a new line shows its plan, an upgrade
// the line it upgrades and the services it adds, in the cart's order.
TEST_F(CartSummaryLayoutTest, EachRowNamesItsLineAndWhatComesWithIt) {
    auto json = CartFixtures::cart({"ITEM-A", "ITEM-B", "ITEM-C"});
    auto& upgrade = json["packages"][0]["subpackages"][0];
    upgrade["currentSubscriberInfo"] = {{"ptn", "3125550101"}};
    upgrade["services"] = nlohmann::json::array({CartFixtures::service("CPXPLUS"), CartFixtures::service("INTL", "CARRY_FORWARD"),
                           CartFixtures::service("HOTSPOT")});
    auto& newLine = json["packages"][1];
    newLine["packageType"] = "GROSS_ADD";
    newLine["subpackages"][0]["plan"] = {{"name", "Unlimited Plus"}};
    newLine["subpackages"][0]["services"] = nlohmann::json::array({CartFixtures::service("CPXBASIC")});
    json["packages"][2]["subpackages"][0]["services"] = nlohmann::json::array({CartFixtures::service("CPXBASIC")});
    const auto page = layOut(json);

    std::vector<std::vector<std::string>> rows;
    for (const auto& view : page.screen->stackView()->arrangedSubviews()) {
        const auto buttons = viewsOfKind<platform::Button>(view);
        const bool row = std::any_of(buttons.begin(), buttons.end(), [](const auto& button) {
            return button->title(platform::ControlState::normal) == std::optional<std::string>(kRemove);
        });
        if (row) rows.push_back(shownTexts(view));
    }
    const std::vector<std::vector<std::string>> expected{
        {"Upgrade for 312-555-0101", " | ", "CPXPLUS name ,INTL name ,HOTSPOT name"},
        {"New line", " | ", "Unlimited Plus"},
        {"Upgrade for ", " | ", "CPXBASIC name"},
    };
    EXPECT_EQ(rows, expected);
}

// The empty cart's header shows its message (even an empty one), its
// description only when that is real text (not blank, no emoji), and never
// a third line.
TEST_F(CartSummaryLayoutTest, TheEmptyCartHeaderShowsItsDescriptionOnlyWhenItIsRealText) {
    auto screen = CartSummaryViewController::makeScene();
    ASSERT_TRUE(screen->view());
    struct Case {
        const char* name;
        std::string message;
        std::string description;
        bool described;
    };
    const Case cases[] = {
        {"a description", "Your cart is empty", "Pick a device to start.", true},
        {"an empty description", "Your cart is empty", "", false},
        {"white space only", "Your cart is empty", " \t ", false},
        {"an emoji", "Your cart is empty", "Pick one \xF0\x9F\x98\x80", false},
        {"an empty message", "", "Pick a device to start.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CartContent words;
        words.emptyCartMessage = c.message;
        words.emptyCartMessageDescription = c.description;
        auto manager = std::make_shared<CartSummaryViewManager>(screen->presenter(), screen, words, nullptr);
        auto header = manager->header();
        ASSERT_TRUE(header);
        EXPECT_FALSE(header->label1()->isHidden());
        EXPECT_EQ(header->label1()->text(), c.message);
        EXPECT_EQ(header->label2()->isHidden(), !c.described);
        if (c.described) {
            EXPECT_EQ(header->label2()->text(), c.description);
        }
        EXPECT_TRUE(header->label3()->isHidden());
    }
}

// The error notice is made once per layout: read while the cart had no
// errors it stays away for that layout, and the next layout shows the errors.
TEST_F(CartSummaryLayoutTest, TheErrorNoticeIsDecidedWhenALayoutFirstReadsIt) {
    const auto page = layOut(CartFixtures::cart({"ITEM-TP13-128-MID"}));
    EXPECT_FALSE(page.manager->cartErrorView());
    auto json = CartFixtures::cart({"ITEM-TP13-128-MID"});
    json["status"] = nlohmann::json{{"errors", {{{"errorMessage", "Out of stock"}}}}};
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity =
        std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(json));
    EXPECT_FALSE(page.manager->cartErrorView()) << "the first answer stands";
    auto next = std::make_shared<CartSummaryViewManager>(page.screen->presenter(), page.screen, CartContent{}, nullptr);
    auto notice = next->cartErrorView();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->messageLabel()->text(), "Out of stock");
}

} // namespace cart_summary_screen_tests
} // namespace veltro::testing
