#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PromotionsCollectionView.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace shop_landing_sandbox_tests {

using veltro::ShopLandingViewController;
using Key = veltro::ShopLandingPresenter::DeviceTypeKey;
constexpr int kShopTab = 2;

// owner1 signed in on the application's own tab bar, answered by the Sandbox.
class ShopLandingSandboxTest : public veltro::testing::SandboxScreenTest {
protected:
    void openShop() {
        signInUser("owner1");
        rebuildTabs();
        tabs->setSelectedIndex(kShopTab);
        loop->runUntilIdle();
        landing = std::dynamic_pointer_cast<ShopLandingViewController>(selectedStack()->topViewController());
        ASSERT_TRUE(landing) << "the Shop tab's root is the shop landing screen";
    }
    std::vector<std::string> filterTitles() const {
        std::vector<std::string> titles;
        for (const auto& filter : landing->presenter()->viewBuilder()->filterView()->filters()) {
            titles.push_back(filter.title);
        }
        return titles;
    }
    int requestsFor(const std::string& part) const {
        int count = 0;
        for (const auto& request : transport->requests()) count += request.url.find(part) != std::string::npos;
        return count;
    }
    int events(const std::string& kind, const std::string& name) const {
        int count = 0;
        // Page names come with the application's and the subsection's names in front.
        for (const auto& event : analytics->events) count += event.kind == kind && event.name.ends_with(name);
        return count;
    }

    void fail(const std::string& path) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = 500;
        server->addFault(fault);
        forgetCachedAnswers();
    }
    // Another tab, then the Shop tab again: the page loads anew.
    void reenterShop() {
        tabs->setSelectedIndex(0);
        loop->runUntilIdle();
        tabs->setSelectedIndex(kShopTab);
        loop->runUntilIdle();
    }
    int errorPages() const {
        int count = 0;
        for (const auto& event : analytics->events) {
            const auto page = event.data.find("app.pageWithMessage");
            // The error page names the page that showed it (after the application's
            // and subsection's names when the error came from a request).
            count += event.kind == "page" && page != event.data.end() && page->second.ends_with("Shop Landing") &&
                     event.data.contains("app.errorCodes");
        }
        return count;
    }

    std::shared_ptr<ShopLandingViewController> landing;
};

// The Shop tab: the Shop banner on top, the two promotions, the browse
// header, the strip of the four device types with the pill on Phones, and the
// phones' filter cards.
TEST_F(ShopLandingSandboxTest, TheShopTabShowsTheBannerTheCarouselFourTypesAndThePhonesFilters) {
    openShop();
    auto builder = landing->presenter()->viewBuilder();
    auto stack = landing->stackView();
    ASSERT_TRUE(platform::UIDriver::findText(window, "Spring upgrade days")) << "the Shop call to action";
    ASSERT_FALSE(stack->arrangedSubviews().empty());
    EXPECT_EQ(stack->arrangedSubviews().front(), landing->presenter()->ctaView());
    auto promotions = builder->promotionsView()->collectionView();
    EXPECT_EQ(promotions->numberOfItems(0), 2);
    // The promotion cards show only pictures: each is named by its title.
    std::vector<std::string> cardNames;
    for (int item = 0; item < promotions->numberOfItems(0); ++item) {
        auto card = promotions->cellForItem({0, item});
        cardNames.push_back(card ? platform::AccessibleName::of(*card) : "no card");
    }
    EXPECT_EQ(cardNames, (std::vector<std::string>{"Meet Testphone 13", "Trade in and save"}));
    EXPECT_TRUE(platform::UIDriver::findText(window, "Browse devices"));
    EXPECT_EQ(builder->deviceTypeView()->deviceTypes(),
              (std::vector<std::string>{"Phones", "Tablets", "Watches", "Hotspots"}));
    EXPECT_EQ(builder->deviceTypeView()->selectedIndex().item(), 0);
    EXPECT_EQ(filterTitles(), (std::vector<std::string>{"All phones", "New arrivals"}));
    EXPECT_EQ(events("page", "Shop Landing"), 1);
    EXPECT_EQ(events("action", "Viewed cta-shop"), 1);
}

// A rebuild of the page puts the banner it shows back on top, once and
// visible at once, rather than dropping it or stacking a second one.
TEST_F(ShopLandingSandboxTest, ARebuildKeepsItsOneBannerOnTop) {
    openShop();
    auto presenter = landing->presenter();
    const auto banner = presenter->ctaView();
    ASSERT_TRUE(banner);
    const auto content = presenter->shopContentEntity();
    ASSERT_TRUE(content && !content->types.empty());
    presenter->viewBuilder()->build(content->types.front(), content->promotions);
    loop->runUntilIdle();
    const auto& blocks = landing->stackView()->arrangedSubviews();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), banner);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), banner), 1);
    EXPECT_EQ(presenter->ctaView(), banner) << "the same banner, not a new one";
    EXPECT_FALSE(banner->isHidden());
    EXPECT_TRUE(platform::UIDriver::findText(window, "Spring upgrade days"));
}

// A tap on the Shop banner reports its click once, with the page and the
// click, two blanks apart, as the widget's interaction.
TEST_F(ShopLandingSandboxTest, ATapOnTheBannerReportsItsClickWithThePageAsTheWidgetInteraction) {
    openShop();
    analytics->events.clear();
    ASSERT_TRUE(platform::UIDriver::tapText(window, "Spring upgrade days"));
    loop->runUntilIdle();
    ASSERT_EQ(events("action", "Clicked cta-shop"), 1);
    for (const auto& event : analytics->events) {
        if (event.kind != "action" || !event.name.ends_with("Clicked cta-shop")) continue;
        ASSERT_TRUE(event.data.contains("app.widgetInteraction"));
        EXPECT_TRUE(event.data.at("app.widgetInteraction").ends_with("Shop Landing  Clicked cta-shop"))
            << event.data.at("app.widgetInteraction");
    }
}

// Tablets shows its one filter card, and stays chosen when the tab is left and entered again.
TEST_F(ShopLandingSandboxTest, TabletsShowsItsFiltersAndStaysChosenOnReturn) {
    openShop();
    ASSERT_TRUE(platform::UIDriver::tapText(window, "Tablets"));
    loop->runUntilIdle();
    EXPECT_EQ(filterTitles(), std::vector<std::string>{"All tablets"});
    EXPECT_EQ(events("page", "Shop Landing Tablets"), 1);
    const auto firstBanner = landing->presenter()->ctaView();
    ASSERT_TRUE(firstBanner);
    tabs->setSelectedIndex(0);
    loop->runUntilIdle();
    tabs->setSelectedIndex(kShopTab);
    loop->runUntilIdle();
    EXPECT_EQ(filterTitles(), std::vector<std::string>{"All tablets"});
    EXPECT_EQ(landing->presenter()->viewBuilder()->deviceTypeView()->selectedIndex().item(), 1);
    // The new visit's banner on top, the last visit's gone.
    const auto& blocks = landing->stackView()->arrangedSubviews();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), landing->presenter()->ctaView());
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), firstBanner), firstBanner == blocks.front() ? 1 : 0);

    EXPECT_EQ(events("page", "Shop Landing Tablets"), 2);
}

// A double click on "All phones": the session holds PHONES and ALL, the
// "SHOP_INTENT" row is looked up once, the click is reported once and the
// shopping intent the row names is pushed once over the Shop tab.
TEST_F(ShopLandingSandboxTest, ADoubleClickOnAFilterLooksUpTheShopIntentOnceAndWritesTheSession) {
    openShop();
    forgetCachedAnswers();
    const int before = requestsFor("/etc/appcontent.actions.veltro.");
    auto grid = landing->presenter()->viewBuilder()->filterView()->collectionView();
    auto card = grid->cellForItem({0, 0});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->accessibilityLabel(), "All phones");
    ASSERT_TRUE(platform::UIDriver::tap(card));
    platform::UIDriver::tap(card);
    loop->runUntilIdle();
    EXPECT_EQ(requestsFor("/etc/appcontent.actions.veltro.") - before, 1);
    EXPECT_EQ(events("action", "Clicked All phones"), 1);
    auto session = rizirara::ShoppingEntity::shared();
    EXPECT_EQ(session->deviceType(), Key::phones);
    EXPECT_EQ(session->filter, "ALL");
    ASSERT_EQ(selectedStack()->viewControllers().size(), 2u);
    EXPECT_TRUE(veltro::Sales::isKindOf(*selectedStack()->topViewController(), "ShoppingIntentViewController"));
    EXPECT_FALSE(shownAlert());
    // Once the lookup has answered, the next click runs again.
    ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    ASSERT_EQ(selectedStack()->topViewController(), landing);
    ASSERT_TRUE(platform::UIDriver::tap(grid->cellForItem({0, 1})));
    loop->runUntilIdle();
    EXPECT_EQ(session->filter, "NEW");
    EXPECT_EQ(events("action", "Clicked New arrivals"), 1);
}

// The roads where a load fails. The shop content that does not load is
// reported and leaves the refresh view, and the next visit that loads builds
// the page again. A banner that does not load is taken off and the rest of the
// page is built. A filter whose "SHOP_INTENT" row cannot be looked up still
// leaves its device type and filter in the shopping session, reports its
// click and the error, and tells the person; the Shop tab stays.
TEST_F(ShopLandingSandboxTest, FailedLoadsAreToldOrLeftOutAndTheFilterKeepsItsChoice) {
    openShop();
    const auto shopContent = pathOf("multiDeviceShop");
    const auto banner = pathOf("cta");
    ASSERT_FALSE(shopContent.empty());
    ASSERT_FALSE(banner.empty());

    fail(shopContent);
    int before = errorPages();
    reenterShop();
    EXPECT_EQ(errorPages() - before, 1);
    EXPECT_TRUE(landing->presenter()->refreshView()) << "the Shop tab offers to load again";
    EXPECT_FALSE(shownAlert());
    server->clearFaults();
    forgetCachedAnswers();
    reenterShop();
    EXPECT_FALSE(landing->presenter()->refreshView());
    EXPECT_EQ(filterTitles(), (std::vector<std::string>{"All phones", "New arrivals"}));

    fail(banner);
    reenterShop();
    EXPECT_FALSE(platform::UIDriver::findText(window, "Spring upgrade days")) << "the banner is gone";
    EXPECT_FALSE(landing->presenter()->ctaEntity());
    EXPECT_EQ(filterTitles(), (std::vector<std::string>{"All phones", "New arrivals"}));
    EXPECT_FALSE(shownAlert());
    server->clearFaults();

    const auto actions = pathOf("/etc/appcontent.actions.veltro.");
    ASSERT_FALSE(actions.empty());
    fail(actions);
    before = errorPages();
    auto grid = landing->presenter()->viewBuilder()->filterView()->collectionView();
    ASSERT_TRUE(platform::UIDriver::tap(grid->cellForItem({0, 1})));
    loop->runUntilIdle();
    auto session = rizirara::ShoppingEntity::shared();
    EXPECT_EQ(session->deviceType(), Key::phones);
    EXPECT_EQ(session->filter, "NEW");
    EXPECT_EQ(events("action", "Clicked New arrivals"), 1);
    EXPECT_EQ(errorPages() - before, 1);
    EXPECT_TRUE(shownAlert()) << "the person is told the shop could not go on";
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

} // namespace shop_landing_sandbox_tests
