#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace shop_landing_presenter_tests {

using json = nlohmann::json;
using Key = veltro::ShopLandingPresenter::DeviceTypeKey;
using veltro::ShopLandingViewController;

// The Shop landing screen pushed on the selected tab, its shop content
// scripted per load (the call to action is not answered: no banner).
class ShopLandingPresenterTest : public veltro::testing::ScreenTest {
protected:
    static json type(const std::string& title, const std::string& key, const std::vector<std::string>& filters) {
        json list = json::array();
        for (const auto& filter : filters) {
            list.push_back({{"key", filter}, {"image", "/content/dam/veltro/shop/all.png"}, {"title", title + " " + filter}});
        }
        return {{"title", title}, {"key", key}, {"icon", ""}, {"filters", list}};
    }
    void answerShopContent(const std::vector<json>& types, const std::string& browse = "Browse devices") {
        forgetCachedAnswers();
        const json document = {{"shopBrwsDvcsLbl", browse}, {"sorting", json::array()},
                               {"carousel", json::array()}, {"items", types}};
        fake->script(content("/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"),
                     rizirara::testing::Answer::respond(200, document.dump()));
    }
    void openShop() {
        screen = push(ShopLandingViewController::makeScene());
        loop->runUntilIdle();
    }
    void reload() {
        screen->presenter()->presentScene();
        loop->runUntilIdle();
    }
    std::vector<std::string> shownFilters() const {
        std::vector<std::string> keys;
        auto grid = screen->presenter()->viewBuilder()->filterView();
        if (grid) {
            for (const auto& filter : grid->filters()) keys.push_back(filter.key + " " + filter.title);
        }
        return keys;
    }
    std::string lastPage() const {
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
            // Without the application's and the subsection's names in front.
            if (it->kind == "page") return it->name.substr(it->name.rfind(" : ") + 3);
        }
        return "";
    }

    std::shared_ptr<ShopLandingViewController> screen;
};

// The chosen device type outlives a reload while the content offers it; when
// a later content no longer has it, the page shows the first type (its
// filters, the pill on it, its page name) instead of the internal error on
// every visit. Content without any type is the internal error.
TEST_F(ShopLandingPresenterTest, AKeptDeviceTypeTheContentNoLongerOffersFallsBackToTheFirstType) {
    struct Case {
        const char* name;
        std::vector<json> types;
        std::optional<Key> key;
        std::vector<std::string> filters;
        int pill;
        bool errorAlert;
    };
    const std::vector<Case> cases{
        {"tablets still offered, now second of three",
         {type("Phones", "PHONES", {"ALL"}), type("Tablets", "TABLETS", {"ALL", "NEW"}),
          type("Watches", "WEARABLES", {"ALL"})},
         Key::tablets, {"ALL Tablets ALL", "NEW Tablets NEW"}, 1, false},
        {"tablets gone", {type("Watches", "WEARABLES", {"ALL"}), type("Phones", "PHONES", {"NEW"})}, Key::watch,
         {"ALL Watches ALL"}, 0, false},
        {"one type only, another", {type("Hotspots", "HOTSPOTS", {"ALL"})}, Key::hotspots, {"ALL Hotspots ALL"}, 0,
         false},
        {"no types", {}, std::nullopt, {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerShopContent({type("Phones", "PHONES", {"ALL"}), type("Tablets", "TABLETS", {"ALL", "NEW"})});
        if (!screen) {
            openShop();
        } else {
            reload();
        }
        const auto tapped = platform::UIDriver::tapText(window, "Tablets");
        ASSERT_TRUE(tapped.ok()) << tapped;
        loop->runUntilIdle();
        ASSERT_EQ(screen->presenter()->deviceTypeKey(), Key::tablets);

        answerShopContent(c.types);
        reload();
        const auto alert = shownAlert();
        EXPECT_EQ(static_cast<bool>(alert), c.errorAlert);
        if (alert) {
            ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alert->actions().front()->title()));
            loop->runUntilIdle();
            continue;
        }
        if (c.key) {
            EXPECT_EQ(screen->presenter()->deviceTypeKey(), c.key);
        }
        EXPECT_EQ(shownFilters(), c.filters);
        if (c.types.size() > 1) {
            EXPECT_EQ(screen->presenter()->viewBuilder()->deviceTypeView()->selectedIndex().item(), c.pill);
        }
        // The strip only for two types or more, right above the filter grid.
        const auto builder = screen->presenter()->viewBuilder();
        const auto& blocks = screen->stackView()->arrangedSubviews();
        const auto strip = std::find(blocks.begin(), blocks.end(), builder->deviceTypeView());
        EXPECT_EQ(strip != blocks.end(), c.types.size() > 1) << "one device type gets no strip";
        if (strip != blocks.end()) {
            ASSERT_NE(strip + 1, blocks.end());
            EXPECT_EQ(*(strip + 1), builder->filterView());
        }
    }
}

// The page name follows the shown device type, on the load and on each tap of
// the strip.
TEST_F(ShopLandingPresenterTest, ThePageNameFollowsTheDeviceType) {
    answerShopContent({type("Phones", "PHONES", {"ALL"}), type("Tablets", "TABLETS", {"ALL"}),
                       type("Watches", "WEARABLES", {"ALL"}), type("Hotspots", "HOTSPOTS", {"ALL"}),
                       type("More", "ACCESSORIES", {"ALL"})});
    openShop();
    EXPECT_EQ(lastPage(), "Shop Landing");
    const std::vector<std::pair<std::string, std::string>> taps{{"Tablets", "Shop Landing Tablets"},
                                                                {"Watches", "Shop Landing Watches"},
                                                                {"Hotspots", "Shop Landing Other"},
                                                                {"More", "Shop Landing"},
                                                                {"Phones", "Shop Landing"}};
    for (const auto& [title, page] : taps) {
        ASSERT_TRUE(platform::UIDriver::tapText(window, title)) << title;
        loop->runUntilIdle();
        EXPECT_EQ(lastPage(), page) << title;
    }
}

// The browse header shows the text of the content on the page, also when a
// later load brings another one.
TEST_F(ShopLandingPresenterTest, TheBrowseHeaderShowsTheTextOfTheContentShown) {
    answerShopContent({type("Phones", "PHONES", {"ALL"})}, "Browse devices");
    openShop();
    EXPECT_TRUE(platform::UIDriver::findText(window, "Browse devices"));
    answerShopContent({type("Phones", "PHONES", {"ALL"})}, "Browse our devices");
    reload();
    EXPECT_TRUE(platform::UIDriver::findText(window, "Browse our devices"));
    EXPECT_FALSE(platform::UIDriver::findText(window, "Browse devices"));
}

// The window gives the page another width: the filter cards are laid out for it.
TEST_F(ShopLandingPresenterTest, TheFilterGridFollowsTheWidthTheWindowGivesThePage) {
    answerShopContent({type("Phones", "PHONES", {"ALL", "NEW"})});
    openShop();
    auto page = std::dynamic_pointer_cast<platform::ScrollView>(screen->stackView()->superview());
    ASSERT_TRUE(page);
    auto grid = screen->presenter()->viewBuilder()->filterView()->collectionView();
    for (const double width : {320.0, 480.0}) {
        page->setVisibleSize(platform::Size{width, 600});
        ASSERT_EQ(grid->items().size(), 2u);
        EXPECT_DOUBLE_EQ(grid->items()[1].frame.width, (width - 50) / 2) << width;
        EXPECT_NEAR(grid->items()[1].frame.maxX(), width - 20, 1e-3) << width;
    }
}

} // namespace shop_landing_presenter_tests
