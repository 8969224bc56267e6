#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartRequestEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace cart_details_screen_tests {

using platform::UIDriver;
using DetailsType = CartDetailsInputs::DetailsType;
using Lines = std::vector<std::string>;
using nlohmann::json;

constexpr int kMonthly = 0;
constexpr int kToday = 1;
constexpr int kFirstMonth = 2;

// The checkout content's closing disclaimer and financing disclaimer.
constexpr const char* kUpgradeDisclaimer =
    "Amounts are estimates. Your bill shows the final taxes, fees and prorated charges.";
constexpr const char* kFinancingDisclaimer =
    "Financing offers are subject to credit approval. A down payment may be required, and your offer may differ from "
    "the one shown.";

// The shown texts under a view, in the page's order.
Lines shownTexts(const std::shared_ptr<platform::View>& root) {
    Lines texts;
    if (!root || root->isHidden()) return texts;
    if (auto label = std::dynamic_pointer_cast<platform::Label>(root); label && !label->text().empty()) {
        texts.push_back(label->text());
    }
    const auto stack = std::dynamic_pointer_cast<platform::StackView>(root);
    for (const auto& child : stack ? stack->arrangedSubviews() : root->subviews()) {
        auto below = shownTexts(child);
        texts.insert(texts.end(), below.begin(), below.end());
    }
    return texts;
}

// owner1's Sandbox cart: the Testphone 13 256 GB in 24 installments on line 1
// (5555550100), and for two packages the Testphone 12 256 GB at full price on
// line 2; the cart's details and their device content loaded into the shared
// cart as the review cart leaves them.
class CartDetailsScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        signInUser("owner1");
    }

    std::shared_ptr<CartDetailsViewController> open(DetailsType type, std::optional<std::string> offerID = std::nullopt) {
        auto page = std::dynamic_pointer_cast<CartDetailsViewController>(
            platform::Storyboard::named(CartDetailsViewController::kStoryboard)->instantiateInitialViewController());
        if (!page) return nullptr;
        page->setDetailType(type);
        page->setFinancingOfferID(std::move(offerID));
        push(page);
        loop->runUntilIdle();
        return page;
    }
    void select(const std::shared_ptr<CartDetailsViewController>& page, int segment) {
        ASSERT_TRUE(UIDriver::selectSegment(page->segmentControl(), segment).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The section's cards, each as its shown texts.
    static std::vector<Lines> cards(const CartDetailsViewController& page) {
        std::vector<Lines> found;
        for (const auto& view : page.contentStackView()->arrangedSubviews()) {
            if (std::dynamic_pointer_cast<veltroui::CardView>(view)) found.push_back(shownTexts(view));
        }
        return found;
    }
    // The texts of the section that stand outside the cards (messages, the disclaimer).
    static Lines loose(const CartDetailsViewController& page) {
        Lines found;
        for (const auto& view : page.contentStackView()->arrangedSubviews()) {
            if (std::dynamic_pointer_cast<veltroui::MessageView>(view)) {
                auto texts = shownTexts(view);
                found.insert(found.end(), texts.begin(), texts.end());
            }
        }
        return found;
    }
    std::size_t sent(const std::string& method, const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.method == method && request.url.find(part) != std::string::npos;
        }
        return count;
    }
    // A cart of the shop's phones as the gateway would describe it (the
    // shared cart's device content names them); built at once: the cart
    // carries a status error, so no status is asked for.
    static std::shared_ptr<rizirara::CartDetailsEntity> customCart(json document) {
        document["status"] = {{"errors", json::array({{{"errorMessage", "stale"}}})}};
        const json& built = document;
        return std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(built));
    }
    static json sandboxPhoneCart() {
        auto document = rizirara::testing::CartFixtures::cart({"ITEM-TP13-256-MID"});
        document["packages"][0]["subpackages"][0]["currentSubscriberInfo"] = {{"ptn", "5555550100"}};
        return document;
    }
    static std::shared_ptr<platform::Button> bottomButton(const CartDetailsViewController& page) {
        auto rows = viewsOfKind<veltroui::CorvanaButton>(page.bottomStackView());
        return rows.empty() ? nullptr : rows.front();
    }
    // The shared cart replaced by `cart`; the Sandbox's cart (and the device
    // content it loads) put in place first, once.
    void useCart(std::shared_ptr<rizirara::CartDetailsEntity> cart) {
        if (!sandboxCartReady) {
            ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
            sandboxCartReady = true;
        }
        rizirara::ShoppingCartEntity::shared()->cartDetailsEntity = std::move(cart);
    }
    // The page events whose name ends with `name`.
    std::size_t pageViews(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name.ends_with(name);
        return count;
    }

    bool sandboxCartReady = false;
};

// Cart mode over the Sandbox cart, segment by segment through the control:
// the totals box, each package's card, the shipping (free) and the taxes of
// the cart's ZIP code due today, the first bill; no purchase-option card,
// the disclaimer closing every section; OK closes the page once.
TEST_F(CartDetailsScreenTest, TheCartShowsItsMonthlyTodayAndFirstBillLinesPackageByPackage) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    // The screen that opened the page (the review cart's place).
    auto opener = push(std::make_shared<platform::ViewController>());
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    EXPECT_EQ(page->navigationItem().title(), getLocalizedString("Cart.Details.Title"));
    const auto segments = page->segmentControl();
    EXPECT_FALSE(segments->isHidden());
    EXPECT_EQ(segments->titleForSegment(0), "Monthly");
    EXPECT_EQ(segments->titleForSegment(1), "Due today");
    EXPECT_EQ(segments->titleForSegment(2), "First month");
    // The cart must carry a financing offer: its disclaimer above the totals.
    // Due today is taxed at the rate of owner1's ZIP code (10001, 8.875 %);
    // the monthly amounts are those of the rows below them (the bills' taxes
    // come with the bills): $37.50 less the $5.00 monthly device credit.
    EXPECT_EQ(shownTexts(page->topStackView()),
              (Lines{kFinancingDisclaimer, "Monthly", "$32.50", "Due today", "$653.24", "First month: $32.50"}));

    EXPECT_EQ(cards(*page), (std::vector<Lines>{
                                {"Upgrade for 555-555-0100", "Testphone 13\nPay monthly for 24 months", "$37.50",
                                 "Monthly device credit", "-$5.00"},
                                {"Upgrade for 555-555-0101", "Testphone 12\nPay the full price", "$0.00"},
                            }));
    EXPECT_EQ(loose(*page).back(), kUpgradeDisclaimer);

    select(page, kToday);
    EXPECT_EQ(cards(*page), (std::vector<Lines>{
                                // Financed: nothing of it is paid today; the tax is on what is.
                                {"Upgrade for 555-555-0100", "Testphone 13\n256 GB Midnight", "$0.00"},
                                {"Upgrade for 555-555-0101", "Testphone 12\n256 GB Black", "$599.99"},
                                {"Taxes and fees", "Shipping", "Free", "Estimated taxes", "$53.25"},
                            }));
    EXPECT_EQ(loose(*page), Lines{kUpgradeDisclaimer});

    select(page, kFirstMonth);
    EXPECT_EQ(cards(*page), (std::vector<Lines>{
                                {"Upgrade for 555-555-0100", "Testphone 13\nPay monthly for 24 months", "$37.50",
                                 "Monthly device credit", "-$5.00"},
                                {"Upgrade for 555-555-0101", "Testphone 12\nPay the full price", "$0.00"},
                            })) << "no purchase-option taxes in this cart";
    EXPECT_EQ(loose(*page), Lines{kUpgradeDisclaimer});


    // The cart moves to Seattle's ZIP code (10.25 %): due today follows.
    bool moved = false;
    rizirara::CartRepositoryImpl().updateCart(rizirara::CartRequestEntity("98101"), [&moved] { moved = true; },
                                              [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(moved);
    rizirara::CartInteractor().getCartDetails([](auto) {}, [](auto) {}, nullptr);
    loop->runUntilIdle();
    select(page, kToday);
    EXPECT_EQ(cards(*page).back(), (Lines{"Taxes and fees", "Shipping", "Free", "Estimated taxes", "$61.50"}));

    // OK, clicked twice, closes the page once.
    auto button = bottomButton(*page);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(platform::ControlState::normal), "Done");
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    UIDriver::tapButton(button);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), opener);
}

// The review cart's totals box, tapped twice, opens one page of the cart in
// cart mode, with the amounts the box showed; OK goes back to the review cart.
TEST_F(CartDetailsScreenTest, TheReviewCartsTotalsOpenThisPageOfTheCart) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
        platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
    ASSERT_TRUE(cart);
    push(cart);
    loop->runUntilIdle();
    const auto boxes = viewsOfKind<CartSummaryView>(cart->stackView());
    ASSERT_EQ(boxes.size(), 1u) << joinedLog();
    const auto boxTexts = shownTexts(boxes[0]);
    ASSERT_TRUE(UIDriver::tap(boxes[0]).ok()) << UIDriver::lastResult().reason();
    UIDriver::tap(boxes[0]);
    loop->runUntilIdle();

    auto page = std::dynamic_pointer_cast<CartDetailsViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(page) << joinedLog();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    const auto stack = selectedStack()->viewControllers();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], cart) << "one page over the review cart";
    const auto pageBoxes = viewsOfKind<CartSummaryView>(page->topStackView());
    ASSERT_EQ(pageBoxes.size(), 1u);
    EXPECT_EQ(shownTexts(pageBoxes[0]), boxTexts);
    EXPECT_EQ(cards(*page).size(), 2u);
    select(page, kToday);
    EXPECT_EQ(cards(*page).back(), (Lines{"Taxes and fees", "Shipping", "Free", "Estimated taxes", "$53.25"}));

    auto button = bottomButton(*page);
    ASSERT_TRUE(button);
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), cart);
}

// What a page built without a cart or without its texts would leave empty
// shows the internal error instead, and closes when the alert does: the
// order details with no order placed, the cart details with no cart.
TEST_F(CartDetailsScreenTest, APageWithoutItsCartShowsTheErrorNotAnEmptyPage) {
    for (const auto type : {DetailsType::confirm, DetailsType::cart}) {
        SCOPED_TRACE(type == DetailsType::cart ? "cart" : "confirm");
        rizirara::ShoppingCartEntity::shared()->clear();
        auto page = open(type);
        ASSERT_TRUE(page);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_TRUE(page->contentStackView()->arrangedSubviews().empty());
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        EXPECT_NE(selectedStack()->topViewController(), page);
    }
}

// The same for a content page that lacks the cart's texts or the checkout's:
// the internal error, not a page without its titles.
TEST_F(CartDetailsScreenTest, AContentPageWithoutItsPartsShowsTheError) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    const auto page = server->fixturesDir() / "content" / "en" / "content" / "app" / "veltro" / "en_us" / "account" /
                      "upgrade" / "_jcr_content.components.allchildren.json";
    std::ifstream in(page);
    const json full = json::parse(in);
    for (const std::string missing : {"cart", "upgradesummary"}) {
        SCOPED_TRACE(missing);
        json lacking = full;
        auto& children = lacking["children"];
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [&](const json& child) { return child.value("id", "") == missing; }),
                       children.end());
        forgetCachedAnswers();
        sandbox::Fault answer;
        answer.method = "GET";
        answer.path = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
        answer.status = 200;
        answer.body = lacking.dump();
        answer.times = 1;
        server->addFault(answer);
        auto shown = open(DetailsType::cart);
        ASSERT_TRUE(shown);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << joinedLog();
        EXPECT_TRUE(shown->contentStackView()->arrangedSubviews().empty());
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        EXPECT_NE(selectedStack()->topViewController(), shown);
    }
}

// The order just placed: its own title and "paid today" titles, its cart (not
// the current one), built at once without asking for the cart's status.
TEST_F(CartDetailsScreenTest, TheConfirmedOrderShowsWhatWasPaidToday) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto order = sandboxPhoneCart();
    order["cartPrice"]["todaysTotalCharge"] = 12.34;
    const json confirmation{{"cart", order}};
    rizirara::ShoppingCartEntity::shared()->confirmCartEntity =
        std::make_shared<rizirara::OrderConfirmationEntity>(veltro::Decoder(confirmation));
    const auto statusAsked = sent("GET", "/status");
    auto page = open(DetailsType::confirm);
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    EXPECT_EQ(page->navigationItem().title(), getLocalizedString("Order.Details.Title"));
    EXPECT_EQ(page->segmentControl()->titleForSegment(1), "Paid today");
    const auto top = shownTexts(page->topStackView());
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[2], "Paid today");
    EXPECT_EQ(top[3], "$12.34");
    EXPECT_EQ(sent("GET", "/status"), statusAsked);
}

// The frame by the page's mode, laid out again by a builder of its own over
// the page's loaded cart: the financing disclaimer stands above the totals
// only on a cart's page for a customer who must choose an offer, never on an
// offer's or the placed order's page, and a 10-point spacer stands there
// otherwise; with no segment picked the section holds only the disclaimer.
TEST_F(CartDetailsScreenTest, TheFinancingDisclaimerShowsOnTheCartsPageAloneAndNoSegmentLeavesTheClosingDisclaimer) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    ASSERT_TRUE(presenter && presenter->cartContentEntity() && presenter->upgradeSummaryContent() &&
                presenter->cartDetailsEntity());
    const auto rebuild = [&](bool subprime) {
        auto manager = std::make_shared<CartDetailsViewManager>(presenter, *presenter->cartContentEntity());
        manager->build(presenter->upgradeSummaryContent()->components.componentProperties, nullptr,
                       *presenter->cartDetailsEntity(), std::nullopt, subprime);
        loop->runUntilIdle();
    };
    const struct {
        const char* name;
        DetailsType type;
        bool subprime;
        bool disclaimer;
    } cases[] = {
        {"cart, must choose an offer", DetailsType::cart, true, true},
        {"cart", DetailsType::cart, false, false},
        {"offer", DetailsType::offer, true, false},
        {"placed order", DetailsType::confirm, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->setDetailType(c.type);
        rebuild(c.subprime);
        const auto top = page->topStackView()->arrangedSubviews();
        ASSERT_EQ(top.size(), 2u) << "one row above the totals box";
        EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::CardView>(top[1])) << "the totals box in its card";
        const auto above = shownTexts(top[0]);
        EXPECT_EQ(above, c.disclaimer ? Lines{kFinancingDisclaimer} : Lines{});
        if (!c.disclaimer) {
            EXPECT_EQ(top[0]->layoutHints().height, std::optional<double>(10));
        }
        EXPECT_FALSE(cards(*page).empty());
    }
    page->segmentControl()->setSelectedSegmentIndex(platform::SegmentedControl::kNoSegment);
    rebuild(false);
    EXPECT_TRUE(cards(*page).empty());
    EXPECT_EQ(loose(*page), Lines{kUpgradeDisclaimer});
    EXPECT_EQ(page->contentStackView()->arrangedSubviews().size(), 1u);
}

// A promotion's line by the page's mode: the placed order's details name each
// promotion by its confirmation title where it has one, the cart by its own
// title; a credit is shown as taken off, an amount already negative as it
// stands, and a zero amount shows none.
TEST_F(CartDetailsScreenTest, APromotionIsNamedByItsConfirmationTitleOnlyOnThePlacedOrder) {
    auto document = sandboxPhoneCart();
    auto& sub = document["packages"][0]["subpackages"][0];
    sub["macDiscounts"] = json::array({{{"macId", "M1"}, {"macStatus", "NEW_MAC"}, {"macType", "DEVICE"}, {"amount", 4},
                                        {"title", "Loyalty"}, {"confirm", {{"title", "Loyalty credit applied"}}}}});
    const json monthly = {{"recurringTerm", "24"}};
    sub["device"]["devicePrice"]["postPurchaseDiscounts"] = json::array(
        {{{"title", "Trade-in credit"}, {"amount", 10}, {"recurringInfo", monthly}, {"confirm", {{"title", "Trade-in applied"}}}},
         {{"title", "Price match"}, {"amount", -4}, {"recurringInfo", monthly}, {"confirm", json::object()}},
         {{"title", "Waived"}, {"amount", 0}, {"recurringInfo", monthly}}});
    useCart(customCart(document));
    const json confirmation{{"cart", document}};
    rizirara::ShoppingCartEntity::shared()->confirmCartEntity =
        std::make_shared<rizirara::OrderConfirmationEntity>(veltro::Decoder(confirmation));

    struct Case {
        DetailsType type;
        Lines promotions;
    };
    for (const auto& c : {Case{DetailsType::cart,
                               {"Loyalty", "-$4.00", "Trade-in credit", "-$10.00", "Price match", "-$4.00", "Waived"}},
                          Case{DetailsType::confirm, {"Loyalty credit applied", "-$4.00", "Trade-in applied", "-$10.00",
                                                      "Price match", "-$4.00", "Waived"}}}) {
        SCOPED_TRACE(c.type == DetailsType::cart ? "cart" : "placed order");
        auto page = open(c.type);
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        const auto shown = cards(*page);
        ASSERT_FALSE(shown.empty());
        const auto& card = shown.front();
        ASSERT_GT(card.size(), 3u) << ::testing::PrintToString(card);
        EXPECT_EQ(Lines(card.begin() + 3, card.end()), c.promotions) << "after the header, the device and its amount";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The first bill's fee line shows what is still due: the base price less its
// discount, titled by the fee's kind; a waived fee has no line, and the
// monthly section never shows one.
TEST_F(CartDetailsScreenTest, TheFirstBillShowsTheFeeStillDue) {
    struct Case {
        const char* kind;
        double base;
        double discount;
        std::optional<Lines> line;
    };
    const std::vector<Case> cases{
        {"UPGRADE_FEE", 35, 0, Lines{"Upgrade fee", "$35.00"}},
        {"UPGRADE_FEE", 35, 10, Lines{"Upgrade fee", "$25.00"}},
        {"ACTIVATION_FEE", 30, 12.5, Lines{"Activation fee", "$17.50"}},
        {"UPGRADE_FEE", 35, 35, std::nullopt},
        {"UPGRADE_FEE", 0, 0, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.kind) + " " + std::to_string(test.base) + " less " + std::to_string(test.discount));
        auto document = sandboxPhoneCart();
        document["packages"][0]["subpackages"][0]["device"]["devicePrice"]["deviceServiceFee"] = {
            {"serviceFeeType", test.kind}, {"serviceFeeBasePrice", test.base}, {"serviceFeeDiscount", test.discount}};
        useCart(customCart(document));
        auto page = open(DetailsType::cart);
        ASSERT_TRUE(page);
        select(page, kFirstMonth);
        const auto shown = cards(*page);
        ASSERT_EQ(shown.size(), 1u);
        const Lines device{"Upgrade for 555-555-0100", "Testphone 13\nPay monthly for 24 months", "$33.34"};
        Lines expected = device;
        if (test.line) expected.insert(expected.end(), test.line->begin(), test.line->end());
        EXPECT_EQ(shown.front(), expected);
        select(page, kMonthly);
        EXPECT_EQ(cards(*page), std::vector<Lines>{device});
    }
}

// A service of the package is listed when it is new, shown in the cart and
// chosen rather than brought by its group; a one-off charge only on the first
// bill, a monthly one on both.
TEST_F(CartDetailsScreenTest, OnlyNewShownChosenServicesAreListedAndOneOffsOnTheFirstBillAlone) {
    struct Case {
        const char* what;
        const char* key;
        json value;
        bool monthly;
        bool firstBill;
    };
    const std::vector<Case> cases{
        {"a monthly service", "chargeType", "MRC_CHARGE", true, true},
        {"a one-off charge", "chargeType", "ONE_TIME_CHARGE", false, true},
        {"not shown in the cart", "showInCart", false, false, false},
        {"carried forward", "serviceStatus", "CARRY_FORWARD", false, false},
        {"brought by its group", "mandatoryFromGroup", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = sandboxPhoneCart();
        // A service the content server describes.
        auto service = rizirara::testing::CartFixtures::service("INTLTXT");
        service[c.key] = c.value;
        document["packages"][0]["subpackages"][0]["services"] = json::array({service});
        useCart(customCart(document));
        // The cart's services described, as the cart's load leaves them.
        rizirara::SalesContentInteractorImpl().getServiceContent(
            {"INTLTXT"},
            [](std::shared_ptr<rizirara::ServiceContentEntity> content) {
                rizirara::ShoppingCartEntity::shared()->serviceContentEntity = std::move(content);
            },
            [](auto) {}, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(rizirara::ShoppingCartEntity::shared()->serviceContentEntity);
        auto page = open(DetailsType::cart);
        ASSERT_TRUE(page);
        const auto lists = [&](int segment) {
            select(page, segment);
            const auto shown = cards(*page);
            return !shown.empty() && std::find(shown.front().begin(), shown.front().end(), "International Texting") != shown.front().end();
        };
        EXPECT_EQ(lists(kMonthly), c.monthly);
        EXPECT_EQ(lists(kFirstMonth), c.firstBill);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A package with amounts of its own gets its card however the cart's
// pre-discount monthly total reads; one with nothing to show gets none.
TEST_F(CartDetailsScreenTest, APackageWithAmountsShowsWhateverTheCartsMonthlyTotal) {
    auto document = sandboxPhoneCart();
    document["cartPrice"]["totalMonthlyPriceBeforeDiscount"] = 0;
    auto second = rizirara::testing::CartFixtures::package("P2", "ITEM-TP12-256-BLK");
    auto& price = second["subpackages"][0]["device"]["devicePrice"];
    price["firstMonthInstallmentPrice"] = 0;
    price["deviceServiceFee"]["serviceFeeBasePrice"] = 0;
    second["subpackages"][0]["device"]["contractInfo"]["contractId"] = "ITEM-TP12-256-BLK-FULL";
    document["packages"].push_back(second);
    useCart(customCart(document));
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    for (const int segment : {kMonthly, kFirstMonth}) {
        SCOPED_TRACE(segment);
        select(page, segment);
        const auto shown = cards(*page);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().at(2), "$33.34");
    }
}

// Each package's card is headed by what the package brings, with its icon:
// a new line, or the upgrade of a line by its number (none without one). An
// icon the application's images lack leaves the header without an icon area.
TEST_F(CartDetailsScreenTest, APackagesCardIsHeadedByTheNewLineOrTheUpgradedNumber) {
    const auto images = resources / "Images";
    std::filesystem::create_directories(images);
    // The package (its type, the line it upgrades), the header it gets and its
    // icon ("" for none); the last case's picture is missing.
    const std::vector<std::tuple<const char*, json, const char*, const char*>> cases = {
        {"GROSS_ADD", json(), "New line", "new_line"},
        {"UPG", {{"ptn", "5555550100"}}, "Upgrade for 555-555-0100", "upgrade_icon"},
        {"UPG", json::object(), "Upgrade for ", "upgrade_icon"},
        {"UPG", json(), "Upgrade for ", "upgrade_icon"},
        {"GROSS_ADD", json(), "New line", ""},
    };
    for (const auto& [type, subscriber, header, icon] : cases) {
        SCOPED_TRACE(std::string(type) + " of " + subscriber.dump() + " icon " + icon);
        for (const char* name : {"new_line", "upgrade_icon"}) {
            std::filesystem::remove(images / (std::string(name) + ".svg"));
            if (*icon) std::ofstream(images / (std::string(name) + ".svg")) << "<svg/>";
        }
        auto document = rizirara::testing::CartFixtures::cart({"ITEM-TP13-256-MID"});
        document["packages"][0]["packageType"] = type;
        auto& sub = document["packages"][0]["subpackages"][0];
        sub.erase("currentSubscriberInfo");
        if (!subscriber.is_null()) sub["currentSubscriberInfo"] = subscriber;
        useCart(customCart(document));
        auto page = open(DetailsType::cart);
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        std::shared_ptr<platform::View> card;
        for (const auto& view : page->contentStackView()->arrangedSubviews()) {
            if (!card && std::dynamic_pointer_cast<veltroui::CardView>(view)) card = view;
        }
        ASSERT_TRUE(card);
        const auto headers = viewsOfKind<veltroui::MessageView>(card);
        ASSERT_EQ(headers.size(), 1u);
        EXPECT_EQ(headers.front()->messageLabel()->text(), header);
        EXPECT_EQ(headers.front()->iconView()->isHidden(), !*icon);
        if (*icon) {
            const auto& image = headers.front()->iconImageView()->image();
            EXPECT_EQ(image ? image->name : std::string("<none>"), icon);
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A line's plan shows its price with the services its group takes; under it
// the plan's priced required features, then those services. Only a plan with
// something under it opens: a plan alone has no chevron that flips and opens
// nothing.
TEST_F(CartDetailsScreenTest, APlanCountsItsGroupsServicesAndOpensOnlyOntoWhatIsUnderIt) {
    const auto service = [](const char* name, double price, bool ofTheGroup) {
        return json{{"name", name},          {"serviceSOCSKU", name},     {"price", price},
                    {"serviceStatus", "NEW"}, {"chargeType", "MRC_CHARGE"}, {"showInCart", ofTheGroup},
                    {"mandatoryFromGroup", ofTheGroup}};
    };
    struct Case {
        const char* name;
        json services;
        json features;
        Lines plan;
        Lines details;
    };
    const Case cases[] = {
        {"the plan alone", json::array(), json(), {"Unlimited Plus", "$70.00"}, {}},
        {"a service of the plan's group", json::array({service("Hotspot 15 GB", 10, true)}), json(),
         {"Unlimited Plus", "$80.00"}, {"Hotspot 15 GB", "$10.00"}},
        {"priced features and the group's services",
         json::array({service("Hotspot", 10, true), service("Extra", 5, false)}),
         json::array({{{"requiredSOCSKU", "X"}, {"requiredSOCDescription", "Free feature"}, {"price", 0}},
                      {{"requiredSOCSKU", "Y"}, {"requiredSOCDescription", "Paid feature"}, {"price", 2.5}}}),
         {"Unlimited Plus", "$80.00"}, {"Paid feature", "$2.50", "Hotspot", "$10.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line's phone on its plan.
        auto document = rizirara::testing::CartFixtures::cart({"ITEM-TP13-256-MID"});
        document["packages"][0]["packageType"] = "GROSS_ADD";
        auto& sub = document["packages"][0]["subpackages"][0];
        sub["plan"] = {{"planSOCSKU", "UNLPLUS"}, {"name", "Unlimited Plus"}, {"price", 70.0}};
        if (!c.features.is_null()) sub["plan"]["planRequiredSocs"] = c.features;
        sub["services"] = c.services;
        useCart(customCart(document));
        auto page = open(DetailsType::cart);
        ASSERT_TRUE(page);
        const auto plans = viewsOfKind<veltroui::ExpandableView>(page->contentStackView());
        ASSERT_EQ(plans.size(), 1u);
        EXPECT_EQ(shownTexts(plans.front()->headerStackView()), c.plan);
        Lines details;
        for (const auto& row : plans.front()->bodyStackView()->arrangedSubviews()) {
            const auto texts = shownTexts(row);
            details.insert(details.end(), texts.begin(), texts.end());
        }
        EXPECT_EQ(details, c.details);
        EXPECT_EQ(plans.front()->isExpandable(), !c.details.empty());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Promotions by section: recurring credits monthly (a removed one struck
// through), every device promotion on the first bill, the promotions before
// purchase today (an untitled one left out); an information button shows the
// promotion's description and terms; the overflow message closes the monthly
// section and the purchase-option taxes the first bill.
TEST_F(CartDetailsScreenTest, PromotionsAndClosingLinesFollowTheirSection) {
    auto document = sandboxPhoneCart();
    document["cartPrice"]["subsequentMonthsInvoiceTotalChargeOverflow"] = 12.5;
    document["cartPrice"]["totalTaxesOnPPOIB"] = 3.21;
    auto& sub = document["packages"][0]["subpackages"][0];
    sub["device"]["devicePrice"]["deviceServiceFee"]["serviceFeeBasePrice"] = 0;
    sub["macDiscounts"] = json::array({{{"macId", "M1"}, {"macStatus", "SYSTEM_REMOVED_MAC"}, {"macType", "DEVICE"},
                                        {"amount", 4}, {"title", "Loyalty"}}});
    sub["device"]["devicePrice"]["postPurchaseDiscounts"] = json::array(
        {{{"title", "Trade-in credit"}, {"amount", 10}, {"recurringInfo", {{"recurringTerm", "24"}}},
          {"description", "Credited monthly"}, {"legalese", "Terms apply"}},
         {{"title", "One-off"}, {"amount", 5}}});
    sub["device"]["devicePrice"]["prePurchaseDiscounts"] =
        json::array({{{"title", "Instant"}, {"amount", 12.5}}, {{"title", "Zero"}, {"amount", 0}}, {{"amount", 3}}});
    useCart(customCart(document));
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    const std::string header = "Upgrade for 555-555-0100";
    const std::string device = "Testphone 13\nPay monthly for 24 months";
    const std::string removed = getLocalizedString("Upgrade.Flow.Removed.Message") + "Loyalty";

    EXPECT_EQ(cards(*page), (std::vector<Lines>{{header, device, "$33.34", removed, "-$4.00", "Trade-in credit", "-$10.00"}}));
    EXPECT_EQ(loose(*page).size(), 2u) << "the overflow message, then the disclaimer";

    select(page, kFirstMonth);
    EXPECT_EQ(cards(*page), (std::vector<Lines>{
                                {header, device, "$33.34", removed, "-$4.00", "Trade-in credit", "-$10.00", "One-off", "-$5.00"},
                                {"Taxes and fees", "Device agreement taxes", "$3.21"},
                            }));
    EXPECT_EQ(loose(*page), Lines{kUpgradeDisclaimer});

    select(page, kToday);
    const auto today = cards(*page);
    ASSERT_EQ(today.size(), 2u);
    EXPECT_EQ(today.front(), (Lines{header, "Testphone 13\n256 GB Midnight", "$799.99", "Instant", "-$12.50", "Zero"}));

    select(page, kMonthly);
    const auto buttons = viewsOfKind<platform::Button>(page->contentStackView());
    std::vector<std::shared_ptr<platform::Button>> shown;
    for (const auto& button : buttons) {
        if (!button->isHidden() && button->accessibilityLabel() == "More information") shown.push_back(button);
    }
    ASSERT_EQ(shown.size(), 1u) << "only the promotion with a description or terms";
    ASSERT_TRUE(UIDriver::tapButton(shown.front()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Credited monthly\nTerms apply");
}

// Each mode reports its page under its own name, the shared cart's order type
// first; an offer's id alone does not make the page an offer's. Without a
// shared cart the page view is not sent, and the debug log says so.
TEST_F(CartDetailsScreenTest, EachModeIsReportedUnderItsOwnPageName) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    struct Case {
        DetailsType type;
        std::optional<std::string> offerID;
        const char* name;
    };
    const Case cases[] = {
        {DetailsType::cart, std::nullopt, "Upgrade - Cart Details"},
        {DetailsType::cart, "OFFER-1", "Upgrade - Cart Details"},
        {DetailsType::offer, "OFFER-1", "Upgrade - VPO Compare Financing Offer"},
        {DetailsType::confirm, std::nullopt, "Upgrade - Order Details"},
    };
    for (const auto& c : cases) {
        auto page = std::dynamic_pointer_cast<CartDetailsViewController>(
            platform::Storyboard::named(CartDetailsViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(page && page->presenter());
        page->setDetailType(c.type);
        page->setFinancingOfferID(c.offerID);
        EXPECT_EQ(page->presenter()->getPageName(), c.name) << c.offerID.value_or("no offer");
    }

    auto page = std::dynamic_pointer_cast<CartDetailsViewController>(
        platform::Storyboard::named(CartDetailsViewController::kStoryboard)->instantiateInitialViewController());
    ASSERT_TRUE(page && page->presenter());
    page->setDetailType(DetailsType::cart);
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity = nullptr;
    const auto events = analytics->events.size();
    page->presenter()->reportAnalytics();
    loop->runUntilIdle();
    EXPECT_EQ(analytics->events.size(), events);
    EXPECT_NE(joinedLog().find("This should never be happening"), std::string::npos);
    EXPECT_EQ(page->presenter()->getPageName(), " - Cart Details");
}

// In cart mode the shared cart's own status errors decide at once: such a
// cart is built without asking the order's status, and so without the
// financing disclaimer; a cart without errors asks the status, which lists
// the financing offers for owner1's cart. The page view does not wait for
// that answer: a status that cannot be had leaves the page unbuilt and its
// error shown, and the view is reported all the same.
TEST_F(CartDetailsScreenTest, TheCartsStatusErrorsSpareTheStatusCheck) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(cart);
    using Status = rizirara::CartDetailsEntity::Status;
    const auto statusOf = [](json errors) {
        const json document{{"errors", std::move(errors)}};
        return Status(veltro::Decoder(document));
    };
    const struct {
        const char* name;
        std::optional<Status> status;
        std::size_t statusAsked;
        bool disclaimer;
    } cases[] = {
        {"the cart carries an error", statusOf(json::array({{{"errorMessage", "stale"}}})), 0, false},
        {"no status", std::nullopt, 1, true},
        {"an empty error list", statusOf(json::array()), 1, true},
    };
    const std::string pageName = "Upgrade - Cart Details";
    std::size_t viewsOfABuiltPage = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cart->status = c.status;
        forgetCachedAnswers();
        const auto asked = sent("GET", "/status");
        const auto views = pageViews(pageName);
        auto page = open(DetailsType::cart);
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        EXPECT_EQ(sent("GET", "/status") - asked, c.statusAsked);
        const auto top = shownTexts(page->topStackView());
        ASSERT_FALSE(top.empty());
        EXPECT_EQ(top.front() == kFinancingDisclaimer, c.disclaimer);
        EXPECT_FALSE(cards(*page).empty());
        viewsOfABuiltPage = pageViews(pageName) - views;
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }

    cart->status.reset();
    forgetCachedAnswers();
    server->addFault({.method = "GET", .path = "/api/digital/inappupgrade/orders/{cartId}/status", .status = 500, .times = 1});
    const auto views = pageViews(pageName);
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    EXPECT_TRUE(shownAlert()) << "the status that could not be had is told";
    EXPECT_TRUE(cards(*page).empty()) << "the page is not built without it";
    EXPECT_EQ(pageViews(pageName) - views, viewsOfABuiltPage) << "the view is reported without waiting for the status";
}

// Each segment change is a load pass of the base's generation: a change made
// before the answers of the one before arrived leaves that pass unbuilt, so
// the page is built (and its view reported) once, with the segment chosen last.
TEST_F(CartDetailsScreenTest, ASupersededPassIsNotBuilt) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    const auto name = page->presenter()->getPageName();
    const auto views = pageViews(name);
    ASSERT_TRUE(UIDriver::selectSegment(page->segmentControl(), kToday).ok());
    ASSERT_TRUE(UIDriver::selectSegment(page->segmentControl(), kFirstMonth).ok());
    loop->runUntilIdle();
    EXPECT_EQ(pageViews(name) - views, 1u);
    EXPECT_EQ(cards(*page).size(), 2u);
    ASSERT_GE(cards(*page).front().size(), 3u);
    EXPECT_EQ(cards(*page).front()[2], "$37.50");
    EXPECT_FALSE(shownAlert());
}

// A segment changed after the first stage of a load answered and before its
// second did: the superseded load, answering first, neither ends the loading
// of the load after it nor builds the page; the latest one builds it once.
TEST_F(CartDetailsScreenTest, ALoadSupersededBetweenItsStagesLeavesTheLatestOneLoading) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    const auto name = page->presenter()->getPageName();
    const auto views = pageViews(name);
    forgetCachedAnswers();
    const auto hold = [this](const char* path, int delayMs) {
        sandbox::Fault slow;
        slow.method = "GET";
        slow.path = path;
        slow.delayMs = delayMs;
        slow.times = 1;
        server->addFault(slow);
    };
    const char* options = "/etc/adminpage.getcontent.device-payment-options.json";
    const char* checkout = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    const auto loading = [&page] {
        auto status = page->presenter()->statusController();
        return status && status->isShown();
    };
    hold(options, 2000);
    const auto asked = sent("GET", options);
    ASSERT_TRUE(UIDriver::selectSegment(page->segmentControl(), kToday).ok());
    loop->runUntilIdle();
    ASSERT_EQ(sent("GET", options) - asked, 1u) << "the first load is in its second stage";
    // The load after it waits on its first stage.
    forgetCachedAnswers();
    hold(checkout, 6000);
    const auto checkoutAsked = sent("GET", checkout);
    ASSERT_TRUE(UIDriver::selectSegment(page->segmentControl(), kFirstMonth).ok());
    loop->runUntilIdle();
    ASSERT_EQ(sent("GET", checkout) - checkoutAsked, 1u);
    loop->advance(3);
    loop->runUntilIdle();
    EXPECT_TRUE(loading()) << "the superseded load's answer leaves the latest one loading";
    EXPECT_EQ(pageViews(name), views) << "nor does it build the page";
    loop->advance(5);
    loop->runUntilIdle();
    EXPECT_FALSE(loading());
    EXPECT_EQ(pageViews(name) - views, 1u);
    const auto built = cards(*page);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_NE(std::find(built.front().begin(), built.front().end(), "$37.50"), built.front().end());
    EXPECT_FALSE(shownAlert());
}

// A long cart's cards are laid out a few packages a turn: work posted
// meanwhile (a click) runs before the page is complete, and every build, also
// one begun while the last was still laying out, ends with each package's
// card once, in the cart's order, and the disclaimer last.
TEST_F(CartDetailsScreenTest, ALongCartIsLaidOutInSlicesWithEachCardOnceInOrder) {
    constexpr int kPackages = 300;
    auto document = sandboxPhoneCart();
    const auto first = document["packages"][0];
    document["packages"] = json::array();
    Lines headers;
    for (int i = 0; i < kPackages; ++i) {
        auto package = first;
        package["packageId"] = "P" + std::to_string(i + 1);
        char ptn[16];
        std::snprintf(ptn, sizeof ptn, "55555%05d", 100 + i);
        package["subpackages"][0]["currentSubscriberInfo"]["ptn"] = ptn;
        document["packages"].push_back(package);
        headers.push_back("Upgrade for " + std::string(ptn).substr(0, 3) + "-" + std::string(ptn).substr(3, 3) + "-" +
                          std::string(ptn).substr(6));
    }
    useCart(customCart(document));
    auto page = open(DetailsType::cart);
    ASSERT_TRUE(page);
    const auto eachOnceInOrder = [&] {
        Lines shown;
        for (const auto& card : cards(*page)) shown.push_back(card.empty() ? std::string() : card.front());
        EXPECT_EQ(shown, headers);
        EXPECT_EQ(loose(*page).back(), kUpgradeDisclaimer);
    };
    eachOnceInOrder();

    // A new load; a look at the page after every turn finds its cards coming in.
    const auto before = page->presenter()->viewManager();
    page->presenter()->presentScene();
    bool seenBuilding = false;
    std::size_t cardsAtClick = 0;
    int turns = 0;
    std::function<void()> look = [&] {
        const auto manager = page->presenter()->viewManager();
        if (manager && manager != before && manager->isBuilding()) {
            seenBuilding = true;
            loop->post([&] { cardsAtClick = cards(*page).size(); });
            // Laid out anew while the cards still come.
            page->presenter()->presentScene();
            return;
        }
        if (++turns < 100000) loop->post(look);
    };
    loop->post(look);
    loop->runUntilIdle();
    ASSERT_TRUE(seenBuilding) << "the cards wait for later turns";
    EXPECT_GT(cardsAtClick, 0u) << "the old cards went as the first new ones came";
    EXPECT_LT(cardsAtClick, static_cast<std::size_t>(kPackages)) << "the click ran while the cards were laid out";
    EXPECT_FALSE(page->presenter()->viewManager()->isBuilding());
    eachOnceInOrder();
}

} // namespace cart_details_screen_tests
} // namespace veltro::testing
