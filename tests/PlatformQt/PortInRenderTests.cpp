#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace port_in_render_tests {

// The number set-up of two new lines as the catalogue opens it with the
// Sandbox's data (the first free to choose, the second bound to transfer its
// number), in a phone-sized window; the grab is left in the build folder for
// a person to look at.
class PortInRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
};

TEST_F(PortInRenderTest, TwoLinesOneFreeToChooseOneBoundToTransfer) {
    auto screen = std::dynamic_pointer_cast<veltro::PortInViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("PortIn")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Set up your number"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Bring your number to keep the port-in discount on this line."));
    EXPECT_TRUE(qttest::showsLabel(root(), "The plan of this line needs a number brought from another carrier."));
    EXPECT_TRUE(qttest::showsLabel(
        root(), "Keep your other service active until the transfer is done. Your other carrier may charge fees."))
        << "the bound line's legal text";
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    EXPECT_GT(qttest::saveGrab(root(), "port-in-two-lines"), 0u);
}

} // namespace port_in_render_tests
