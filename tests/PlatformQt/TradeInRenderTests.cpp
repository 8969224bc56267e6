#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/UI/UIDriver.hpp"

#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/support/AccessibilitySweep.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace trade_in_render_tests {

// The trade-in step's two pages as the catalogue opens them with the
// Sandbox's data, in a phone-sized window, with the application's English
// texts; the grabs are left in the build folder for a person to look at.
class TradeInRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy(bundled / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    std::shared_ptr<platform::ViewController> open(const std::string& name) {
        auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(name));
        draw();
        return screen;
    }
};

TEST_F(TradeInRenderTest, TheFormOpensTheCarrierPicker) {
    auto screen = std::dynamic_pointer_cast<veltro::AALTradeInViewController>(open("AALTradeIn"));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(qttest::showsLabel(root(), "Trade in your phone"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    // The field opens the shared picker in place of a keyboard.
    platform::UIDriver::tap(screen->presenter()->carrier());
    loop->runUntilIdle();
    draw();
    ASSERT_TRUE(veltro::PickerController::sharedInstance()->isShowing());
    // Once slid in, the shade beside the panel closes it as Cancel does, and
    // a screen reader names it so.
    loop->advance(1);
    draw();
    for (const auto& finding : testsupport::actingControlFindings(root())) {
        ADD_FAILURE() << finding.control << ": " << finding.fault;
    }
    EXPECT_GT(qttest::saveGrab(root(), "trade-in-form-carrier-picker"), 0u);
}

TEST_F(TradeInRenderTest, TheDeviceConditionPageShowsTheLinesDevice) {
    ASSERT_TRUE(open("TradeInDeviceConditionDetails"));
    // The line's device has no picture on the content server: the placeholder stays.
    loop->advance(1.0);
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Your current device"));
    EXPECT_TRUE(qttest::showsLabel(root(), "555-555-0100"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    EXPECT_GT(qttest::saveGrab(root(), "trade-in-device-condition"), 0u);
}

} // namespace trade_in_render_tests
