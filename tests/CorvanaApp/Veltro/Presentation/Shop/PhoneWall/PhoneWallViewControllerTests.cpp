#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallScreen.hpp"

namespace veltro::testing {
namespace phone_wall_view_controller_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// Two phones in the server's order with their monthly and due-today prices
// and the promotion line; a sort reorders them without asking the servers.
TEST_F(PhoneWallScreen, TheWallShowsEachDeviceAndASortReordersWithoutARequest) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->navigationItem().title(), getLocalizedString("DeviceWall.Title"));
    ASSERT_EQ(deviceRows(screen), (std::vector<std::string>{"Testphone 12", "Testphone 13"}));
    auto first = std::dynamic_pointer_cast<PhoneSpecsTableViewCell>(table(screen)->cellForRow({0, 1}));
    ASSERT_TRUE(first);
    const auto& card = *first->phoneView();
    EXPECT_EQ(card.dueMonthlyText()->text(), "Due monthly");
    EXPECT_EQ(card.dueMonthlyPrice()->text(), "$25.00");
    EXPECT_EQ(card.dueTodayText()->text(), "Due today");
    EXPECT_EQ(card.dueTodayPrice()->text(), "$0.00");
    EXPECT_FALSE(card.promotionStackView()->isHidden()) << "a financed phone comes with its monthly credit";
    EXPECT_EQ(card.phoneImage()->remoteState(), platform::ImageView::RemoteState::loaded)
        << "the Sandbox serves the picture of " << card.phoneImage()->remoteURL();
    EXPECT_EQ(bar(screen)->filterButton()->currentTitle(), "All phones");
    EXPECT_EQ(bar(screen)->sortButton()->currentTitle(), "Featured");

    const auto asked = requestCount();
    ASSERT_TRUE(UIDriver::tapButton(bar(screen)->sortButton()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(alertTitles(shownAlert()),
              (std::vector<std::string>{"Featured \u2713", "Price: low to high", "Highest rating",
                                        "Lowest monthly payment", "Lowest upfront cost", "Cancel"}));
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "Lowest monthly payment").ok());
    loop->runUntilIdle();
    EXPECT_EQ(deviceRows(screen), (std::vector<std::string>{"Testphone 13", "Testphone 12"}));
    EXPECT_EQ(bar(screen)->sortButton()->currentTitle(), "Lowest monthly payment");
    EXPECT_EQ(requestCount(), asked) << "a sort asks nothing";

    choose(bar(screen)->sortButton(), "Featured");
    EXPECT_EQ(deviceRows(screen), (std::vector<std::string>{"Testphone 12", "Testphone 13"}));
}

// A session without a filter starts from the device type's first filter and
// keeps its key; every load, a filter change too, starts again from the
// first sort of the shop content.
TEST_F(PhoneWallScreen, ASessionWithoutAFilterTakesTheFirstAndEachLoadTheFirstSort) {
    ShoppingEntity::shared()->filter.reset();
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(ShoppingEntity::shared()->filter, "ALL");
    EXPECT_EQ(screen->presenter()->filter(), "ALL");
    EXPECT_EQ(bar(screen)->filterButton()->currentTitle(), "All phones");
    ASSERT_EQ(deviceRows(screen), (std::vector<std::string>{"Testphone 12", "Testphone 13"}));

    choose(bar(screen)->sortButton(), "Lowest monthly payment");
    ASSERT_EQ(screen->presenter()->sorting.title, "Lowest monthly payment");
    choose(bar(screen)->filterButton(), "New arrivals");
    ASSERT_FALSE(screen->presenter()->sortingOptions.empty());
    EXPECT_EQ(screen->presenter()->sorting.key, screen->presenter()->sortingOptions.front().key);
    EXPECT_EQ(screen->presenter()->sorting.title, "Featured");
}

// A filter without devices shows the one empty-wall row with the cart
// content's text, and the session holds the new filter.
TEST_F(PhoneWallScreen, AFilterWithoutDevicesShowsTheEmptyWallRow) {
    auto screen = open();
    ASSERT_TRUE(screen);
    choose(bar(screen)->filterButton(), "New arrivals");
    auto rows = table(screen);
    ASSERT_EQ(rows->numberOfRows(0), 1);
    EXPECT_TRUE(UIDriver::findText(window, "No devices match your filters."));
    EXPECT_EQ(ShoppingEntity::shared()->filter, "NEW");
    EXPECT_EQ(bar(screen)->filterButton()->currentTitle(), "New arrivals");
    EXPECT_EQ(topScreen(), screen);
}

// A reload that fails after devices were shown: the error shows, the wall
// stays with its rows, and the filter (on the bar and in the session) is the
// one of those rows again.
TEST_F(PhoneWallScreen, AFailedReloadKeepsTheWallAndItsFilter) {
    auto screen = open();
    ASSERT_TRUE(screen);
    sandbox::Fault fault;
    fault.method = "GET";
    fault.path = kPhoneWallDevicesPath;
    fault.status = 500;
    server->addFault(fault);
    choose(bar(screen)->filterButton(), "New arrivals");
    auto error = shownAlert();
    ASSERT_TRUE(error) << "the error shows";
    ASSERT_FALSE(error->actions().empty());
    ASSERT_TRUE(UIDriver::tapAlertAction(error, error->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "the wall stays";
    EXPECT_EQ(deviceRows(screen), (std::vector<std::string>{"Testphone 12", "Testphone 13"}));
    EXPECT_EQ(bar(screen)->filterButton()->currentTitle(), "All phones");
    EXPECT_EQ(ShoppingEntity::shared()->filter, "ALL");
}

// Devices that load while a piece of the page content is missing show the
// error instead of rows: never the rows of the earlier filter under the new one.
TEST_F(PhoneWallScreen, AMissingPageSectionShowsTheErrorNotTheEarlierRows) {
    auto screen = open();
    ASSERT_TRUE(screen);
    salesContentWithout("cart");
    // The Sandbox names its devices; a filter of one name lists Testphone 13 alone.
    screen->presenter()->filterOptions.push_back({"Testphone 13", "Testphone 13", ""});
    choose(bar(screen)->filterButton(), "Testphone 13");
    auto error = shownAlert();
    ASSERT_TRUE(error) << "the error shows";
    ASSERT_TRUE(UIDriver::tapAlertAction(error, error->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "a wall that showed devices stays";
    EXPECT_EQ(deviceRows(screen), (std::vector<std::string>{"Testphone 12", "Testphone 13"}));
    EXPECT_EQ(bar(screen)->filterButton()->currentTitle(), "All phones") << "the rows and their filter agree";
    EXPECT_EQ(ShoppingEntity::shared()->filter, "ALL");
}

// The same missing section on the first load: the error shows and the screen closes.
TEST_F(PhoneWallScreen, AMissingPageSectionOnTheFirstLoadClosesTheWall) {
    salesContentWithout("selectdevice");
    auto screen = open();
    ASSERT_TRUE(screen);
    auto error = shownAlert();
    ASSERT_TRUE(error) << "the error shows";
    ASSERT_TRUE(UIDriver::tapAlertAction(error, error->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
    EXPECT_EQ(ShoppingEntity::shared()->filter, "ALL") << "the session keeps its filter";
}

// A device type the shop content offers no filter for (a kind it does not
// list), with none in the session: the wall says so and closes, also when
// the shop content is answered from the cache at once.
TEST_F(PhoneWallScreen, ADeviceTypeWithoutFiltersShowsTheErrorAlsoFromTheCache) {
    int answered = 0;
    rizirara::SalesContentInteractorImpl().getShopContent([&answered](auto) { ++answered; },
                                                          [&answered](auto) { ++answered; }, nullptr);
    loop->runUntilIdle();
    ASSERT_EQ(answered, 1);
    ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::other);
    auto screen = open();
    ASSERT_TRUE(screen);
    auto error = shownAlert();
    ASSERT_TRUE(error) << "the error shows, not an empty wall";
    ASSERT_TRUE(UIDriver::tapAlertAction(error, error->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
}

// A device tap records the item in the session and moves the flow on to the
// device page, once for a double tap; a tap on another device meanwhile
// changes nothing; the spacer row does nothing.
TEST_F(PhoneWallScreen, ADeviceTapRecordsItsItemAndStepsTheFlowOnce) {
    int devicePages = 0;
    platform::Storyboard::registerScene(
        "ProductDetails", "ProductDetails",
        [&devicePages] {
            ++devicePages;
            return std::make_shared<TestSalesScreen>("ProductDetailsViewController");
        },
        true);
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::selectRow(table(screen), {0, 0}).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(ShoppingEntity::shared()->itemId);
    EXPECT_EQ(devicePages, 0);

    ASSERT_TRUE(UIDriver::selectRow(table(screen), {0, 2}).ok()) << UIDriver::lastResult().reason();
    UIDriver::selectRow(table(screen), {0, 2});
    UIDriver::selectRow(table(screen), {0, 1});
    loop->runUntilIdle();
    EXPECT_EQ(ShoppingEntity::shared()->itemId, "ITEM-TP13-128-MID") << "the device page's item stays the session's";
    EXPECT_EQ(devicePages, 1) << "a double tap opens one device page";
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "ProductDetailsViewController"));
}

} // namespace phone_wall_view_controller_tests
} // namespace veltro::testing
