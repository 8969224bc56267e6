#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QLabel>

#include <filesystem>
#include <string>

namespace change_store_render_tests {

// The pickup-store choice over owner1's delivery step in a phone-sized
// window: the Loop chosen, "60657" searched (the geocoder's fixture place),
// the list and the pins of the stores with stock, then Lakeview's pickup
// panel; the grabs are left in the build folder for a person to look at.
class ChangeStoreRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        platform::Geocoder::setShared(std::make_shared<platform::FakeGeocoder>());
    }
    void TearDown() override {
        platform::Geocoder::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
    static nlohmann::json store(const std::string& id, const std::string& name, const std::string& street,
                                const std::string& zip, const char* latitude, const char* longitude) {
        return {{"storeId", id},
                {"name", name},
                {"latitude", latitude},
                {"longitude", longitude},
                {"distance", "2.4"},
                {"timezone", "America/Chicago"},
                {"phone", "3125550101"},
                {"salesHours", "Mon-Fri 10am-8pm; Sat 10am-6pm"},
                {"address", {{"address1", street}, {"city", "Chicago"}, {"state", "IL"}, {"zip", zip}}},
                {"inventory", {{{"deviceId", "ITEM-TP13-128-MID"}, {"availableQuantity", 2}, {"isStoreEligibleForPIS", true}}}}};
    }
    // Whether a label showing `text` lies within the window, where a person sees it.
    bool inSight(const QString& text) {
        auto* label = qttest::findShown<QLabel>(root(), text);
        if (!label) return false;
        const QRect shown(label->mapTo(root(), QPoint(0, 0)), label->size());
        return root()->rect().contains(shown);
    }
};

TEST_F(ChangeStoreRenderTest, StoresWithStockPinnedAndThePickupPanel) {
    sandbox::Fault fault;
    fault.method = "GET";
    fault.path = "/api/digital/mobile/v1/stores/accounts/{accountId}/stores";
    fault.status = 200;
    fault.body = nlohmann::json{{"storesInfo",
                                 {store("2102", "Veltro Loop", "120 S State St", "60603", "41.8830", "-87.6290"),
                                  store("2101", "Veltro Lakeview", "3100 N Clark St", "60657", "41.9400", "-87.6540")}}}
                     .dump();
    server->addFault(fault);
    auto screen = std::dynamic_pointer_cast<veltro::ChangeStoreViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("ChangeStore")));
    ASSERT_TRUE(screen);
    auto locator = screen->findStoreVC();
    ASSERT_TRUE(locator);
    platform::UIDriver::typeText(locator->searchBar(), "60657");
    platform::UIDriver::search(locator->searchBar());
    loop->runUntilIdle();
    draw();
    EXPECT_EQ(locator->annotations().size(), 2u);
    EXPECT_TRUE(qttest::showsLabel(root(), "Veltro Lakeview"));
    EXPECT_GT(qttest::saveGrab(root(), "change-store-list"), 0u);

    // The Loop, chosen before, stands on top and first among the stores found: Lakeview follows it.
    ASSERT_TRUE(platform::UIDriver::selectRow(locator->tableView(), {1, 2}).ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(locator->detailsPanelShown());
    const auto choose = QString::fromStdString(screen->aemContent()->bopuisChooseStoreLabel);
    EXPECT_TRUE(inSight(choose)) << "the panel of the row's store, under the map";
    EXPECT_GT(qttest::saveGrab(root(), "change-store-panel"), 0u);

    // Closed, then the pin of the Loop (the store chosen now) clicked on the
    // map: the panel shows that store in sight.
    ASSERT_TRUE(platform::UIDriver::tapButton(locator->detailsPanelCloseButton()).ok());
    loop->runUntilIdle();
    draw();
    auto map = locator->mapView();
    auto loopPin = map->annotationWithIdentifier("2102");
    ASSERT_TRUE(loopPin);
    ASSERT_TRUE(platform::UIDriver::tapMap(map, map->pointFor(loopPin->coordinate())).ok());
    loop->runUntilIdle();
    draw();
    ASSERT_TRUE(screen->currentStore());
    EXPECT_EQ(screen->currentStore()->storeId, "2102");
    EXPECT_TRUE(inSight("Veltro Loop"));
    EXPECT_TRUE(inSight(QString::fromStdString(screen->aemContent()->bopuisStoreSelectedLabel)))
        << "the panel of the pin's store, under the map";
    EXPECT_GT(qttest::saveGrab(root(), "change-store-pin-panel"), 0u);
}

} // namespace change_store_render_tests
