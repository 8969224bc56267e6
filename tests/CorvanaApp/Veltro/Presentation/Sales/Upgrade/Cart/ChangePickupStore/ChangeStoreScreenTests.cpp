#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FavouriteButtonView.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace change_store_screen_tests {

using platform::UIDriver;
using Names = std::vector<std::string>;

constexpr const char* kStockPath = "/api/digital/mobile/v1/stores/accounts/{accountId}/stores";
constexpr const char* kSlotsPath = "/api/digital/mobile/v1/stores/accounts/{accountId}/stores/{storeId}/appointments";

// The delivery step of the Sandbox's upgrade cart with a pickup in a store,
// and its pickup-store choice opened over it.
class ChangeStoreScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        location = std::make_shared<platform::FakeLocationProvider>();
        platform::LocationProvider::setShared(location);
        platform::Geocoder::setShared(std::make_shared<platform::FakeGeocoder>());
        signInUser("owner1");
        ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
        // The buyer has saved a Wrigleyville address (60613): the pickup's
        // stores are searched near it, and Lakeview, a mile away, has the device.
        auto buyer = sandbox::CheckoutCart::holder(*server, "100000001");
        buyer["address"] = {{"address1", "1200 W Addison St"}, {"address2", "Apt 3"}, {"city", "Chicago"},
                            {"state", "IL"}, {"zip", "60613"}};
        sandbox::CheckoutCart::storeSection(*server, "100000001", "account", buyer);
    }
    void TearDown() override {
        platform::Geocoder::setShared(nullptr);
        platform::LocationProvider::setShared(nullptr);
        SandboxScreenTest::TearDown();
    }
    // The Sandbox's Chicago stores, as its stock search answers for the
    // cart's device when both hold it; `ids` in the answer's order.
    static std::string stockAnswer(const Names& ids) {
        const auto store = [](const std::string& id) {
            const bool loop = id == "2102";
            return nlohmann::json{
                {"storeId", id},
                {"name", loop ? "Veltro Loop" : "Veltro Lakeview"},
                {"latitude", loop ? "41.8830" : "41.9400"},
                {"longitude", loop ? "-87.6290" : "-87.6540"},
                {"distance", loop ? "1.2" : "3.4"},
                {"timezone", "America/Chicago"},
                {"phone", loop ? "3125550102" : "3125550101"},
                {"salesHours", "Mon-Fri 10am-8pm; Sat 10am-6pm"},
                {"address",
                 {{"address1", loop ? "120 S State St" : "3100 N Clark St"},
                  {"city", "Chicago"},
                  {"state", "IL"},
                  {"zip", loop ? "60603" : "60657"}}},
                {"inventory", {{{"deviceId", "ITEM-TP13-128-MID"}, {"availableQuantity", 2}, {"isStoreEligibleForPIS", true}}}}};
        };
        nlohmann::json list = nlohmann::json::array();
        for (const auto& id : ids) list.push_back(store(id));
        return nlohmann::json{{"storesInfo", list}}.dump();
    }
    void answerNext(const std::string& path, int status, std::string body, int delayMs = 0) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = status;
        fault.body = std::move(body);
        fault.delayMs = delayMs;
        fault.times = 1;
        server->addFault(fault);
    }
    std::size_t slotLoads(const std::string& storeId) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            if (request.url.find("/stores/" + storeId + "/appointments") != std::string::npos) ++count;
        }
        return count;
    }
    // The delivery step with the Loop chosen for the pickup.
    std::shared_ptr<SalesShippingViewController> openDeliveryStep() {
        answerNext(kStockPath, 200, stockAnswer({"2102", "2101"}));
        auto page = std::dynamic_pointer_cast<SalesShippingViewController>(
            platform::Storyboard::named(SalesShippingViewController::kStoryboard)->instantiateInitialViewController());
        if (!page) return nullptr;
        push(page);
        loop->runUntilIdle();
        return page;
    }
    static std::shared_ptr<platform::View> pickupRow(const std::shared_ptr<platform::View>& root) {
        if (!root) return nullptr;
        if (bindingText(*root) == SalesShippingPresenter::kPickupBinding) return root;
        for (const auto& child : root->subviews()) {
            if (auto found = pickupRow(child)) return found;
        }
        return nullptr;
    }
    // The pickup option, then a tap on the pickup store's change button:
    // the choice opens over the step.
    std::shared_ptr<ChangeStoreViewController> openChangeStore(const std::shared_ptr<SalesShippingViewController>& page) {
        if (!tapChangeStore(page)) return nullptr;
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(page->presentedViewController());
        return navigation ? std::dynamic_pointer_cast<ChangeStoreViewController>(navigation->topViewController())
                          : nullptr;
    }
    // Whether the pickup option and then its store's change button took the taps.
    bool tapChangeStore(const std::shared_ptr<SalesShippingViewController>& page) {
        auto pickup = pickupRow(page->mainStackView());
        if (!pickup || !UIDriver::tap(pickup).ok()) return false;
        loop->runUntilIdle();
        const auto& texts = page->presenter()->aemEntity()->components.componentProperties;
        for (const auto& button : viewsOfKind<platform::Button>(page->mainStackView())) {
            const auto title = button->currentTitle();
            if (button->isHidden() || (title != texts.bopuisChangeStoreLabel && title != texts.bopuisFindStoreLabel)) {
                continue;
            }
            if (!UIDriver::tapButton(button).ok()) return false;
            loop->runUntilIdle();
            return true;
        }
        return false;
    }
    void searchFor(const std::shared_ptr<ChangeStoreViewController>& screen, const std::string& text) {
        auto bar = screen->findStoreVC()->searchBar();
        bar->setText("");
        ASSERT_TRUE(UIDriver::typeText(bar, text).ok()) << UIDriver::lastResult().reason();
        // The bar keeps the return key for itself once its delegate has heard
        // the search key, so the driver reports the key as kept.
        UIDriver::search(bar);
        loop->runUntilIdle();
    }
    static Names listed(const ChangeStoreViewController& screen) {
        Names names;
        for (const auto& section : screen.findStoreVC()->tableViewManager()->data()) {
            for (const auto& item : section.listRowItems) {
                if (auto store = std::dynamic_pointer_cast<ListRowFourTextItem>(item)) names.push_back(item->id);
            }
        }
        return names;
    }
    void chooseRow(const std::shared_ptr<ChangeStoreViewController>& screen, const std::string& storeId) {
        const auto sections = screen->findStoreVC()->tableViewManager()->data();
        for (std::size_t s = sections.size(); s-- > 0;) {
            const auto& items = sections[s].listRowItems;
            for (std::size_t r = 0; r < items.size(); ++r) {
                if (items[r]->id != storeId) continue;
                ASSERT_TRUE(UIDriver::selectRow(screen->findStoreVC()->tableView(),
                                                {static_cast<int>(s), static_cast<int>(r)})
                                .ok())
                    << UIDriver::lastResult().reason();
                loop->runUntilIdle();
                return;
            }
        }
        FAIL() << "no row of " << storeId;
    }
    // The choice opened from `page`, with "60657" searched (the Lakeview in
    // stock) and the Lakeview's row shown in the panel.
    std::shared_ptr<ChangeStoreViewController> lakeviewShown(const std::shared_ptr<SalesShippingViewController>& page) {
        auto screen = openChangeStore(page);
        if (!screen) return nullptr;
        answerNext(kStockPath, 200, stockAnswer({"2101"}));
        searchFor(screen, "60657");
        chooseRow(screen, "2101");
        return screen->currentStore() ? screen : nullptr;
    }
    void tapSelect(const std::shared_ptr<ChangeStoreViewController>& screen) {
        ASSERT_TRUE(screen->selectStoreView());
        ASSERT_TRUE(UIDriver::tap(screen->selectStoreView()->checkIconButton()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::FakeLocationProvider> location;
};

// From the delivery step: the choice opens titled for a change, without
// filters, the filter header carrying the in-stock notice; a search for
// "60657" lists the stores with stock after the current one; a row shows its
// store in the pickup panel, and selecting it closes the choice and loads
// that store's slots on the delivery step, the day and time empty.
TEST_F(ChangeStoreScreenTest, AStoreFoundBySearchIsChosenAndItsSlotsLoad) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto shipping = page->presenter();
    ASSERT_TRUE(shipping->selectedStore()) << joinedLog();
    ASSERT_EQ(shipping->selectedStore()->storeId, "2102");
    auto screen = openChangeStore(page);
    ASSERT_TRUE(screen) << joinedLog();
    const auto& texts = shipping->aemEntity()->components.componentProperties;
    EXPECT_EQ(screen->navigationItem().title(), texts.bopuisChangeStoreLabel);
    ASSERT_TRUE(screen->findStoreVC());
    EXPECT_EQ(screen->findStoreVC()->presenter(), screen->presenter()) << "the locator runs on this screen's presenter";
    for (const auto& button : screen->findStoreVC()->searchPanelFilterButtonsStackView()->arrangedSubviews()) {
        EXPECT_TRUE(button->isHidden());
    }
    EXPECT_EQ(screen->findStoreVC()->searchPanelFilterHeaderLabel()->text(), texts.bopuisOnlyInStockDisclaimer);

    answerNext(kStockPath, 200, stockAnswer({"2101"}));
    searchFor(screen, "60657");
    EXPECT_EQ(listed(*screen), (Names{"2102", "2101"})) << "the current store first, then the stores found";
    EXPECT_EQ(screen->presenter()->lastSearch().searchText, std::optional<std::string>("60657"));
    ASSERT_EQ(screen->findStoreVC()->annotations().size(), 1u);
    EXPECT_EQ(screen->findStoreVC()->mapView()->region().center,
              *platform::FakeGeocoder::fixturePlaces().at("60657").front().coordinate)
        << "the map went to the place the geocoder found";

    chooseRow(screen, "2101");
    EXPECT_TRUE(screen->findStoreVC()->detailsPanelShown());
    EXPECT_EQ(screen->findStoreVC()->detailsPanelStoreName()->text(), "Veltro Lakeview");
    EXPECT_EQ(screen->findStoreVC()->detailsPanelPhoneNumber()->text(), "312-555-0101");
    EXPECT_EQ(screen->selectStoreView()->title()->text(), texts.bopuisChooseStoreLabel);
    EXPECT_FALSE(screen->selectStoreView()->checkIconButton()->isChecked());
    for (const auto& row : screen->findStoreVC()->storeOptionsStack()->arrangedSubviews()) EXPECT_TRUE(row->isHidden());
    ASSERT_EQ(screen->findStoreVC()->detailsPanelButtonStack()->arrangedSubviews().size(), 1u)
        << "the select control and nothing else";
    EXPECT_EQ(screen->findStoreVC()->detailsPanelButtonStack()->arrangedSubviews().front(), screen->selectStoreView());
    // The locator's own buttons are gone from the panel, not only from its
    // arrangement: one still inside it is drawn and answers a click.
    EXPECT_EQ(screen->findStoreVC()->detailsPanelButtonStack()->subviews().size(), 1u);
    for (const auto& gone : {screen->findStoreVC()->detailsPanelFavoriteButton(),
                             screen->findStoreVC()->detailsPanelDirectionsButton(),
                             screen->findStoreVC()->detailsPanelCallButton()}) {
        bool inThePanel = false;
        for (auto up = gone->superview(); up; up = up->superview()) inThePanel = inThePanel || up == screen->findStoreVC()->detailsPanel();
        EXPECT_FALSE(inThePanel) << gone->title(platform::ControlState::normal).value_or("");
    }

    // Nothing but the window holds the choice when it closes, as in the program.
    const auto before = slotLoads("2101");
    const auto pickupViews = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            return event.kind == "page" && event.name.ends_with("Upgrade - PIS Select Options");
        });
    };
    const auto pickupViewsBefore = pickupViews();
    auto select = screen->selectStoreView()->checkIconButton();
    const auto searched = screen->presenter()->storeEntity();
    std::weak_ptr<ChangeStoreViewController> closed = screen;
    screen.reset();
    ASSERT_TRUE(UIDriver::tap(select).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(page->presentedViewController()) << "the choice has closed";
    EXPECT_TRUE(closed.expired()) << "the closed choice is let go";
    ASSERT_TRUE(shipping->selectedStore()) << "the store chosen reaches the delivery step";
    EXPECT_EQ(shipping->selectedStore()->storeId, "2101");
    EXPECT_EQ(shipping->storeEntity(), searched);
    EXPECT_EQ(slotLoads("2101"), before + 1);
    EXPECT_EQ(pickupViews(), pickupViewsBefore + 1) << "the pickup's page view, with the store chosen";
    EXPECT_TRUE(shipping->appointments()) << joinedLog();
    EXPECT_FALSE(shipping->selectedAppointmentDay());
    EXPECT_FALSE(shipping->selectedAppointmentDateTime());
}

// The chosen store heads the list even where the search did not find it, and
// its row shows it in the panel, told as the store already chosen: the
// locator finds no store for that row in the search's answer.
TEST_F(ChangeStoreScreenTest, TheChosenStoresRowShowsItWhereTheSearchDidNotFindIt) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto screen = openChangeStore(page);
    ASSERT_TRUE(screen) << joinedLog();
    const auto& texts = page->presenter()->aemEntity()->components.componentProperties;
    answerNext(kStockPath, 200, stockAnswer({"2101"}));
    searchFor(screen, "60657");
    ASSERT_EQ(listed(*screen), (Names{"2102", "2101"}));
    chooseRow(screen, "2102");
    EXPECT_TRUE(screen->findStoreVC()->detailsPanelShown());
    EXPECT_EQ(screen->findStoreVC()->detailsPanelStoreName()->text(), "Veltro Loop");
    ASSERT_TRUE(screen->currentStore());
    EXPECT_EQ(screen->currentStore()->storeId, "2102");
    EXPECT_EQ(screen->selectStoreView()->title()->text(), texts.bopuisStoreSelectedLabel);
    EXPECT_TRUE(screen->selectStoreView()->checkIconButton()->isChecked());
}

// The Sandbox's places service and its store search, nothing answered in
// their place: a place name or a ZIP code typed in the search bar is looked
// up, the stores with the cart's device in stock near the place it names are
// listed with their distance from it and pinned (the line's favourite, the
// Loop, has none to hand over: no pin), and a tap on a pin shows its store in
// the pickup panel, from where it is chosen (by its box or by its caption,
// which names the box); the chosen store leads the list, and stands among
// the stores found as well, at the distance of the search in both.
TEST_F(ChangeStoreScreenTest, APlaceOrZipTypedListsTheStoresNearItAndAPinChoosesItsStore) {
    platform::Geocoder::setShared(std::make_shared<platform::SystemGeocoder>([] { return getBaseURL(ApiType::AEM); }));
    auto page = std::dynamic_pointer_cast<SalesShippingViewController>(
        platform::Storyboard::named(SalesShippingViewController::kStoryboard)->instantiateInitialViewController());
    ASSERT_TRUE(page);
    push(page);
    loop->runUntilIdle();
    auto shipping = page->presenter();
    // The buyer's ZIP code (Wrigleyville) has no store; Lakeview, a mile away, has the device.
    ASSERT_TRUE(shipping->selectedStore()) << "the store near the buyer's ZIP code is offered; " << joinedLog();
    EXPECT_EQ(shipping->selectedStore()->storeId, "2101");
    EXPECT_EQ(shipping->selectedStore()->distance, "1.0");
    // Lakeview, chosen, heads the list and is found again: at its distance from the place searched.
    const struct {
        const char* text;
        Names listed;
        const char* distance;
        bool byCaption;
        const char* query;
    } cases[] = {{"Lakeview", {"2101", "2101"}, "0.0", true, "address=lakeview"},
                 {"60613", {"2101", "2101"}, "1.0", false, "zipCode=60613"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto screen = openChangeStore(page);
        ASSERT_TRUE(screen) << joinedLog();
        const auto asked = transport->requests().size();
        searchFor(screen, c.text);
        const auto requests = transport->requests();
        std::vector<std::string> searches;
        for (std::size_t i = asked; i < requests.size(); ++i) {
            if (requests[i].url.find("/stores?") != std::string::npos) searches.push_back(requests[i].url);
        }
        ASSERT_EQ(searches.size(), 1u) << joinedLog();
        // The text is searched as text, a ZIP code as a ZIP code: the server finds the stores near it.
        EXPECT_EQ(searches.front().find("latitude="), std::string::npos) << searches.front();
        EXPECT_NE(searches.front().find(c.query), std::string::npos) << searches.front();
        EXPECT_NE(searches.front().find("deviceIds=ITEM-TP13-256-MID"), std::string::npos) << searches.front();
        EXPECT_EQ(listed(*screen), c.listed) << "Lakeview, the one store near with the device to pick up";
        std::vector<std::string> distances;
        const auto sections = screen->findStoreVC()->tableViewManager()->data();
        ASSERT_FALSE(sections.empty());
        for (const auto& section : sections) {
            for (const auto& item : section.listRowItems) {
                if (auto row = std::dynamic_pointer_cast<ListRowFourTextItem>(item)) distances.push_back(row->distance);
            }
        }
        EXPECT_EQ(distances, (std::vector<std::string>{c.distance, c.distance}))
            << "both rows at the distance from the place searched";
        const std::string distance = c.distance;
        ASSERT_EQ(screen->findStoreVC()->annotations().size(), 1u) << "the store found, and no other, is pinned";
        EXPECT_EQ(screen->findStoreVC()->annotations().front()->identifier(), "2101");

        ASSERT_TRUE(UIDriver::tapPin(screen->findStoreVC()->mapView(), "2101").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_TRUE(screen->findStoreVC()->detailsPanelShown());
        EXPECT_EQ(screen->findStoreVC()->detailsPanelStoreName()->text(), "Veltro Lakeview");
        EXPECT_EQ(screen->findStoreVC()->detailsPanelDistance()->text(), distance + " mi.");
        ASSERT_TRUE(screen->selectStoreView());
        EXPECT_EQ(screen->selectStoreView()->checkIconButton()->accessibilityLabel(),
                  screen->selectStoreView()->title()->text());
        if (c.byCaption) {
            ASSERT_TRUE(UIDriver::tap(screen->selectStoreView()->title()).ok()) << UIDriver::lastResult().reason();
            loop->runUntilIdle();
        } else {
            tapSelect(screen);
        }
        EXPECT_FALSE(page->presentedViewController()) << "the choice has closed";
        ASSERT_TRUE(shipping->selectedStore());
        EXPECT_EQ(shipping->selectedStore()->storeId, "2101");
        EXPECT_TRUE(shipping->appointments() && !shipping->appointments()->empty()) << joinedLog();
    }
}

// The row of the store chosen before stands first without a pin when the
// search found stores elsewhere; after a tap on that row a pin still shows
// its own store.
TEST_F(ChangeStoreScreenTest, APinShowsItsStoreAfterARowWithoutAPin) {
    platform::Geocoder::setShared(std::make_shared<platform::SystemGeocoder>([] { return getBaseURL(ApiType::AEM); }));
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->presenter()->selectedStore());
    auto screen = openChangeStore(page);
    ASSERT_TRUE(screen);
    searchFor(screen, "Midtown");
    EXPECT_EQ(listed(*screen), (Names{"2102", "3301"}));
    ASSERT_EQ(screen->findStoreVC()->annotations().size(), 1u);
    chooseRow(screen, "2102");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen->currentStore());
    EXPECT_EQ(screen->currentStore()->storeId, "2102");
    ASSERT_TRUE(UIDriver::tapPin(screen->findStoreVC()->mapView(), "3301").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(screen->currentStore());
    EXPECT_EQ(screen->currentStore()->storeId, "3301");
    EXPECT_EQ(screen->findStoreVC()->detailsPanelStoreName()->text(), "Veltro Midtown");
}

// A pickup-store choice that is not the store chooser opens nothing over the
// delivery step, which goes on with its store.
TEST_F(ChangeStoreScreenTest, AnotherScreenInThePlaceOfTheChooserOpensNothing) {
    platform::Storyboard::registerScene(
        ChangeStoreViewController::kStoryboard, ChangeStoreViewController::kStoryboard,
        [] { return std::make_shared<platform::ViewController>(); }, true);
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->presenter()->selectedStore());
    ASSERT_TRUE(tapChangeStore(page));
    EXPECT_FALSE(page->presentedViewController());
    ASSERT_TRUE(page->presenter()->selectedStore());
    EXPECT_EQ(page->presenter()->selectedStore()->storeId, "2102");
}

// The panel marks the store the delivery step has as the one selected and
// any other as one to choose; Cancel keeps the store the delivery step had,
// even after another store was shown in the panel.
TEST_F(ChangeStoreScreenTest, CancelKeepsTheStoreTheDeliveryStepHad) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto shipping = page->presenter();
    ASSERT_TRUE(shipping->selectedStore());
    auto screen = openChangeStore(page);
    ASSERT_TRUE(screen);
    answerNext(kStockPath, 200, stockAnswer({"2102", "2101"}));
    searchFor(screen, "60657");
    const auto& texts = shipping->aemEntity()->components.componentProperties;
    for (const auto& [storeId, chosen] : {std::pair{"2102", true}, std::pair{"2101", false}}) {
        SCOPED_TRACE(storeId);
        chooseRow(screen, storeId);
        ASSERT_TRUE(screen->findStoreVC()->detailsPanelShown());
        EXPECT_EQ(screen->selectStoreView()->title()->text(),
                  chosen ? texts.bopuisStoreSelectedLabel : texts.bopuisChooseStoreLabel);
        EXPECT_EQ(screen->selectStoreView()->checkIconButton()->isChecked(), chosen);
    }
    const auto& cancel = screen->navigationItem().leftBarButtonItems();
    ASSERT_FALSE(cancel.empty());
    ASSERT_TRUE(UIDriver::tapBarButton(cancel.front(), screen).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(page->presentedViewController());
    ASSERT_TRUE(shipping->selectedStore());
    EXPECT_EQ(shipping->selectedStore()->storeId, "2102");
    EXPECT_TRUE(shipping->appointments());
}

// The panel's hours: none hides them with their header, an empty text shows
// both, and each ";" starts a line (the blank after it is HTML's, which a
// line's start does not show). Whether the store is a favourite changes
// nothing in the panel; a pick without a store changes nothing at all.
TEST_F(ChangeStoreScreenTest, ThePanelShowsTheStoresSalesHoursLineByLine) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto screen = lakeviewShown(page);
    ASSERT_TRUE(screen);
    auto store = *screen->currentStore();
    auto locator = screen->findStoreVC();
    struct Case {
        const char* name;
        std::optional<std::string> hours;
        bool favorite;
        bool shown;
        const char* text;
    };
    const Case cases[] = {
        {"no hours", std::nullopt, false, false, ""},
        {"empty hours", "", true, true, ""},
        {"two days", "Mon-Fri 10am-8pm; Sat 10am-6pm", false, true, "Mon-Fri 10am-8pm\nSat 10am-6pm"},
        {"two days, a favourite", "Mon-Fri 10am-8pm; Sat 10am-6pm", true, true, "Mon-Fri 10am-8pm\nSat 10am-6pm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.salesHours = c.hours;
        screen->showDetailsPanel({store, c.favorite});
        EXPECT_EQ(!locator->detailsPanelStoreHours()->isHidden(), c.shown);
        EXPECT_EQ(!locator->detailsPanelStoreHoursHeader()->isHidden(), c.shown);
        if (c.shown) {
            ASSERT_TRUE(locator->detailsPanelStoreHours()->attributedText());
            EXPECT_EQ(locator->detailsPanelStoreHours()->attributedText()->string(), c.text);
        }
        EXPECT_EQ(locator->detailsPanelStoreName()->text(), "Veltro Lakeview");
    }
    screen->showDetailsPanel({std::nullopt, false});
    ASSERT_TRUE(screen->currentStore());
    EXPECT_EQ(screen->currentStore()->salesHours, cases[3].hours) << "the panel keeps the store it showed";
    EXPECT_EQ(locator->detailsPanelStoreHours()->attributedText()->string(), cases[3].text);
}

// The panel's address is the first address line with the city, state and ZIP
// after it, separators kept when they are empty; an empty distance is a
// blank. Each appearance of the choice leaves one select control in the
// panel's buttons, the newest, however often the choice comes back.
TEST_F(ChangeStoreScreenTest, ThePanelShowsTheAddressAndOneSelectControlAtEachAppearance) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto screen = lakeviewShown(page);
    ASSERT_TRUE(screen);
    auto locator = screen->findStoreVC();
    auto store = *screen->currentStore();
    store.distance.clear();
    store.address.address2 = "Suite 5";
    store.address.city.clear();
    store.address.state.clear();
    store.address.zip.clear();
    store.phone = "312-555-0101";
    screen->showDetailsPanel({store, false});
    EXPECT_EQ(locator->detailsPanelDistance()->text(), " ");
    EXPECT_EQ(locator->detailsPanelStoreAddress()->text(), "3100 N Clark St");
    EXPECT_EQ(locator->detailsPanelCityStateZip()->text(), ",  ");
    EXPECT_EQ(locator->detailsPanelPhoneNumber()->text(), "312-555-0101");

    auto navigation = screen->navigationController();
    ASSERT_TRUE(navigation);
    for (int appearance = 0; appearance < 2; ++appearance) {
        navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
        loop->runUntilIdle();
        navigation->popViewController(false);
        loop->runUntilIdle();
        const auto buttons = locator->detailsPanelButtonStack()->arrangedSubviews();
        ASSERT_EQ(buttons.size(), 1u) << "appearance " << appearance;
        EXPECT_EQ(buttons.front(), screen->selectStoreView());
    }
}

// A failed search changes nothing shown: the earlier list stays, and so does
// the store the panel shows, which its select control still chooses.
TEST_F(ChangeStoreScreenTest, AFailedSearchKeepsTheEarlierAnswerAndThePanelsStore) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto shipping = page->presenter();
    auto screen = lakeviewShown(page);
    ASSERT_TRUE(screen);
    answerNext(kStockPath, 500, R"({"errors":[{"code":"STORES_DOWN","message":"Try later"}]})");
    searchFor(screen, "60603");
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << joinedLog();
    UIDriver::tapAlertAction(alert, alertTitles(alert).front());
    loop->runUntilIdle();
    EXPECT_EQ(listed(*screen), (Names{"2102", "2101"})) << "the earlier list stays";
    ASSERT_TRUE(screen->currentStore());
    EXPECT_EQ(screen->currentStore()->storeId, "2101");
    EXPECT_TRUE(screen->findStoreVC()->detailsPanelShown());
    EXPECT_EQ(screen->findStoreVC()->detailsPanelStoreName()->text(), "Veltro Lakeview");
    tapSelect(screen);
    EXPECT_FALSE(page->presentedViewController()) << "the choice has closed";
    ASSERT_TRUE(shipping->selectedStore());
    EXPECT_EQ(shipping->selectedStore()->storeId, "2101");
}

// Slot loads run as load passes: the late answer of the store chosen first
// changes nothing once another store was chosen; a failed slot load is told
// and keeps the store just chosen, without slots, day or time (the choice of
// a store cleared them).
TEST_F(ChangeStoreScreenTest, SlotLoadsOfAnEarlierChoiceAreDroppedAndAFailedOneKeepsTheStore) {
    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto shipping = page->presenter();
    const auto stores = shipping->storeEntity();
    ASSERT_TRUE(stores && stores->stores && stores->stores->size() == 2u);
    const auto& loop2102 = stores->stores->at(0);
    const auto& lakeview = stores->stores->at(1);
    forgetCachedAnswers();
    const auto slots = [](const char* time) {
        return nlohmann::json::array({{{"appointmentAvailable", time}}}).dump();
    };
    answerNext(kSlotsPath, 200, slots("2031-03-04T10:00:00.000-0600"), 3000);
    shipping->seletedStore(stores, loop2102);
    loop->runUntilIdle();
    answerNext(kSlotsPath, 200, slots("2031-03-06T10:00:00.000-0600"));
    shipping->seletedStore(stores, lakeview);
    loop->advance(5);
    ASSERT_TRUE(shipping->selectedStore());
    EXPECT_EQ(shipping->selectedStore()->storeId, "2101");
    ASSERT_TRUE(shipping->appointments());
    ASSERT_EQ(shipping->appointmentDays().size(), 1u);
    const auto times = shipping->appointments()->begin()->second;
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times.front(), *toLocalDate("2031-03-06T10:00:00.000-0600"));

    forgetCachedAnswers();
    answerNext(kSlotsPath, 500, "{}");
    shipping->seletedStore(stores, loop2102);
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert());
    ASSERT_TRUE(shipping->selectedStore());
    EXPECT_EQ(shipping->selectedStore()->storeId, loop2102.storeId);
    EXPECT_TRUE(!shipping->appointments() || shipping->appointments()->empty());
    EXPECT_FALSE(shipping->selectedAppointmentDay());
    EXPECT_FALSE(shipping->selectedAppointmentDateTime());
}

// The title follows only whether a store was handed in, and is set once, as
// the screen loads: "find" without a store, "change" with any store (an empty
// change text stays empty), none without the page texts. The locator sits 88
// points below the top of the screen's view, as wide as it and 88 shorter.
TEST_F(ChangeStoreScreenTest, TheTitleTellsFindFromChangeAndTheLocatorSitsBelowTheBar) {
    ChangeStoreViewController::Content texts;
    texts.bopuisFindStoreLabel = "Find a store";
    texts.bopuisChangeStoreLabel = "Change store";
    auto blankChange = texts;
    blankChange.bopuisChangeStoreLabel.clear();
    const auto stores = nlohmann::json::parse(stockAnswer({"2101"}));
    const ChangeStoreViewController::Store anyStore{veltro::Decoder(stores.at("storesInfo").at(0))};
    struct Case {
        const char* what;
        std::optional<ChangeStoreViewController::Content> content;
        std::optional<ChangeStoreViewController::Store> store;
        std::optional<std::string> title;
    };
    const std::vector<Case> cases{
        {"no store yet", texts, std::nullopt, "Find a store"},
        {"a store with no fields", texts, anyStore, "Change store"},
        {"an empty change text", blankChange, anyStore, ""},
        {"no page texts", std::nullopt, anyStore, std::nullopt},
    };
    for (const auto& c : cases) {
        auto screen = ChangeStoreViewController::makeScene();
        screen->setAemContent(c.content);
        screen->setSelectedStore(c.store);
        EXPECT_EQ(screen->navigationTitle(), c.title) << c.what;
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->navigationItem().title(), c.title.value_or("")) << c.what;
        screen->setSelectedStore(c.store ? std::nullopt : std::optional(anyStore));
        EXPECT_EQ(screen->navigationItem().title(), c.title.value_or("")) << c.what << ": the title stays as loaded";
    }

    auto page = openDeliveryStep();
    ASSERT_TRUE(page);
    auto screen = openChangeStore(page);
    ASSERT_TRUE(screen && screen->findStoreVC()) << joinedLog();
    const auto own = screen->view()->frame();
    const auto locator = screen->findStoreVC()->view()->frame();
    EXPECT_EQ(locator.x, own.x);
    EXPECT_EQ(locator.y, own.y + 88);
    EXPECT_EQ(locator.width, own.width);
    EXPECT_EQ(locator.height, own.height - 88);
}

} // namespace change_store_screen_tests
} // namespace veltro::testing
