#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace current_device_render_tests {

// The current-device step of owner1's upgrade of line 1 as the catalogue opens
// it with the Sandbox's data, in a phone-sized window; the grab is left in the
// build folder for a person to look at.
class CurrentDeviceRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
};

TEST_F(CurrentDeviceRenderTest, TheLeasedDeviceAndItsThreeOptions) {
    auto screen = std::dynamic_pointer_cast<veltro::CurrentDeviceViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("CurrentDevice")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Turn in your leased device"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Buy out your lease"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$20.00 plus tax"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    EXPECT_GT(qttest::saveGrab(root(), "current-device"), 0u);
}

} // namespace current_device_render_tests
