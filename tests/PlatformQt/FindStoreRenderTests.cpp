#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Find Store/FindStoreViewController.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace find_store_render_tests {

// The store locator in a phone-sized window: "60657" searched, the
// Lakeview pin chosen, then made the favourite; both panels are left in the
// build folder for a person to look at.
class FindStoreRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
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
};

TEST_F(FindStoreRenderTest, TheDetailsPanelWithItsFavouriteToggle) {
    auto screen = std::dynamic_pointer_cast<veltro::FindStoreViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("FindStore")));
    ASSERT_TRUE(screen);
    platform::UIDriver::typeText(screen->searchBar(), "60657");
    platform::UIDriver::search(screen->searchBar());
    loop->runUntilIdle();
    ASSERT_TRUE(platform::UIDriver::tapPin(screen->mapView(), "2101").ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    draw();
    ASSERT_TRUE(screen->detailsPanelShown());
    EXPECT_TRUE(qttest::showsLabel(root(), "Veltro Lakeview"));
    EXPECT_GT(qttest::saveGrab(root(), "find-store-panel"), 0u);

    ASSERT_TRUE(platform::UIDriver::tapButton(screen->detailsPanelFavoriteButton()).ok());
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(screen->detailsPanelFavoriteButton()->isSelected());
    EXPECT_GT(qttest::saveGrab(root(), "find-store-panel-favourite"), 0u);
}

} // namespace find_store_render_tests
