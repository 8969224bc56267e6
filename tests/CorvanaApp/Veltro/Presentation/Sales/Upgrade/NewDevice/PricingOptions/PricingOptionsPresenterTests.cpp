/*
 * Exercises the pricing options step of the sales flow against the Sandbox server, from the
 * request for an item to the contract that Continue writes. The fixture signs a user in, fills the
 * shared ShoppingEntity with a flow and an item, pushes the storyboard's screen and drains the
 * event loop. Tests then read the result back through four channels: the view tree, the requests
 * sent, the analytics events and the session. The session has to be filled before the screen is
 * pushed, because the item look-up goes out while the loop runs. Tests that loop over cases call
 * rebuildTabs between them, so each case pushes its screen onto new tabs.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/SegmentedView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {
namespace pricing_options_presenter_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using Strings = std::vector<std::string>;

constexpr const char* kMidnight128 = "ITEM-TP13-128-MID";
constexpr const char* kSky128 = "ITEM-TP13-128-SKY";
// These contract ids are also the binding texts of the cards, so one constant serves for
// cardIDs(), selectedOptionID() and the contract id in the session.
constexpr const char* kFull = "ITEM-TP13-128-MID-FULL";
constexpr const char* kMonths24 = "ITEM-TP13-128-MID-FIN24";
constexpr const char* kMonths36 = "ITEM-TP13-128-MID-FIN36";
constexpr const char* kItemPath = "/devices/deviceitems/";

// One contract pricing as the gateway answers it.
nlohmann::json pricing(const std::string& id, bool tradeIn, double today, double monthly, double baseToday,
                       double baseMonthly) {
    // Each amount comes with its base amount. An equal pair means no discount and no struck label;
    // a base that differs, such as 28.34 against 33.34, makes the card show the base struck
    // through.
    return {{"contractInfo", {{"contractId", id}, {"tradeInRequired", tradeIn}}},
            {"nonMACDiscounts", nlohmann::json::array()},
            {"macDiscounts", nlohmann::json::array()},
            {"todaysTotal", today},
            {"baseTodaysTotal", baseToday},
            {"finalMonthlyPayment", monthly},
            {"baseMonthlyPayment", baseMonthly},
            {"portInDiscount", false}};
}
// For tests that look at ids and order only: nothing due today, 10 a month, and bases equal to
// both, so no struck amount appears.
nlohmann::json pricing(const std::string& id, bool tradeIn = false) { return pricing(id, tradeIn, 0, 10, 0, 10); }

// The Testphone 13 128 GB Midnight answered with these pricings only.
std::string itemAnswer(const nlohmann::json& pricings) {
    // The braces around the single characteristic make a JSON array of one string, not a plain
    // string.
    nlohmann::json item = {{"itemId", kMidnight128},
                           {"inventoryStatus", "IN_STOCK"},
                           {"contractPricings", pricings},
                           {"deviceCharacteristics", {"PARTICIPATES_IN_PORT_IN_DISCOUNT"}}};
    nlohmann::json product = {{"productId", "DEV-TP13-128"}, {"defaultItemId", kMidnight128}, {"items", {item}}};
    // A brace list made up of key and value pairs becomes a JSON object, and one that is not
    // becomes an array. The additional pair of braces here therefore makes deviceDetails an array
    // holding one group.
    return nlohmann::json{{"deviceDetails",
                           {{{"groupId", "GROUP-TP13"}, {"defaultProductId", "DEV-TP13-128"}, {"products", {product}}}}}}
        .dump();
}

// The pricing options of the Sandbox's Testphone 13 as the product page
// leaves the session: the picked item, the flow of the shopping intent.
class PricingOptionsScreen : public SandboxScreenTest {
protected:
    // The defaults give the common case: an owner upgrading with the Midnight item. Passing
    // std::nullopt as the item leaves the session without one.
    std::shared_ptr<PricingOptionsViewController> open(ShoppingEntity::Flow flow = ShoppingEntity::Flow::upgrade,
                                                       const std::optional<std::string>& item = kMidnight128,
                                                       const std::string& user = "owner1") {
        signInUser(user);
        rebuildTabs();
        tabs->setSelectedIndex(2);
        // Lets the selected tab finish its own loads first, so their requests lie before
        // requestsBefore and are not taken for the screen's.
        loop->runUntilIdle();
        ShoppingEntity::startShopping(flow);
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
        ShoppingEntity::shared()->itemId = item;
        return openScreen();
    }
    std::shared_ptr<PricingOptionsViewController> openScreen() {
        // Has to be read before the screen is made and pushed; taken any later, the screen's first
        // look-up could be missed by itemLookUps().
        requestsBefore = transport->requests().size();
        screen = std::dynamic_pointer_cast<PricingOptionsViewController>(
            platform::Storyboard::named(PricingOptionsViewController::kStoryboard)->instantiateInitialViewController());
        push(screen);
        // Loads are asynchronous: until the loop has run, the stack has no cards that depend on
        // the item's answer.
        loop->runUntilIdle();
        return screen;
    }
    std::shared_ptr<PricingOptionsPresenter> presenter() const { return screen->presenter(); }
    // Collected from the stack at each call. Choosing another segment loads the item again and
    // rebuilds the content, so a card pointer kept from before may no longer be on the screen.
    std::vector<std::shared_ptr<veltroui::CardView>> cards() const {
        return viewsOfKind<veltroui::CardView>(screen->mainStackView());
    }
    // The order is that of the views, and tests compare whole lists, so a card that is missing,
    // repeated or out of place fails them.
    Strings cardIDs() const {
        Strings ids;
        for (const auto& card : cards()) ids.push_back(bindingText(*card));
        return ids;
    }
    // A list instead of a single id, so that two cards selected at once fail the comparison with a
    // one-element list.
    Strings selectedCards() const {
        Strings ids;
        for (const auto& card : cards()) {
            if (card->isSelected()) ids.push_back(bindingText(*card));
        }
        return ids;
    }
    // Gives null for an id that has no card; tap() asserts on that, so a missing card is reported
    // there instead of being dereferenced.
    std::shared_ptr<veltroui::CardView> card(const std::string& id) const {
        for (const auto& each : cards()) {
            if (bindingText(*each) == id) return each;
        }
        return nullptr;
    }
    // The texts of a card's labels, in order.
    static Strings textsOf(const std::shared_ptr<platform::View>& view) {
        Strings texts;
        for (const auto& label : viewsOfKind<platform::Label>(view)) {
            // Visibility is not looked at here, only whether there is text. The test of the struck
            // amounts checks isHidden itself for that reason.
            if (!label->text().empty()) texts.push_back(label->text());
        }
        return texts;
    }
    static bool has(const Strings& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Null stands for no segmented view and also for two or more. A test that asserts a control
    // after a reload thereby also checks that the old one was removed.
    std::shared_ptr<platform::SegmentedControl> segments() const {
        auto views = viewsOfKind<SegmentedView>(screen->mainStackView());
        return views.size() == 1 ? views.front()->segmentControl() : nullptr;
    }
    // A failed ASSERT returns from this helper only, and the calling test runs on. The loop is
    // drained afterwards, so whatever the tap started has finished when the helper returns.
    void tap(const std::shared_ptr<platform::View>& view) {
        ASSERT_TRUE(view);
        ASSERT_TRUE(UIDriver::tap(view).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The item look-ups sent since the screen opened.
    Strings itemLookUps() const {
        Strings urls;
        const auto requests = transport->requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            // The closing question mark ends the id: a path ending in ITEM-TP13-128-MID-FULL? does
            // not match, nor does a look-up of the Sky item.
            if (requests[i].url.find(std::string(kItemPath) + kMidnight128 + "?") != std::string::npos) {
                urls.push_back(requests[i].url);
            }
        }
        return urls;
    }
    // The screen of an upgrade whose item the Sandbox answers with these pricings.
    void openWithPricings(const nlohmann::json& pricings) {
        signInUser("owner1");
        rebuildTabs();
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->itemId = kMidnight128;
        answerItemWith(itemAnswer(pricings));
        openScreen();
    }
    // Uses the fault mechanism with status 200 to replace a good answer by another good one. The
    // path keeps its {accountId} placeholder, so callers need not know the signed-in user's
    // account.
    void answerItemWith(const std::string& body, int times = 1) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = "/api/digital/lookup/accounts/{accountId}/devices/deviceitems/" + std::string(kMidnight128);
        fault.status = 200;
        fault.body = body;
        fault.times = times;
        server->addFault(fault);
    }
    // A stand-in for the flow's next screen (another one's work): how often it was pushed.
    std::shared_ptr<int> standIn(const std::string& storyboard, const std::string& screenClass) {
        // The counter is shared with the registered factory, so it stays valid for as long as the
        // scene is registered, even after the test has dropped its own pointer. Every call starts
        // a new counter at 0, which lets looped cases compare with 1.
        auto opened = std::make_shared<int>(0);
        platform::Storyboard::registerScene(storyboard, storyboard, [opened, screenClass] {
            ++*opened;
            return makeSalesScreen(screenClass).first;
        }, true);
        return opened;
    }
    void tapContinueTwice() {
        auto button = presenter()->continueButton();
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        // The result is dropped on purpose: by now the button may be disabled and refuse the tap.
        // The loop has not run since the first tap, so this one arrives while the first is still
        // being handled.
        UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    // An empty optional means that Continue has written no pricing, so the result compares
    // directly with an expected value that may be absent.
    std::optional<std::string> sessionContract() const {
        const auto& chosen = ShoppingEntity::shared()->contractPricing;
        return chosen ? std::optional<std::string>(chosen->contractInfo.contractID) : std::nullopt;
    }

    // Owning the screen keeps it alive after it was popped, so comparing it with topScreen() stays
    // meaningful.
    std::shared_ptr<PricingOptionsViewController> screen;
    // Index of the first request that belongs to the current screen. Only openScreen() sets it.
    std::size_t requestsBefore = 0;
};

// --- What the upgrade shows ------------------------------------------------------------

TEST_F(PricingOptionsScreen, TheUpgradeShowsACardPerPricingWithItsTextsAndAmountsTheFirstChosen) {
    open();
    ASSERT_EQ(topScreen(), screen);
    EXPECT_FALSE(shownAlert());
    // In the catalogue's order, the lowest monthly payment first: the one the
    // wall and the product page showed is chosen.
    EXPECT_EQ(cardIDs(), (Strings{kMonths36, kMonths24, kFull})) << "the 36-month pricing needs a trade-in: one such card";
    EXPECT_EQ(selectedCards(), Strings{kMonths36});
    EXPECT_TRUE(UIDriver::findText(window, "Choose how to pay"));
    EXPECT_FALSE(segments()) << "no port-in switch in an upgrade";

    struct Case {
        const char* id;
        const char* name;
        const char* today;
        const char* monthly;
    };
    // Spread over its term, either monthly price comes to just over the full $799.99: 24 times
    // 33.34 is 800.16, and 36 times 22.23 is 800.28.
    for (const auto& c : {Case{kFull, "Pay the full price", "$799.99", "$0.00"},
                          Case{kMonths24, "Pay monthly for 24 months", "$0.00", "$33.34"},
                          Case{kMonths36, "Pay monthly for 36 months with a trade-in", "$0.00", "$22.23"}}) {
        const auto texts = textsOf(card(c.id));
        EXPECT_TRUE(has(texts, c.name)) << c.id;
        EXPECT_TRUE(has(texts, "Due today")) << c.id;
        EXPECT_TRUE(has(texts, c.today)) << c.id;
        EXPECT_TRUE(has(texts, c.monthly)) << c.id;
    }
    // Exactly one look-up: opening the screen must not price the item twice.
    ASSERT_EQ(itemLookUps().size(), 1u);
    EXPECT_NE(itemLookUps().front().find("flow=UPGRADE"), std::string::npos);
}

TEST_F(PricingOptionsScreen, PaymentOptionTextsOfNoCatalogueContractGiveNoCard) {
    open();
    const auto ids = cardIDs();
    // The ids are compared with the cards, while the names below are searched in the whole window,
    // which also covers a text shown outside a card.
    for (const char* key : {"INSTALLMENT-24", "LEASE-18", "FULL-RETAIL"}) {
        EXPECT_FALSE(has(ids, key)) << key;
    }
    for (const char* name : {"Pay monthly for 24 months with your number", "Lease for 18 months", "Pay in full"}) {
        EXPECT_FALSE(UIDriver::findText(window, name)) << name;
    }
}

TEST_F(PricingOptionsScreen, AnOptionsDetailsOpenAndCloseAndADealShowsItsText) {
    open();
    auto full = card(kFull);
    ASSERT_TRUE(full);
    std::shared_ptr<platform::Button> details;
    // The link is found by its closed title and then kept as a pointer, because a tap changes that
    // title and the same search would no longer find it.
    for (const auto& button : viewsOfKind<platform::Button>(full)) {
        if (button->currentTitle() == "View offer details") details = button;
    }
    ASSERT_TRUE(details);
    // The button carries the stack it shows and hides as its binding data. The cast has to name
    // exactly shared_ptr of StackView: std::any does not convert to a base type and throws on a
    // mismatch.
    auto stack = std::any_cast<std::shared_ptr<platform::StackView>>(details->bindingData());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(stack->isHidden()) << "the details start hidden";
    EXPECT_EQ(details->accessibilityLabel(), "View offer details, Pay the full price") << "each option's link names its option";

    tap(details);
    EXPECT_FALSE(stack->isHidden());
    EXPECT_EQ(details->currentTitle(), "Hide offer details");
    EXPECT_EQ(details->accessibilityLabel(), "Hide offer details, Pay the full price");
    // The link sits inside the full price card, so a tap that also reached the card would move the
    // choice from the 36-month card to this one.
    EXPECT_EQ(selectedCards(), Strings{kMonths36}) << "the button chooses nothing";

    auto deal = UIDriver::findText(window, "$50 off when you upgrade Deal details");
    ASSERT_TRUE(deal) << "the first deal's row";
    tap(deal.view);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Deal details");
    ASSERT_TRUE(alert->message());
    // Title, description and legal text, parted by blank lines.
    EXPECT_EQ(*alert->message(),
              "$50 off when you upgrade\n\nTake $50 off the full price of a Testphone 13 when you upgrade a "
              "line.\n\nOne per line. Not combinable with other device offers.");
    ASSERT_EQ(alert->actions().size(), 1u);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "the alert leaves the screen as it was";

    // Tapping again has to undo all three effects together: the hidden state, the title and the
    // accessibility label.
    tap(details);
    EXPECT_TRUE(stack->isHidden());
    EXPECT_EQ(details->currentTitle(), "View offer details");
    EXPECT_EQ(details->accessibilityLabel(), "View offer details, Pay the full price");
}

// A deal's text is made of what its discount holds: a description that is
// there but empty keeps the legal text out (and so the deal has no row);
// only an absent description lets the legal text stand alone.
TEST_F(PricingOptionsScreen, ADealsTextIsMadeOfWhatItsDiscountHolds) {
    struct Case {
        const char* id;
        std::optional<std::string> title, description, legalese;
        std::optional<std::string> deal; // none: no row
    };
    // The title brings its blank line along even when nothing follows, so a title alone gives
    // "Headline" and two line breaks. A description followed by an empty legal text gets no such
    // ending: "Just this." stays as it is.
    const std::vector<Case> cases = {
        {"ALL", "Save", "Half off.", "Terms apply.", "Save\n\nHalf off.\n\nTerms apply."},
        {"EMPTY-DESCRIPTION", std::nullopt, "", "Legal only.", std::nullopt},
        {"NO-DESCRIPTION", std::nullopt, std::nullopt, "Legal alone.", "Legal alone."},
        {"DESCRIPTION-ONLY", std::nullopt, "Just this.", "", "Just this."},
        {"TITLE-ONLY", "Headline", std::nullopt, std::nullopt, "Headline\n\n"},
    };
    auto discounts = nlohmann::json::array();
    int priority = 0;
    for (const auto& c : cases) {
        // The priorities count up from 1 in the order of the cases, so the rows can be compared
        // with the cases one after the other.
        nlohmann::json d = {{"amount", 50}, {"promotionId", c.id}, {"displayPriority", ++priority}};
        // A missing value leaves its key out altogether. Writing an empty string instead would
        // erase the difference between an absent and an empty description that this test is about.
        if (c.title) d["title"] = *c.title;
        if (c.description) d["description"] = *c.description;
        if (c.legalese) d["legalese"] = *c.legalese;
        discounts.push_back(d);
    }
    auto offered = pricing(kMonths24);
    offered["nonMACDiscounts"] = discounts;
    openWithPricings(nlohmann::json::array({offered}));
    auto shown = card(kMonths24);
    ASSERT_TRUE(shown);

    Strings deals;
    Strings rows;
    for (const auto& label : viewsOfKind<platform::Label>(shown)) {
        // The pointer form of any_cast gives null for labels that carry something else or nothing,
        // so only the rows holding a deal's text are collected, whatever else the card shows.
        if (const auto* deal = std::any_cast<std::string>(&label->bindingData())) {
            deals.push_back(*deal);
            rows.push_back(label->text());
        }
    }
    Strings expected;
    Strings expectedRows;
    for (const auto& c : cases) {
        if (!c.deal) continue;
        expected.push_back(*c.deal);
        // Without a title the row is the link text with its leading space, " Deal details". Four
        // of the five cases give a row; the one with the empty description is skipped above.
        expectedRows.push_back(c.title.value_or("") + " Deal details");
    }
    EXPECT_EQ(deals, expected);
    EXPECT_EQ(rows, expectedRows) << "a row shows the title and the link text alone";
}

// --- Continue -------------------------------------------------------------------------------

// From the product page's Add to cart: the pricing options come next; a
// chosen pricing and Continue (a double click) ask the flow's next step once.
TEST_F(PricingOptionsScreen, FromTheProductPageAChosenPricingAndContinueAskTheNextStepOnce) {
    struct Case {
        const char* contract;
        const char* storyboard;
        const char* screenClass;
    };
    // The pricing decides the next step: the 24-month one leads to the protection screen, the
    // 36-month one, which needs a trade-in, to the condition of the old device.
    for (const auto& c : {Case{kMonths24, "EquipmentProtection", "EquipmentProtectionViewController"},
                          Case{kMonths36, "TradeInDeviceConditionDetails", "TradeInDeviceConditionDetailsViewController"}}) {
        SCOPED_TRACE(c.contract);
        signInUser("owner1");
        rebuildTabs();
        auto page = std::dynamic_pointer_cast<ProductDetailsViewController>(
            openCatalogueScreen(*this, catalogueScreen("ProductDetails")));
        ASSERT_TRUE(page);
        loop->runUntilIdle();
        ASSERT_TRUE(UIDriver::tapButton(page->presenter()->addToCartButton()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        // The screen is reached through the product page here and not through openScreen(), so
        // requestsBefore is not set for it and this test counts all requests itself.
        screen = std::dynamic_pointer_cast<PricingOptionsViewController>(topScreen());
        ASSERT_TRUE(screen) << "Add to cart opens the pricing options";
        ASSERT_EQ(cardIDs(), (Strings{kMonths36, kMonths24, kFull}));

        // Registered before Continue is tapped, as the flow creates its next screen from the
        // storyboard while the loop runs.
        auto next = standIn(c.storyboard, c.screenClass);
        tap(card(c.contract));
        EXPECT_EQ(selectedCards(), Strings{c.contract});
        EXPECT_EQ(presenter()->selectedOptionID(), c.contract);
        tapContinueTwice();
        EXPECT_EQ(sessionContract(), c.contract);
        // An upgrade offers no switch for bringing a number, yet Continue leaves the intent set.
        EXPECT_TRUE(ShoppingEntity::shared()->portInIntent);
        EXPECT_EQ(*next, 1) << "the step is asked once";
        EXPECT_NE(topScreen(), screen);

        // Back from the next step: the screen as it was left, nothing loaded again.
        const auto before = transport->requests().size();
        screen->navigationController()->popToViewController(screen, false);
        loop->runUntilIdle();
        EXPECT_EQ(selectedCards(), Strings{c.contract});
        // An unchanged number of requests shows that coming back reuses the loaded item.
        EXPECT_EQ(transport->requests().size(), before);
        rebuildTabs();
    }
}

TEST_F(PricingOptionsScreen, ContinueReportsTheAddToCartActionWithTheFlowsPageName) {
    open();
    ASSERT_TRUE(UIDriver::tapButton(presenter()->continueButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // Names are matched by their ending, which leaves open whatever stands before the page's own
    // part.
    const auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    int actions = 0;
    for (const auto& event : analytics->events) {
        if (event.kind != "action" || !endsWith(event.name, "eStore : Device : Add To Cart")) continue;
        ++actions;
        // at() throws when the key is absent, so an event that lacks the section fails the test
        // too.
        EXPECT_EQ(event.data.at("app.siteSubSubSection"), "Device");
    }
    EXPECT_EQ(actions, 1);
    bool pageSeen = false;
    for (const auto& event : analytics->events) {
        if (event.kind == "page" && endsWith(event.name, "eStore : Device : Upgrade - Device Agreement")) {
            pageSeen = true;
            // The contract ids of the cards in the order shown, joined by a bar. This ties the
            // report to the same order that cardIDs() checks.
            EXPECT_EQ(event.data.at("app.nonOfferImpression"), std::string(kMonths36) + "|" + kMonths24 + "|" + kFull);
        }
    }
    EXPECT_TRUE(pageSeen);
    // No card was tapped, so Continue has to take the option that was chosen when the screen
    // opened.
    EXPECT_EQ(sessionContract(), kMonths36);
}

// A double click while the flow still checks the next step (whether the line
// may take protection): the step is asked once, and the second click neither
// writes the session nor reports again; the button is back once routed.
TEST_F(PricingOptionsScreen, ADoubleClickWhileTheFlowChecksTheNextStepCountsOnce) {
    open();
    auto protection = standIn("EquipmentProtection", "EquipmentProtectionViewController");
    tap(card(kMonths24));
    auto button = presenter()->continueButton();
    ASSERT_TRUE(button);
    // Tapped through the driver and not through tap(), which would drain the loop and finish the
    // routing before the second click.
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    EXPECT_FALSE(button->isEnabled()) << "disabled while the step is routed";
    // Empties what the first click has written. If the second click wrote the session again, the
    // pricing would be back and the check below would see it.
    ShoppingEntity::shared()->contractPricing.reset();
    UIDriver::tapButton(button);
    EXPECT_FALSE(ShoppingEntity::shared()->contractPricing) << "the second click writes nothing";
    loop->runUntilIdle();
    EXPECT_EQ(*protection, 1);
    int actions = 0;
    for (const auto& event : analytics->events) {
        const std::string end = "Add To Cart";
        // Adds 1 for an action event whose name has this ending and 0 otherwise. The size is
        // compared first, since the subtraction would wrap around for a shorter name.
        actions += event.kind == "action" && event.name.size() >= end.size() &&
                   event.name.compare(event.name.size() - end.size(), end.size(), end) == 0;
    }
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(button->isEnabled());
}

// --- The choice is always a shown card ------------------------------------------------------

// The Sandbox's item answered with other pricings: the card first shown is
// chosen, and Continue orders that card's pricing (never one not shown).
TEST_F(PricingOptionsScreen, TheChosenOptionIsTheFirstCardShownAndContinueOrdersOnlyAShownCard) {
    struct Case {
        const char* what;
        nlohmann::json pricings;
        Strings cards;
        std::optional<std::string> ordered;
    };
    // In the first case the lease has no texts and gets no card, so the choice starts at the
    // 24-month pricing. In the second, two pricings need a trade-in but share one card, that of
    // the first. A list of one pricing is spelled with json::array, because braces around a single
    // object can be read as a copy of that object.
    const std::vector<Case> cases = {
        {"a first pricing without texts", {pricing("ITEM-TP13-128-MID-LEASE"), pricing(kMonths24), pricing(kFull)},
         {kMonths24, kFull}, kMonths24},
        {"two pricings that need a trade-in", {pricing(kMonths36, true), pricing("ITEM-TP13-256-MID-FULL", true), pricing(kFull)},
         {kMonths36, kFull}, kMonths36},
        {"no pricing with texts", nlohmann::json::array({pricing("ITEM-TP13-128-MID-LEASE")}), {}, std::nullopt},
        {"no pricing at all", nlohmann::json::array(), {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto next = standIn("EquipmentProtection", "EquipmentProtectionViewController");
        // Both possible next steps are replaced, since the case with the trade-in leaves by
        // another way than the first. Their sum below counts steps whichever way was taken.
        auto tradeIn = standIn("TradeInDeviceConditionDetails", "TradeInDeviceConditionDetailsViewController");
        openWithPricings(c.pricings);
        EXPECT_EQ(cardIDs(), c.cards);
        EXPECT_EQ(viewsOfKind<SingleSelectStackView>(screen->mainStackView()).size(), c.ordered ? 1u : 0u)
            << "an options stack only with a card to choose";
        EXPECT_EQ(selectedCards(), c.cards.empty() ? Strings{} : Strings{c.cards.front()});
        EXPECT_EQ(presenter()->selectedOptionID(), c.ordered);
        auto button = presenter()->continueButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isEnabled(), c.ordered.has_value());
        const std::size_t sent = transport->requests().size();
        // Calls the presenter directly instead of tapping: the button is disabled without a card,
        // so a tap would not show whether the presenter itself refuses.
        presenter()->continueClicked();
        loop->runUntilIdle();
        // The cases without a card run after cases that ordered one, so an earlier contract still
        // in the session would show up here.
        EXPECT_EQ(sessionContract(), c.ordered);
        EXPECT_EQ(*next + *tradeIn, c.ordered ? 1 : 0) << "no step without a card";
        // Without a card the flow is not asked at all: its checks would go on
        // with whatever pricing an earlier visit left in the session.
        if (!c.ordered) {
            EXPECT_EQ(transport->requests().size(), sent) << "no check of the flow without a card";
        }
        rebuildTabs();
    }
}

TEST_F(PricingOptionsScreen, TheAmountsShowTheirStruckBaseAmountsOnlyWhenDiscounted) {
    struct Case {
        const char* what;
        double today, monthly, baseToday, baseMonthly;
        Strings struck;
    };
    // Today's amount and the monthly one are judged separately. With 28.34 against 33.34 a month
    // and 0 against 0 today, only $33.34 is struck; in the last case both are, today's first.
    const std::vector<Case> cases = {
        {"nothing discounted", 0, 33.34, 0, 33.34, {}},
        {"the monthly amount discounted", 0, 28.34, 0, 33.34, {"$33.34"}},
        {"the amount due today discounted", 749.99, 0, 799.99, 0, {"$799.99"}},
        {"both discounted, to nothing", 0, 0, 50, 10, {"$50.00", "$10.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithPricings(nlohmann::json::array({pricing(kMonths24, false, c.today, c.monthly, c.baseToday, c.baseMonthly)}));
        auto shown = card(kMonths24);
        ASSERT_TRUE(shown);
        Strings struck;
        for (const auto& label : viewsOfKind<platform::Label>(shown)) {
            // A struck label can be present but hidden, so hidden ones are passed over, as are
            // labels without attributed text.
            if (label->isHidden() || !label->attributedText()) continue;
            const auto& runs = label->attributedText()->runs();
            if (std::any_of(runs.begin(), runs.end(), [](const auto& run) { return run.attributes.strikethrough; })) {
                struck.push_back(label->text());
            }
        }
        EXPECT_EQ(struck, c.struck);
        rebuildTabs();
    }
}

// --- Loads ------------------------------------------------------------------------------------

// The item is priced with the account's corporate id, also when the account
// answers after the other loads; without the account it is asked for without one.
TEST_F(PricingOptionsScreen, TheItemLookUpWaitsForTheAccountsCorporateId) {
    struct Case {
        const char* what;
        sandbox::Fault accountFault;
        const char* corpId;
    };
    // Holds the account's answer back for 3000 ms, so that the other loads finish before it.
    sandbox::Fault slow;
    slow.method = "GET";
    slow.path = "/api/digital/accounts/100000006";
    slow.delayMs = 3000;
    slow.times = 1;
    // Starts as a copy to keep the method, path and count, then trades the delay for an error.
    sandbox::Fault failing = slow;
    failing.delayMs = 0;
    failing.status = 500;
    // The ampersand after the value makes the match exact: "corpId=&" fits an empty id only, not
    // one that merely begins there.
    for (const auto& c : {Case{"the account answers last", slow, "corpId=GOV-0006&"},
                          Case{"the account fails", failing, "corpId=&"}}) {
        SCOPED_TRACE(c.what);
        signInUser("gov1");
        rebuildTabs();
        ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
        ShoppingEntity::shared()->itemId = kMidnight128;
        // An account answered from the cache would not reach the server, and the fault added next
        // would have no effect.
        forgetCachedAnswers();
        server->addFault(c.accountFault);
        openScreen();
        // Waits for the first card instead of relying on the loop alone, since in the slow case
        // the item is asked for only after the delayed account.
        UIDriver::waitUntil([this] { return !cards().empty(); }, 10);
        const auto lookUps = itemLookUps();
        // One look-up in all: the page must not price the item early without the id and then once
        // more with it.
        ASSERT_EQ(lookUps.size(), 1u);
        EXPECT_NE(lookUps.front().find(c.corpId), std::string::npos) << lookUps.front();
        EXPECT_FALSE(shownAlert()) << "a failed account alone does not stop the page";
        EXPECT_EQ(cardIDs().size(), 3u);
        // Keeps a fault that was not used up from reaching the next case.
        server->clearFaults();
        rebuildTabs();
    }
}

TEST_F(PricingOptionsScreen, AFailedLoadShowsOneErrorAndClosesTheScreen) {
    sandbox::Fault fault;
    fault.method = "GET";
    fault.path = "/api/digital/lookup/accounts/{accountId}/devices/deviceitems/" + std::string(kMidnight128);
    fault.status = 500;
    fault.times = 1;
    // In place before open(), because the look-up it should fail is sent during that call.
    server->addFault(fault);
    open();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(cards().empty());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    // A second error behind the first would appear now that the first one is dismissed.
    EXPECT_FALSE(shownAlert());
    EXPECT_NE(topScreen(), screen);
}

TEST_F(PricingOptionsScreen, WithoutAnItemInTheSessionNothingIsLoaded) {
    // A missing item is no error: there is no request and no alert, and unlike after a failed load
    // the screen stays open.
    open(ShoppingEntity::Flow::upgrade, std::nullopt);
    EXPECT_TRUE(itemLookUps().empty());
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(topScreen(), screen);
}

// --- Adding a line: bringing a number or a new one -------------------------------------------------

TEST_F(PricingOptionsScreen, ThePortInSwitchShowsOnlyWhenALineIsAddedWithAPortInDevice) {
    struct Case {
        ShoppingEntity::Flow flow;
        const char* item;
        bool shown;
    };
    // Each case without the switch differs from the first in a single point, the item or the flow,
    // so both conditions are tested on their own.
    for (const auto& c : {Case{ShoppingEntity::Flow::grossAdd, kMidnight128, true},
                          Case{ShoppingEntity::Flow::grossAdd, kSky128, false},
                          Case{ShoppingEntity::Flow::upgrade, kMidnight128, false}}) {
        SCOPED_TRACE(std::string(c.item) + (c.flow == ShoppingEntity::Flow::grossAdd ? " adding a line" : " upgrading"));
        open(c.flow, c.item);
        EXPECT_FALSE(shownAlert());
        EXPECT_FALSE(cards().empty());
        // The cast is needed because a shared_ptr converts to bool only explicitly.
        EXPECT_EQ(static_cast<bool>(segments()), c.shown);
        rebuildTabs();
    }
}

TEST_F(PricingOptionsScreen, ANewNumberLoadsAgainWithoutPortInKeepsTheChoiceAndContinueWritesBoth) {
    open(ShoppingEntity::Flow::grossAdd);
    auto control = segments();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->titleForSegment(0), "Bring your number");
    EXPECT_EQ(control->titleForSegment(1), "Get a new number");
    EXPECT_EQ(control->selectedSegmentIndex(), 0);
    ASSERT_EQ(itemLookUps().size(), 1u);
    EXPECT_NE(itemLookUps().front().find("portInIntent=true"), std::string::npos);

    tap(card(kMonths24));
    ASSERT_TRUE(UIDriver::selectSegment(control, "Get a new number").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // The count runs on from the opening of the screen: one look-up with the port-in intent and
    // one without.
    ASSERT_EQ(itemLookUps().size(), 2u);
    EXPECT_NE(itemLookUps().back().find("portInIntent=false"), std::string::npos);
    EXPECT_FALSE(presenter()->portInIntent());
    // Fetched again, since the control held from before the reload is not the one shown now.
    ASSERT_TRUE(segments());
    EXPECT_EQ(segments()->selectedSegmentIndex(), 1) << "the switch is made again with the new choice";
    EXPECT_EQ(selectedCards(), Strings{kMonths24});

    auto plans = standIn("SalesPlans", "SalesPlansViewController");
    tapContinueTwice();
    EXPECT_EQ(sessionContract(), kMonths24);
    // The new number chosen on the screen reaches the session together with the contract.
    EXPECT_FALSE(ShoppingEntity::shared()->portInIntent);
    EXPECT_EQ(*plans, 1);
}

// After the switch the item no longer offers the kept choice: the first card
// is chosen, and Continue orders it, not the choice the screen no longer shows.
TEST_F(PricingOptionsScreen, AKeptChoiceTheNewItemLacksFallsBackToTheFirstCard) {
    open(ShoppingEntity::Flow::grossAdd);
    // Chooses the one pricing that the next answer will lack.
    tap(card(kMonths36));
    // Added after the screen has opened, so it answers the look-up that the switch causes and not
    // the first one.
    answerItemWith(itemAnswer(nlohmann::json::array({pricing(kFull), pricing(kMonths24)})));
    ASSERT_TRUE(UIDriver::selectSegment(segments(), 1).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(cardIDs(), (Strings{kFull, kMonths24}));
    EXPECT_EQ(selectedCards(), Strings{kFull});
    auto plans = standIn("SalesPlans", "SalesPlansViewController");
    // The dropped choice needs a trade-in and the full price does not, so this counter has to stay
    // at 0 if Continue goes by the card on the screen.
    auto tradeIn = standIn("AALTradeIn", "AALTradeInViewController");
    tapContinueTwice();
    EXPECT_EQ(sessionContract(), kFull);
    EXPECT_EQ(*tradeIn, 0);
    EXPECT_EQ(*plans, 1);
}

} // namespace pricing_options_presenter_tests
} // namespace veltro::testing
