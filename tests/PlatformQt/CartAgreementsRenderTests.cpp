#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace cart_agreements_render_tests {

// The agreement list of owner1's cart (a financed and a full-price device) and
// the viewer of the financed device's agreement, as the catalogue opens them
// with the Sandbox's data, in a phone-sized window; the grabs are left in the
// build folder for a person to look at.
class CartAgreementsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
};

TEST_F(CartAgreementsRenderTest, TheListNamesEachDeviceUnderItsHeader) {
    auto screen = std::dynamic_pointer_cast<veltro::CartViewAgreementsViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("CartViewAgreements")));
    ASSERT_TRUE(screen);
    draw();
    for (const char* text : {"Current device installment agreements", "Testphone 12", "New device agreements", "Testphone 13"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "OK"));
    EXPECT_GT(qttest::saveGrab(root(), "cart-agreements"), 0u);
}

TEST_F(CartAgreementsRenderTest, TheViewerShowsTheDownloadedDocument) {
    auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("LoanAgreements"));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "cart-agreement-viewer"), 0u);
}

} // namespace cart_agreements_render_tests
