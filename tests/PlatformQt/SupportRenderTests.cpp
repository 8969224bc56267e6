#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Support Landing/SupportLandingViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace support_render_tests {

// The Support tab and the call-back request in a phone-sized window, with
// the shipped texts and pictures; the grabs are left in the build folder for
// a person to look at.
class SupportRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        const auto resources = platform::AppContainer::resourcesDirectory();
        std::filesystem::copy(shipped / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        for (const char* table : {"Localizable_en.json", "LocalizableAccessibility_en.json"}) {
            std::filesystem::copy_file(shipped / table, resources / table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
};

TEST_F(SupportRenderTest, TheSupportTabAndTheCallBackRequest) {
    auto landing = std::dynamic_pointer_cast<veltro::SupportLandingViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SupportLanding")));
    ASSERT_TRUE(landing);
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Account & Billing"));
    EXPECT_GT(qttest::saveGrab(root(), "support-landing"), 0u);

    ASSERT_TRUE(platform::UIDriver::tapText(window, "Request a call back").ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(platform::UIDriver::tapText(window, "Device support").ok());
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::ContactSupportViewController>(topScreen()));
    EXPECT_GT(qttest::saveGrab(root(), "contact-support"), 0u);
}

} // namespace support_render_tests
