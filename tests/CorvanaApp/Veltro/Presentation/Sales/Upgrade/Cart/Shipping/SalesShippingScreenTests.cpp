#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace sales_shipping_screen_tests {

using platform::UIDriver;
using Lines = std::vector<std::string>;

class SalesShippingScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        signInUser("owner1");
    }
    // The step after this one, by name; how often the flow asked for it.
    void standInOrderSummary() {
        platform::Storyboard::registerScene(
            "OrderSummary", "OrderSummary",
            [this] {
                ++orderSummaries;
                return makeSalesScreen("OrderSummaryViewController", "OrderSummaryPresenter").first;
            },
            true);
    }
    // The step as the flow opens it, or as the order summary opens it to change the delivery.
    std::shared_ptr<SalesShippingViewController> open(bool fromOrderSummary = false) {
        auto page = std::dynamic_pointer_cast<SalesShippingViewController>(
            platform::Storyboard::named(SalesShippingViewController::kStoryboard)->instantiateInitialViewController());
        if (!page) return nullptr;
        page->setPopOnCompletion(fromOrderSummary);
        push(page);
        loop->runUntilIdle();
        return page;
    }
    // The row whose tap target carries `binding`.
    static std::shared_ptr<platform::View> optionRow(const std::shared_ptr<platform::View>& root,
                                                     const std::string& binding) {
        if (!root) return nullptr;
        if (bindingText(*root) == binding) return root;
        for (const auto& child : root->subviews()) {
            if (auto found = optionRow(child, binding)) return found;
        }
        return nullptr;
    }
    void tapOption(const std::shared_ptr<SalesShippingViewController>& page, const std::string& binding) {
        auto row = optionRow(page->mainStackView(), binding);
        ASSERT_TRUE(row) << binding;
        ASSERT_TRUE(UIDriver::tap(row).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void tapContinue(const std::shared_ptr<SalesShippingViewController>& page) {
        auto button = page->presenter()->continueButton();
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    std::vector<std::string> posts(const std::string& part) const {
        std::vector<std::string> bodies;
        for (const auto& request : transport->requests()) {
            if (request.method == "POST" && request.url.find(part) != std::string::npos) {
                bodies.push_back(request.body.value_or(""));
            }
        }
        return bodies;
    }
    void answerOnce(const std::string& method, const std::string& path, int status, std::string body = "{}") {
        answerNextRequest(method, path, status, std::move(body));
    }
    // The Sandbox's two Chicago stores as the search answers them for the
    // cart's device: the Loop's stock may not be picked up, Lakeview's may;
    // Lakeview has three slots on two days, sent out of order.
    static std::string storesWithStock() {
        nlohmann::json store = {{"storeId", "2101"},
                                {"name", "Veltro Lakeview"},
                                {"latitude", "41.94"},
                                {"longitude", "-87.65"},
                                {"timezone", "America/Chicago"},
                                {"phone", "3125550101"},
                                {"address", {{"address1", "3100 N Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60657"}}},
                                {"inventory", {{{"deviceId", "ITEM-TP13-256-MID"}, {"availableQuantity", 2}, {"isStoreEligibleForPIS", true}}}}};
        nlohmann::json other = store;
        other["storeId"] = "2102";
        other["name"] = "Veltro Loop";
        other["address"] = {{"address1", "120 S State St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60603"}};
        other["inventory"][0]["isStoreEligibleForPIS"] = false;
        return nlohmann::json{{"storesInfo", {other, store}}}.dump();
    }
    // The same stores with their stock turned about: the Loop's may be picked
    // up, Lakeview's may not.
    static std::string storesWithStockAtTheLoop() {
        auto swapped = nlohmann::json::parse(storesWithStock());
        for (auto& store : swapped["storesInfo"]) {
            auto& eligible = store["inventory"][0]["isStoreEligibleForPIS"];
            eligible = !eligible.get<bool>();
        }
        return swapped.dump();
    }
    static std::string slots() {
        return nlohmann::json::array({{{"appointmentAvailable", kSecondDay}},
                                      {{"appointmentAvailable", kFirstDayLate}},
                                      {{"appointmentAvailable", kFirstDayEarly}}})
            .dump();
    }
    // The step opened on the Sandbox's stores and Lakeview's slots, the pickup chosen.
    std::shared_ptr<SalesShippingViewController> openAtPickup() {
        answerOnce("GET", kStores, 200, storesWithStock());
        answerOnce("GET", kSlots, 200, slots());
        auto page = open();
        if (page) tapOption(page, "PIS");
        return page;
    }
    // The step at pickup with the first of Lakeview's days and that day's first time chosen.
    std::shared_ptr<SalesShippingPresenter> choseTheFirstSlot() {
        auto page = openAtPickup();
        if (!page) return nullptr;
        auto presenter = page->presenter();
        presenter->selectedID(0, SalesShippingPresenter::kAppointDate);
        presenter->selectedID(0, SalesShippingPresenter::kAppointTime);
        return presenter;
    }
    static constexpr const char* kStores = "/api/digital/mobile/v1/stores/accounts/{accountId}/stores";
    static constexpr const char* kSlots = "/api/digital/mobile/v1/stores/accounts/{accountId}/stores/{storeId}/appointments";
    static constexpr const char* kFirstDayLate = "2031-03-04T15:30:00.000-0600";
    static constexpr const char* kFirstDayEarly = "2031-03-04T10:00:00.000-0600";
    static constexpr const char* kSecondDay = "2031-03-05T11:00:00.000-0600";

    int orderSummaries = 0;
};

// The cart's saved speed is checked; the pickup row carries no price; the
// address card shows the saved address. While the fresh cart's checkout
// lists the shipping and the delivery incomplete, Continue without a change
// gives the order the shown choice (the delivery kind, then the speed and
// address); once the order holds it, Continue saves nothing. Each time the
// order summary is asked for once.
TEST_F(SalesShippingScreenTest, TheSavedSpeedIsCheckedAndAnUnchangedChoiceIsSavedOnlyWhileTheOrderLacksIt) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    EXPECT_EQ(page->navigationItem().title(), getLocalizedString("Sales.Delivery.Title"));
    const auto texts = shownTexts(page->mainStackView());
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(Lines(texts.begin(), texts.begin() + 6),
              (Lines{"Delivery options", "Standard shipping ", "$0.00", "Express shipping ", "$19.99",
                     "Pick up in a store"}));
    auto presenter = page->presenter();
    EXPECT_EQ(presenter->selectedOptionId(), rizirara::DeviceDeliveryType::STH);
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_TRUE(presenter->continueButton()->isEnabled());

    // The address card's edit button (carrying the shown address) opens the
    // address form by name; a screen of another kind under that name, which
    // could not hand an address back, is not shown.
    auto edit = viewsOfKind<platform::Button>(page->mainStackView());
    auto found = std::find_if(edit.begin(), edit.end(), [](const auto& button) {
        return std::any_cast<std::shared_ptr<rizirara::AddressEntity>>(&button->bindingData()) != nullptr;
    });
    ASSERT_NE(found, edit.end());
    ASSERT_TRUE(UIDriver::tapButton(*found).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "SalesAddressViewController")) << joinedLog();
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    platform::Storyboard::registerScene(
        "SalesAddress", "SalesAddress", [] { return makeSalesScreen("SalesAddressViewController").first; }, true);
    ASSERT_TRUE(UIDriver::tapButton(*found).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(topScreen() == page) << "a screen of another kind was pushed as the address form";

    tapContinue(page);
    const auto deliveries = posts("/delivery");
    const auto shippings = posts("/shipping");
    ASSERT_EQ(deliveries.size(), 1u) << joinedLog();
    ASSERT_EQ(shippings.size(), 1u) << joinedLog();
    EXPECT_EQ(nlohmann::json::parse(deliveries[0]), nlohmann::json({{"deliveryType", "STH"}}));
    const auto shipping = nlohmann::json::parse(shippings[0]);
    EXPECT_EQ(shipping.value("code", ""), "STANDARD");
    EXPECT_EQ(shipping["alternateShippingAddress"].value("address1", ""), "100 N 5th St");
    const auto& requests = transport->requests();
    const auto at = [&requests](const std::string& ending) {
        return std::find_if(requests.begin(), requests.end(), [&ending](const auto& request) {
            return request.method == "POST" && request.url.ends_with(ending);
        });
    };
    EXPECT_LT(at("/delivery"), at("/shipping")) << "the delivery kind goes first";
    EXPECT_EQ(orderSummaries, 1);
    EXPECT_TRUE(presenter->doneSubmitting());

    // Shown again with the order holding the choice: Continue saves nothing.
    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();
    auto again = open();
    ASSERT_TRUE(again);
    tapContinue(again);
    EXPECT_EQ(posts("/delivery").size(), 1u);
    EXPECT_EQ(posts("/shipping").size(), 1u);
    EXPECT_EQ(orderSummaries, 2);
}

// The shipping card by what the order allows: an address that may be changed
// offers its edit button carrying that address (line 2 empty when there is
// none); one that may not offers none, and the disclaimer follows it only
// while the order lets the billing address be changed; without an address the
// card is incomplete and its edit button carries nothing.
TEST_F(SalesShippingScreenTest, TheShippingCardOffersTheEditWhereTheAddressMayChange) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    constexpr const char* kOrder = "/api/digital/inappupgrade/orders/{cartId}";
    struct Case {
        const char* name;
        bool alterable;
        bool billingListed;
        bool address;
        bool edit;
        bool disclaimer;
    };
    const Case cases[] = {
        {"a changeable address", true, true, true, true, false},
        {"a fixed address, the billing address open", false, true, true, false, true},
        {"a fixed address, the billing address not listed", false, false, true, false, false},
        {"no address yet", true, true, false, true, false},
    };
    const auto editTitle = getLocalizedString("AccountPreferences.EditButtonTitle");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        nlohmann::json complete = {"CONTACT_INFO", "SHIPPING_INFO"};
        if (c.billingListed) complete.push_back("BILLING_ADDRESS_INFO");
        answerNextGet(std::string(kOrder) + "/status",
                      {{"complete", complete}, {"incomplete", {"DELIVERY_INFO"}}, {"errors", nlohmann::json::array()},
                       {"status", "INCOMPLETE"}});
        answerNextGet(std::string(kOrder) + "/shipping/options",
                      {{"isShippingAddressAlterable", c.alterable},
                       {"defaultShippingAddress", true},
                       {"shippingOptions",
                        {{{"code", "STANDARD"},
                          {"description", "Standard shipping"},
                          {"chargeAmount", 0},
                          {"shippingDuration", "3-5 business days"},
                          {"isDefaultShippingMethod", true}}}}});
        if (c.address) {
            answerNextGet(std::string(kOrder) + "/shipping",
                          {{"code", "STANDARD"},
                           {"alternateShippingAddress",
                            {{"address1", "12 Elm Street"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62704"}}}});
        } else {
            answerNextGet(std::string(kOrder) + "/shipping", {{"code", "STANDARD"}});
        }
        auto page = open();
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        const auto& texts = page->presenter()->aemEntity()->components.componentProperties;
        std::vector<std::shared_ptr<platform::Button>> edits;
        for (const auto& button : viewsOfKind<platform::Button>(page->mainStackView())) {
            if (!button->isHidden() && button->title(platform::ControlState::normal) == editTitle) edits.push_back(button);
        }
        ASSERT_EQ(edits.size(), c.edit ? 1u : 0u);
        const auto shown = shownTexts(page->mainStackView());
        const auto showsText = [&shown](const std::string& text) {
            return std::find(shown.begin(), shown.end(), text) != shown.end();
        };
        EXPECT_EQ(showsText(texts.incompleteLabelText), !c.address);
        ASSERT_FALSE(texts.underNinetyDaysAddressDisclaimerText.empty());
        const auto textViews = viewsOfKind<platform::TextView>(page->mainStackView());
        const bool disclaimerShown = std::any_of(textViews.begin(), textViews.end(), [&texts](const auto& text) {
            return !text->isHidden() && text->text().find(texts.underNinetyDaysAddressDisclaimerText) != std::string::npos;
        });
        EXPECT_EQ(disclaimerShown, c.disclaimer) << ::testing::PrintToString(shown);
        if (c.edit) {
            const auto* carried = std::any_cast<std::shared_ptr<rizirara::AddressEntity>>(&edits.front()->bindingData());
            if (c.address) {
                ASSERT_TRUE(carried && *carried);
                const auto& address = **carried;
                EXPECT_EQ(address.address1, "12 Elm Street");
                EXPECT_EQ(address.address2, std::optional<std::string>(""));
                EXPECT_FALSE(address.urbanization);
                EXPECT_EQ(address.city, "Springfield");
                EXPECT_EQ(address.state, "IL");
                EXPECT_EQ(address.zip, "62704");
            } else {
                EXPECT_FALSE(carried && *carried) << "no address to carry";
            }
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A new speed warns of the price change: Cancel moves on without saving,
// Continue saves the speed once and then moves on.
TEST_F(SalesShippingScreenTest, ANewSpeedWarnsOfThePriceAndOnlyContinueSavesIt) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    struct Case {
        const char* answer;
        std::size_t saves;
    };
    for (const Case& c : {Case{"Cancel", 0}, Case{"Continue", 1}}) {
        SCOPED_TRACE(c.answer);
        orderSummaries = 0;
        const auto before = posts("/shipping").size();
        auto page = open();
        ASSERT_TRUE(page);
        const auto saved = page->presenter()->updatedShippingEntity()->code;
        const std::string other = saved == std::optional<std::string>("EXPRESS") ? "STANDARD" : "EXPRESS";
        analytics->events.clear();
        tapOption(page, other);
        EXPECT_TRUE(page->presenter()->showPriceAlert());
        // The tapped speed is reported once, named by its duration.
        const std::string clicked =
            std::string("Clicked - ") + (other == "EXPRESS" ? "1-2 business days" : "3-5 business days");
        EXPECT_EQ(std::count_if(analytics->events.begin(), analytics->events.end(),
                                [&clicked](const auto& event) { return event.kind == "action" && event.name.ends_with(clicked); }),
                  1)
            << clicked;
        tapContinue(page);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << joinedLog();
        EXPECT_EQ(alertTitles(alert), (Lines{getLocalizedString("Cancel"), getLocalizedString("Continue")}));
        EXPECT_EQ(orderSummaries, 0);
        UIDriver::tapAlertAction(alert, getLocalizedString(c.answer));
        loop->runUntilIdle();
        const auto bodies = posts("/shipping");
        ASSERT_EQ(bodies.size() - before, c.saves);
        if (c.saves) {
            EXPECT_EQ(nlohmann::json::parse(bodies.back()).value("code", ""), other);
        }
        EXPECT_EQ(orderSummaries, 1);
        forgetCachedAnswers();
    }
}

// Content without the price-change alert's title: the Continue that would
// have shown it saves the new speed at once and moves on.
TEST_F(SalesShippingScreenTest, WithoutTheAlertsTextsANewSpeedIsSavedByTheSameTap) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    const auto file = sandbox::SandboxOptions::defaultFixturesDir() /
                      "content/en/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const std::string fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::string_view kTitle = R"("shippingpricechange": "Shipping price changed")";
    const auto at = fixture.find(kTitle);
    ASSERT_NE(at, std::string::npos);
    std::string withoutTitle = fixture;
    withoutTitle.replace(at, kTitle.size(), R"("shippingpricechange": "")");
    forgetCachedAnswers();
    answerOnce("GET", "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json", 200,
               withoutTitle);
    const auto before = posts("/shipping").size();
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    const auto saved = page->presenter()->updatedShippingEntity()->code;
    const std::string other = saved == std::optional<std::string>("EXPRESS") ? "STANDARD" : "EXPRESS";
    tapOption(page, other);
    ASSERT_TRUE(page->presenter()->showPriceAlert());
    tapContinue(page);
    EXPECT_FALSE(shownAlert());
    const auto bodies = posts("/shipping");
    ASSERT_EQ(bodies.size() - before, 1u) << joinedLog();
    EXPECT_EQ(nlohmann::json::parse(bodies.back()).value("code", ""), other);
    EXPECT_EQ(orderSummaries, 1);
}

// A pass that ends without a record it needs shows an error, never a blank
// page: the error of the failed load, or the internal error when the failed
// load keeps none (the speeds' texts, the delivery kinds).
TEST_F(SalesShippingScreenTest, ALoadThatEndsWithoutARecordShowsAnError) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    const std::vector<std::pair<std::string, std::string>> failing = {
        {"GET", "/etc/adminpage.getcontent.device-shipping-options.json"},
        {"GET", "/api/digital/inappupgrade/carts/{cartId}/delivery/options"},
        {"GET", "/api/digital/inappupgrade/orders/{cartId}/shipping/options"},
        {"GET", "/api/digital/inappupgrade/orders/{cartId}/account"},
    };
    for (const auto& [method, path] : failing) {
        SCOPED_TRACE(path);
        forgetCachedAnswers();
        answerOnce(method, path, 500);
        auto page = open();
        ASSERT_TRUE(page);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << joinedLog();
        EXPECT_TRUE(page->mainStackView()->arrangedSubviews().empty());
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), page);
    }
}

// The order ships: its saved address failing stops the page with its own
// error while every record is there; when a record is missing too, the
// record's failure comes first, and where that load kept none (the delivery
// kinds) the address's error is still the one told.
TEST_F(SalesShippingScreenTest, AShippedOrdersAddressErrorYieldsToAMissingRecordsOwn) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    constexpr const char* kAddress = "/api/digital/inappupgrade/orders/{cartId}/shipping";
    constexpr const char* kSpeeds = "/api/digital/inappupgrade/orders/{cartId}/shipping/options";
    constexpr const char* kKinds = "/api/digital/inappupgrade/carts/{cartId}/delivery/options";
    // The checkout's error body, as its gateway words it.
    const auto saying = [](const char* message) {
        return nlohmann::json{{"error", {{"errors", {{{"code", "DOWN"}, {"message", message}}}}}}}.dump();
    };
    struct Case {
        const char* name;
        std::vector<const char*> failing;
        const char* told;
    };
    const std::vector<Case> cases{
        {"the address alone", {kAddress}, "address said"},
        {"the address and the speeds", {kAddress, kSpeeds}, "speeds said"},
        {"the address and the delivery kinds", {kAddress, kKinds}, "address said"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        for (const char* path : c.failing) {
            answerOnce("GET", path, 500, saying(path == kAddress ? "address said" : path == kSpeeds ? "speeds said" : "kinds said"));
        }
        auto page = open();
        ASSERT_TRUE(page);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << joinedLog();
        EXPECT_EQ(alert->message().value_or(""), c.told);
        EXPECT_TRUE(page->mainStackView()->arrangedSubviews().empty());
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Pickup at the store with stock (the other store's stock may not be picked
// up): days ascending as "E, MMM d", the chosen day's times in the server's
// order as "h:mm a"; Continue stays off until a time is chosen, saying so, and saves one
// delivery with the store's full id, 15 minutes and the slot in GMT.
TEST_F(SalesShippingScreenTest, APickupIsSavedAtTheStoreWithStockAtTheChosenSlot) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    answerOnce("GET", kStores, 200, storesWithStock());
    answerOnce("GET", kSlots, 200, slots());
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    ASSERT_TRUE(presenter->selectedStore());
    EXPECT_EQ(presenter->selectedStore()->storeId, "2101");
    tapOption(page, "PIS");
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    // Off, it says what it waits for.
    EXPECT_EQ(presenter->continueButton()->disabledReason(), getLocalizedString("Sales.Delivery.Continue.NeedsTime"));

    const auto early = *toLocalDate(kFirstDayEarly);
    const auto late = *toLocalDate(kFirstDayLate);
    const auto second = *toLocalDate(kSecondDay);
    auto dayCell = presenter->apppointmentDateCell();
    ASSERT_TRUE(dayCell);
    EXPECT_EQ(dayCell->datesArray(), (Lines{getWeekMonthDayFormat(early), getWeekMonthDayFormat(second)}));
    ASSERT_TRUE(UIDriver::selectItem(dayCell->collectionView(), {0, 0}).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto timeCell = presenter->apppointmentTimeCell();
    ASSERT_TRUE(timeCell);
    EXPECT_EQ(timeCell->datesArray(), (Lines{hourOfDay(late), hourOfDay(early)}));
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    ASSERT_TRUE(UIDriver::selectItem(timeCell->collectionView(), {0, 1}).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(presenter->selectedAppointmentDateTime(), early);
    ASSERT_TRUE(presenter->continueButton()->isEnabled());
    EXPECT_EQ(presenter->continueButton()->disabledReason(), "");

    tapContinue(page);
    const auto bodies = posts("/delivery");
    ASSERT_EQ(bodies.size(), 1u) << joinedLog() << (shownAlert() ? shownAlert()->message().value_or("alert") : "");
    const auto sent = nlohmann::json::parse(bodies.front());
    EXPECT_EQ(sent.value("deliveryType", ""), "PIS");
    EXPECT_EQ(sent.value("storeId", ""), "2101");
    EXPECT_EQ(sent.value("duration", 0), 15);
    EXPECT_EQ(sent.value("storeAppointment", ""), toUTC(early));
    EXPECT_EQ(sent.value("storeAppointment", ""), "Tue, 04 Mar 2031 16:00:00 GMT");
    EXPECT_EQ(orderSummaries, 1) << (shownAlert() ? shownAlert()->message().value_or("alert") : "");
}

// The cart holds a pickup at Lakeview, and a device joined it since: the
// checkout lists the delivery incomplete again. The saved store and slot are
// shown chosen, and Continue gives them to the order once more.
TEST_F(SalesShippingScreenTest, ASavedPickupIsGivenAgainToTheOrderThatLacksIt) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    bool saved = false;
    auto pickup = std::make_shared<rizirara::DeliveryEntity>(
        rizirara::DeviceDeliveryType::PIS, 15, std::string("2101"), toUTC(*toLocalDate(kFirstDayEarly)),
        rizirara::DeliveryEntity::AppointmentContactInformation("Alex", "Rivera", "5555550100",
                                                                "owner1@example.com"));
    rizirara::SalesDeliveryInteractor().updateCartDelivery(pickup, [&saved] { saved = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(saved);
    // Then a second line's upgrade joins the cart.
    rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
    auto session = rizirara::ShoppingEntity::shared();
    session->itemId = "ITEM-TP12-256-BLK";
    session->contractPricing = rizirara::testing::contractPricing("ITEM-TP12-256-BLK-FULL", false);
    session->ptn = "5555550101";
    std::shared_ptr<rizirara::AddedPackageToCartEntity> added;
    rizirara::CartInteractor().addPackage([&added](auto package) { added = std::move(package); }, [](auto) {}, nullptr);
    std::shared_ptr<rizirara::CartDetailsEntity> details;
    loop->runUntilIdle();
    rizirara::CartInteractor().getCartDetails([&details](auto cart) { details = std::move(cart); }, [](auto) {},
                                              nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(added && details && details->packages.size() == 2u);
    rizirara::ShoppingCartEntity::shared()->cartID = details->cartID;
    answerOnce("GET", kStores, 200, storesWithStock());
    answerOnce("GET", kSlots, 200, slots());
    const auto before = posts("/delivery").size();
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    EXPECT_EQ(presenter->selectedOptionId(), rizirara::DeviceDeliveryType::PIS);
    EXPECT_EQ(presenter->selectedAppointmentDateTime(), toLocalDate(kFirstDayEarly));
    ASSERT_TRUE(presenter->continueButton()->isEnabled());
    tapContinue(page);
    const auto bodies = posts("/delivery");
    ASSERT_EQ(bodies.size(), before + 1) << joinedLog();
    const auto sent = nlohmann::json::parse(bodies.back());
    EXPECT_EQ(sent.value("deliveryType", ""), "PIS");
    EXPECT_EQ(sent.value("storeId", ""), "2101");
    EXPECT_EQ(sent.value("storeAppointment", ""), toUTC(*toLocalDate(kFirstDayEarly)));
    EXPECT_TRUE(posts("/shipping").empty()) << "a pickup is shipped nowhere";
    EXPECT_EQ(orderSummaries, 1);
}

// The cart holds a pickup at Lakeview, whose stock may no longer be picked
// up: the pickup section says no store has the device, the saved slot is not
// offered, and Continue stays off.
TEST_F(SalesShippingScreenTest, ASavedPickupAtAStoreWithoutStockIsNotOfferedAgain) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    bool saved = false;
    auto pickup = std::make_shared<rizirara::DeliveryEntity>(
        rizirara::DeviceDeliveryType::PIS, 15, std::string("2101"), std::string(kFirstDayEarly),
        rizirara::DeliveryEntity::AppointmentContactInformation("Pat", "Lee", "5555550100", "owner1@example.com"));
    rizirara::SalesDeliveryInteractor().updateCartDelivery(pickup, [&saved] { saved = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(saved);
    auto noLongerEligible = nlohmann::json::parse(storesWithStock());
    for (auto& store : noLongerEligible["storesInfo"]) store["inventory"][0]["isStoreEligibleForPIS"] = false;
    answerOnce("GET", kStores, 200, noLongerEligible.dump());
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    EXPECT_EQ(presenter->selectedOptionId(), rizirara::DeviceDeliveryType::PIS);
    EXPECT_FALSE(presenter->selectedStore());
    EXPECT_FALSE(presenter->selectedAppointmentDateTime());
    EXPECT_FALSE(presenter->apppointmentDateCell());
    const auto message = StringConversions::aemFormat(
        presenter->aemEntity()->components.componentProperties.bopuisNoPickupStoreText, {"50"});
    EXPECT_EQ(message, "No store within 50 miles has your device in stock.") << "the search distance is told";
    const auto texts = shownTexts(page->mainStackView());
    EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end()) << message;
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    EXPECT_EQ(presenter->continueButton()->disabledReason(), getLocalizedString("Sales.Delivery.Continue.NeedsStore"));
    // A tap on the pickup reports what the section shows: no store in stock,
    // though the order still names its store.
    tapOption(page, "PIS");
    const auto reported = [this](const std::string& name) {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [&name](const auto& event) {
            return event.kind == "page" && event.name.ends_with(name);
        });
    };
    EXPECT_EQ(reported("Upgrade - PIS Select Options"), 0);
    ASSERT_EQ(reported("Upgrade - No Stores In Stock - Error"), 1);
    for (const auto& event : analytics->events) {
        if (event.name.ends_with("Upgrade - No Stores In Stock - Error")) {
            EXPECT_EQ(event.data.at("app.message"), "No Stores In Stock");
        }
    }
    // A search that names its distance is told by it.
    auto within25 = noLongerEligible;
    within25["currentSelectedDistance"] = 25;
    forgetCachedAnswers();
    answerOnce("GET", kStores, 200, within25.dump());
    presenter->callApi();
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    tapOption(page, "PIS");
    const auto nearer = StringConversions::aemFormat(
        presenter->aemEntity()->components.componentProperties.bopuisNoPickupStoreText, {"25"});
    const auto told = shownTexts(page->mainStackView());
    EXPECT_NE(std::find(told.begin(), told.end(), nearer), told.end()) << ::testing::PrintToString(told);
    EXPECT_EQ(std::find(told.begin(), told.end(), message), told.end()) << "not the default distance";

    // Another store that has the device (the Loop, the line's favourite) does
    // not stand in for the saved one: the order named Lakeview, and a pickup
    // elsewhere is the person's choice to make.
    forgetCachedAnswers();
    answerOnce("GET", kStores, 200, storesWithStockAtTheLoop());
    presenter->callApi();
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    ASSERT_TRUE(presenter->storeEntity());
    ASSERT_TRUE(presenter->storeEntity()->getStoresWithInventory());
    EXPECT_FALSE(presenter->storeEntity()->getStoresWithInventory()->empty()) << "another store has the device";
    EXPECT_FALSE(presenter->selectedStore());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
}

// A day and time belong to the store they were chosen at: a reload whose
// search now chooses another store (Lakeview's stock may no longer be picked
// up, the Loop's may) starts it without them, though its slots are the same,
// and the pickup waits for a new time.
// Without a saved store the line's favourite with the device is chosen,
// though another store with it is listed first; a favourite without it gives
// way to the first store that has it; with none in stock no store is chosen.
TEST_F(SalesShippingScreenTest, WithoutASavedStoreTheFavouriteWithStockComesFirst) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    const auto sandboxStores = nlohmann::json::parse(storesWithStock());
    const auto& theLoop = sandboxStores["storesInfo"][0];
    const auto& lakeview = sandboxStores["storesInfo"][1];
    ASSERT_EQ(theLoop["storeId"], "2102");
    auto loopInStock = theLoop;
    loopInStock["inventory"][0]["isStoreEligibleForPIS"] = true;
    auto lakeviewOutOfStock = lakeview;
    lakeviewOutOfStock["inventory"][0]["isStoreEligibleForPIS"] = false;
    struct Case {
        const char* name;
        nlohmann::json answer;
        std::optional<std::string> chosen;
    };
    const std::vector<Case> cases{
        {"the favourite has it", {{"storesInfo", {lakeview, loopInStock}}, {"favoriteStoreInfo", {loopInStock}}}, "2102"},
        {"the favourite lacks it", {{"storesInfo", {theLoop, lakeview}}, {"favoriteStoreInfo", {theLoop}}}, "2101"},
        {"no store has it", {{"storesInfo", {theLoop, lakeviewOutOfStock}}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        answerOnce("GET", kStores, 200, c.answer.dump());
        answerOnce("GET", kSlots, 200, slots());
        auto page = open();
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        const auto& chosen = page->presenter()->selectedStore();
        EXPECT_EQ(chosen ? std::optional(chosen->storeId) : std::nullopt, c.chosen);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

TEST_F(SalesShippingScreenTest, AnotherStoreChosenOnAReloadStartsWithoutADayOrTime) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto page = openAtPickup();
    ASSERT_TRUE(page);
    auto presenter = page->presenter();
    ASSERT_TRUE(UIDriver::selectItem(presenter->apppointmentDateCell()->collectionView(), {0, 0}).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::selectItem(presenter->apppointmentTimeCell()->collectionView(), {0, 0}).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(presenter->selectedAppointmentDateTime());
    ASSERT_TRUE(presenter->continueButton()->isEnabled());

    forgetCachedAnswers();
    answerOnce("GET", kStores, 200, storesWithStockAtTheLoop());
    answerOnce("GET", kSlots, 200, slots());
    presenter->callApi();
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    ASSERT_TRUE(presenter->selectedStore());
    EXPECT_EQ(presenter->selectedStore()->storeId, "2102");
    EXPECT_FALSE(presenter->selectedAppointmentDay());
    EXPECT_FALSE(presenter->selectedAppointmentDateTime());
    tapOption(page, "PIS");
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    EXPECT_EQ(presenter->continueButton()->disabledReason(), getLocalizedString("Sales.Delivery.Continue.NeedsTime"));
}

// A tap on a day or time no longer listed changes nothing. A reload whose
// store search fails (the order ships, so the page is built) and a slot load
// that fails keep the chosen store, its slots, day and time.
TEST_F(SalesShippingScreenTest, StaleTapsChangeNothingAndAFailedStoreOrSlotLoadKeepsTheChoice) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto presenter = choseTheFirstSlot();
    ASSERT_TRUE(presenter);
    const auto day = presenter->selectedAppointmentDay();
    const auto time = presenter->selectedAppointmentDateTime();
    ASSERT_TRUE(day && time);
    presenter->selectedID(7, SalesShippingPresenter::kAppointDate);
    presenter->selectedID(7, SalesShippingPresenter::kAppointTime);
    EXPECT_EQ(presenter->selectedAppointmentDay(), day);
    EXPECT_EQ(presenter->selectedAppointmentDateTime(), time);
    const auto slotsBefore = presenter->appointments();
    ASSERT_TRUE(slotsBefore && !slotsBefore->empty());
    const auto keptTheChoice = [&](const char* after) {
        ASSERT_TRUE(presenter->selectedStore()) << after;
        EXPECT_EQ(presenter->selectedStore()->storeId, "2101") << after;
        EXPECT_EQ(presenter->appointments(), slotsBefore) << after;
        EXPECT_EQ(presenter->selectedAppointmentDay(), day) << after;
        EXPECT_EQ(presenter->selectedAppointmentDateTime(), time) << after;
    };

    forgetCachedAnswers();
    answerOnce("GET", kStores, 500);
    presenter->callApi();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "a shipped order's page is built";
    EXPECT_FALSE(presenter->storeEntity());
    keptTheChoice("a failed store search");

    forgetCachedAnswers();
    answerOnce("GET", kSlots, 500);
    presenter->getAppointments(presenter->selectedStore()->storeId);
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert());
    keptTheChoice("a failed slot load");
}

// The store choice closed while the page loads again (its slots asked for
// at once) leaves the page's own load to end: the page is built from its
// records.
TEST_F(SalesShippingScreenTest, AStoreChoiceClosedDuringAReloadLeavesThePageToLoad) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto presenter = choseTheFirstSlot();
    ASSERT_TRUE(presenter);
    forgetCachedAnswers();
    presenter->callApi();
    presenter->closeChangeStore();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << joinedLog();
    EXPECT_TRUE(presenter->deliveryEntity()) << "the page's load was dropped";
    EXPECT_TRUE(presenter->storeEntity()) << "the page's load was dropped";
}

// Cancel on the store choice loads the store's slots again and keeps the day
// and time. Where the new slots no longer list that day, a tap on a time
// clears the time held for it rather than keep a slot the store took back,
// and Continue waits for a day and time again.
TEST_F(SalesShippingScreenTest, ATimeTapForADayNoLongerListedClearsTheTime) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto presenter = choseTheFirstSlot();
    ASSERT_TRUE(presenter);
    const auto day = presenter->selectedAppointmentDay();
    ASSERT_TRUE(day && presenter->selectedAppointmentDateTime());
    ASSERT_EQ(day, getCurrentDate(*toLocalDate(kFirstDayEarly)));

    forgetCachedAnswers();
    answerOnce("GET", kSlots, 200, nlohmann::json::array({{{"appointmentAvailable", kSecondDay}}}).dump());
    presenter->closeChangeStore();
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    ASSERT_TRUE(presenter->appointments() && !presenter->appointments()->contains(*day));
    ASSERT_TRUE(presenter->selectedAppointmentDateTime()) << "Cancel keeps the day and time";

    presenter->selectedID(0, SalesShippingPresenter::kAppointTime);
    EXPECT_EQ(presenter->selectedAppointmentDay(), day);
    EXPECT_FALSE(presenter->selectedAppointmentDateTime());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
}

// A store confirmed on the store choice empties the slots, day and time at
// once, while the page still shows the former store's days and times until the
// new store's slots arrive. A tap on one of those entries, a day or a time,
// draws the page again from what is held: the former times are gone and
// Continue waits for a time again.
TEST_F(SalesShippingScreenTest, ATapOnTheFormerStoresRowsRedrawsThePageFromTheEmptiedChoice) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto page = openAtPickup();
    ASSERT_TRUE(page);
    auto presenter = page->presenter();
    ASSERT_TRUE(presenter->selectedStore());
    const auto lakeview = *presenter->selectedStore();
    auto theLoop = lakeview;
    theLoop.storeId = "2102";
    const std::vector<std::pair<const char*, SalesShippingPresenter::Store>> cases{
        {SalesShippingPresenter::kAppointDate, theLoop}, {SalesShippingPresenter::kAppointTime, lakeview}};
    for (const auto& [tapped, confirmed] : cases) {
        SCOPED_TRACE(tapped);
        presenter->selectedID(0, SalesShippingPresenter::kAppointDate);
        presenter->selectedID(0, SalesShippingPresenter::kAppointTime);
        ASSERT_TRUE(presenter->continueButton()->isEnabled());
        const auto formerTimes = presenter->apppointmentTimeCell();
        ASSERT_TRUE(formerTimes && formerTimes->contentView()->superview());

        forgetCachedAnswers();
        answerOnce("GET", kSlots, 200, slots());
        presenter->seletedStore(presenter->storeEntity(), confirmed);
        presenter->selectedID(0, tapped);
        EXPECT_FALSE(presenter->selectedAppointmentDay());
        EXPECT_FALSE(presenter->selectedAppointmentDateTime());
        EXPECT_FALSE(formerTimes->contentView()->superview()) << "the former store's times are still shown";
        EXPECT_FALSE(presenter->continueButton()->isEnabled());
        loop->runUntilIdle();
        ASSERT_FALSE(shownAlert()) << joinedLog();
        ASSERT_TRUE(presenter->appointments() && !presenter->appointments()->empty());
    }
}

// The order holds a pickup at Lakeview at 10:00 on the first day; the slot
// is the buyer's, so the store may no longer list it as free. It is shown
// chosen and offered among that day's times, in order, whatever the store
// lists: as listed, with the day's other times, or on a day of its own.
TEST_F(SalesShippingScreenTest, TheSavedSlotIsOfferedAgainAmongTheStoresTimes) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    bool saved = false;
    auto pickup = std::make_shared<rizirara::DeliveryEntity>(
        rizirara::DeviceDeliveryType::PIS, 15, std::string("2101"), toUTC(*toLocalDate(kFirstDayEarly)),
        rizirara::DeliveryEntity::AppointmentContactInformation("Pat", "Lee", "5555550100", "owner1@example.com"));
    rizirara::SalesDeliveryInteractor().updateCartDelivery(pickup, [&saved] { saved = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(saved);
    const auto early = *toLocalDate(kFirstDayEarly);
    const auto late = *toLocalDate(kFirstDayLate);
    struct Case {
        const char* name;
        std::vector<const char*> listed;
        Lines dayTimes;
    };
    const std::vector<Case> cases{
        {"listed as free", {kSecondDay, kFirstDayLate, kFirstDayEarly}, {hourOfDay(late), hourOfDay(early)}},
        {"missing from its day", {kSecondDay, kFirstDayLate}, {hourOfDay(early), hourOfDay(late)}},
        {"its day missing", {kSecondDay}, {hourOfDay(early)}},
    };
    std::shared_ptr<SalesShippingViewController> page;
    for (const auto& c : cases) {
        nlohmann::json listed = nlohmann::json::array();
        for (const auto* when : c.listed) listed.push_back({{"appointmentAvailable", when}});
        forgetCachedAnswers();
        answerOnce("GET", kStores, 200, storesWithStock());
        answerOnce("GET", kSlots, 200, listed.dump());
        if (!page) {
            page = open();
            ASSERT_TRUE(page);
        } else {
            page->presenter()->callApi();
            loop->runUntilIdle();
        }
        ASSERT_FALSE(shownAlert()) << c.name << joinedLog();
        auto presenter = page->presenter();
        EXPECT_EQ(presenter->selectedAppointmentDay(), getCurrentDate(early)) << c.name;
        EXPECT_EQ(presenter->selectedAppointmentDateTime(), early) << c.name;
        auto timeCell = presenter->apppointmentTimeCell();
        ASSERT_TRUE(timeCell) << c.name;
        EXPECT_EQ(timeCell->datesArray(), c.dayTimes) << c.name;
        EXPECT_TRUE(presenter->continueButton()->isEnabled()) << c.name;
    }
}

// A pickup Continue that cannot send (the slots loaded again no longer list
// the chosen time, and the action comes anyway, as a tap queued before the
// button went off) or whose save is refused shows an error; the step stays
// and the summary is not asked for.
TEST_F(SalesShippingScreenTest, APickupThatCannotBeSentOrIsRefusedShowsAnErrorAndStays) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    struct Case {
        const char* name;
        bool slotsGone;   // the slots reload without the chosen time
        int saveStatus;   // the delivery save's answer
        std::size_t posts;
    };
    const Case cases[] = {
        {"slot no longer listed", true, 200, 0},
        {"refused", false, 500, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        answerOnce("GET", kStores, 200, storesWithStock());
        answerOnce("GET", kSlots, 200, slots());
        if (c.saveStatus != 200) answerOnce("POST", "/api/digital/inappupgrade/orders/{cartId}/delivery", c.saveStatus);
        const auto before = posts("/delivery").size();
        auto page = open();
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        auto presenter = page->presenter();
        tapOption(page, "PIS");
        ASSERT_TRUE(UIDriver::selectItem(presenter->apppointmentDateCell()->collectionView(), {0, 0}).ok());
        loop->runUntilIdle();
        ASSERT_TRUE(UIDriver::selectItem(presenter->apppointmentTimeCell()->collectionView(), {0, 0}).ok());
        loop->runUntilIdle();
        ASSERT_TRUE(presenter->continueButton()->isEnabled());
        if (c.slotsGone) {
            forgetCachedAnswers();
            answerOnce("GET", kSlots, 200,
                       nlohmann::json::array({{{"appointmentAvailable", kSecondDay}}}).dump());
            presenter->getAppointments(presenter->selectedStore()->storeId);
            loop->runUntilIdle();
            EXPECT_FALSE(presenter->continueButton()->isEnabled());
            presenter->handleContinueButtonAction();
            loop->runUntilIdle();
        } else {
            tapContinue(page);
        }
        EXPECT_EQ(posts("/delivery").size() - before, c.posts);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << joinedLog();
        EXPECT_EQ(orderSummaries, 0);
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), page);
        EXPECT_FALSE(presenter->doneSubmitting());
        EXPECT_EQ(presenter->continueButton()->isEnabled(), !c.slotsGone);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A shipment goes to the cart in two saves, the delivery kind first: when
// that one is refused, the speed and address are not sent, the error is told
// and the step stays, and the next Continue starts again from the kind.
TEST_F(SalesShippingScreenTest, ARefusedDeliveryKindStopsTheShipmentBeforeItsSpeedIsSent) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    standInOrderSummary();
    answerOnce("POST", "/api/digital/inappupgrade/orders/{cartId}/delivery", 500);
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    ASSERT_EQ(presenter->selectedOptionId(), rizirara::DeviceDeliveryType::STH);
    tapContinue(page);
    EXPECT_EQ(posts("/delivery").size(), 1u) << joinedLog();
    EXPECT_TRUE(posts("/shipping").empty()) << "the speed waits for the delivery kind";
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << joinedLog();
    UIDriver::tapAlertAction(alert, alertTitles(alert).front());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(orderSummaries, 0);
    EXPECT_FALSE(presenter->doneSubmitting());

    tapContinue(page);
    EXPECT_EQ(posts("/delivery").size(), 2u);
    EXPECT_EQ(posts("/shipping").size(), 1u);
    EXPECT_EQ(orderSummaries, 1);
}

// Opened by the flow, the button moves the order on ("Continue"); opened from
// the order summary to change the delivery, it saves and returns ("Save").
TEST_F(SalesShippingScreenTest, TheButtonSavesWhenTheOrderSummaryOpenedTheStep) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    struct Case {
        bool fromOrderSummary;
        const char* title;
    };
    for (const auto& c : {Case{false, "Continue"}, Case{true, "Save"}}) {
        SCOPED_TRACE(c.title);
        auto page = open(c.fromOrderSummary);
        ASSERT_TRUE(page);
        ASSERT_FALSE(shownAlert()) << joinedLog();
        auto button = page->presenter()->continueButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->title(platform::ControlState::normal), std::optional<std::string>(c.title));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The options card lays out what it is given: a row for each speed whose code
// has its texts (matched exactly; the price only where the name asks for it,
// the placeholder taken out), a row for each pickup option and none for the
// other kinds. Only the chosen kind's rows are checked: the saved speed while
// shipping is chosen, every pickup row while the pickup is.
TEST_F(SalesShippingScreenTest, TheOptionsCardHasARowForEachNamedSpeedAndEachPickupOption) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    ASSERT_TRUE(presenter->updatedShippingEntity());
    ASSERT_EQ(presenter->updatedShippingEntity()->code, std::optional<std::string>("STANDARD"));

    using rizirara::ShippingOption;
    using Content = rizirara::DeviceShippingOptionsEntity::ShippingContentEntity;
    const std::vector<std::optional<ShippingOption>> speeds = {
        ShippingOption{.code = "OVERNIGHT", .chargeAmount = 30},
        std::nullopt,
        ShippingOption{.code = "express", .chargeAmount = 9},
        ShippingOption{.code = "EXPRESS", .chargeAmount = 5.99},
        ShippingOption{.code = "STANDARD", .chargeAmount = 4},
    };
    const auto texts = std::make_shared<rizirara::DeviceShippingOptionsEntity>(std::vector<Content>{
        {"", "STANDARD", "Standard shipping"}, {"", "EXPRESS", "Express {{price}}"}});
    const std::vector<nlohmann::json> kinds = {
        {{"deliveryType", "STH"}, {"deliveryDescription", "Ship it"}},
        {{"deliveryType", "PIS"}, {"deliveryDescription", "Pick up in a store"}},
        {{"deliveryType", "HAL"}, {"deliveryDescription", "Hold at a location"}},
        {{"deliveryType", "CURBSIDE"}, {"deliveryDescription", "Unknown kind"}},
        {{"deliveryType", "PIS"}},
    };
    std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>> deliveries;
    for (const auto& kind : kinds) deliveries.push_back(std::make_shared<rizirara::DeliveryOptionEntity>(veltro::Decoder(kind)));
    SalesShippingViewBuilder::AemContent content;
    content.shippingOptionsHeader = "How it reaches you";

    // The rows that carry an option, in the card's order, with their checks.
    const auto rows = [&page] {
        std::vector<std::pair<std::string, bool>> found;
        for (const auto& view : viewsOfKind<platform::View>(page->mainStackView())) {
            const auto binding = bindingText(*view);
            if (binding.empty()) continue;
            found.emplace_back(binding, (view->accessibilityTraits() & platform::AccessibilityTraits::selected) !=
                                            platform::AccessibilityTraits::none);
        }
        return found;
    };
    const auto build = [&] {
        SalesShippingViewBuilder(presenter, presenter->deliveryEntity(), deliveries, nullptr,
                                 std::make_shared<rizirara::ShippingOptionsEntity>(true, std::nullopt, speeds), content, texts)
            .buildUI();
    };

    struct Case {
        rizirara::DeviceDeliveryType chosen;
        std::vector<std::pair<std::string, bool>> rows;
    };
    using Kind = rizirara::DeviceDeliveryType;
    for (const auto& c : {Case{Kind::STH, {{"EXPRESS", false}, {"STANDARD", true}, {"PIS", false}, {"PIS", false}}},
                          Case{Kind::PIS, {{"EXPRESS", false}, {"STANDARD", false}, {"PIS", true}, {"PIS", true}}}}) {
        SCOPED_TRACE(c.chosen == Kind::PIS ? "pickup chosen" : "shipping chosen");
        if (c.chosen == Kind::PIS) tapOption(page, "PIS");
        ASSERT_EQ(presenter->selectedOptionId(), std::optional<Kind>(c.chosen));
        build();
        EXPECT_EQ(rows(), c.rows);
        const auto shown = shownTexts(page->mainStackView());
        ASSERT_GE(shown.size(), 5u);
        EXPECT_EQ(Lines(shown.begin(), shown.begin() + 5),
                  (Lines{"How it reaches you", "Express ", "$5.99", "Standard shipping", "Pick up in a store"}));
        const auto card = optionRow(page->mainStackView(), "EXPRESS");
        ASSERT_TRUE(card && card->superview());
        EXPECT_EQ(shownTexts(card->superview()).size(), 4u) << "no price beside a name without its placeholder";
    }
}

// Where the pickup search looks, first match wins: the ZIP code of the store
// saved on the order, else the device's position, else the buyer's ZIP code,
// else nowhere given (the server's own choice).
struct StoreSearchCase {
    const char* name;
    bool savedStore;
    bool located;
    bool buyerAddress;
    std::vector<std::string> sent;
};

class SalesShippingStoreSearchTest : public SalesShippingScreenTest,
                                     public ::testing::WithParamInterface<StoreSearchCase> {
protected:
    void TearDown() override {
        platform::LocationProvider::setShared(nullptr);
        SalesShippingScreenTest::TearDown();
    }
};

TEST_P(SalesShippingStoreSearchTest, TheSearchLooksNearTheSavedStoreElseTheDeviceElseTheBuyer) {
    const auto& c = GetParam();
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    auto location = std::make_shared<platform::FakeLocationProvider>();
    location->setAuthorizationStatus(c.located ? platform::AuthorizationStatus::authorizedWhenInUse
                                               : platform::AuthorizationStatus::denied);
    platform::Location here;
    here.latitude = 41.88;
    here.longitude = -87.63;
    here.horizontalAccuracy = 10;
    location->setLastLocation(here);
    platform::LocationProvider::setShared(location);
    nlohmann::json delivery = {{"deliveryType", "STH"}};
    if (c.savedStore) {
        delivery["storeAddress"] = {{"address1", "3100 N Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60657"}};
    }
    nlohmann::json buyer = {{"name", {{"firstName", "Alex"}, {"lastName", "Rivera"}}},
                            {"contact", {{"phone", "5555550100"}, {"email", "owner1@example.com"}}}};
    if (c.buyerAddress) {
        buyer["address"] = {{"address1", "12 Elm Street"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62704"}};
    }
    answerOnce("GET", "/api/digital/inappupgrade/orders/{cartId}/delivery", 200, delivery.dump());
    answerOnce("GET", "/api/digital/inappupgrade/orders/{cartId}/account", 200, buyer.dump());
    ASSERT_TRUE(open());
    std::vector<std::string> searches;
    for (const auto& request : transport->requests()) {
        if (request.method == "GET" && request.url.find("/stores?") != std::string::npos) searches.push_back(request.url);
    }
    ASSERT_EQ(searches.size(), 1u) << joinedLog();
    const auto& url = searches.front();
    for (const auto& part : c.sent) EXPECT_NE(url.find(part), std::string::npos) << url;
    for (const std::string_view key : {"zipCode=", "latitude=", "longitude=", "address="}) {
        const bool named = std::any_of(c.sent.begin(), c.sent.end(), [&key](const std::string& part) {
            return part.rfind(key, 0) == 0;
        });
        if (!named) {
            EXPECT_EQ(url.find(key), std::string::npos) << url;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SalesShippingStoreSearchTest,
    ::testing::Values(StoreSearchCase{"SavedStoreFirst", true, true, true, {"zipCode=60657"}},
                      StoreSearchCase{"ThenTheDevice", false, true, true, {"latitude=41.88", "longitude=-87.63"}},
                      StoreSearchCase{"ThenTheBuyer", false, false, true, {"zipCode=62704"}},
                      StoreSearchCase{"ElseNoPlace", false, false, false, {}}),
    [](const ::testing::TestParamInfo<StoreSearchCase>& info) { return std::string(info.param.name); });

// The cart keeps a pickup store's id without the district the store list puts
// before its first dash ("7-1234" is the cart's "1234"); a later dash belongs
// to the id, so a pickup at the cart's own store is not saved again.
TEST(SalesShippingStoreId, TheListsDistrictBeforeTheFirstDashIsDropped) {
    const struct {
        const char* listed;
        const char* inCart;
    } cases[] = {{"1234", "1234"}, {"7-1234", "1234"}, {"A-B-C", "B-C"}, {"A-", ""}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(SalesShippingPresenter::getStrippedStoreId(c.listed), c.inCart) << c.listed;
}

} // namespace sales_shipping_screen_tests
} // namespace veltro::testing
