#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace cart_review_render_tests {

// owner1's review cart, with the Sandbox's data, in a phone-sized window: the
// cart of a financed and a full-price upgrade as the catalogue opens it, and
// the empty cart; the grabs are left in the build folder for a person to look at.
class CartReviewRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
};

TEST_F(CartReviewRenderTest, TheCartShowsItsTotalsAndAPackageRowEach) {
    auto screen = std::dynamic_pointer_cast<veltro::CartSummaryViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("CartSummary")));
    ASSERT_TRUE(screen);
    draw();
    for (const char* text : {"Review your cart", "Testphone 13", "Testphone 12", "Continue shopping"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Checkout"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Cancel"));
    // The link under the packages reads from where the totals' texts start,
    // not pushed against its card's right edge.
    const auto* link = qttest::findShown<QLabel>(root(), "Continue shopping");
    const auto* monthly = qttest::findShown<QLabel>(root(), "Monthly");
    ASSERT_TRUE(link && monthly);
    EXPECT_NEAR(link->mapTo(root(), QPoint(0, 0)).x(), monthly->mapTo(root(), QPoint(0, 0)).x(), 8);
    EXPECT_GT(qttest::saveGrab(root(), "review-cart"), 0u);
}

TEST_F(CartReviewRenderTest, TheEmptyCartSaysSo) {
    signInUser("owner1");
    auto screen = std::dynamic_pointer_cast<veltro::CartSummaryViewController>(
        platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
    ASSERT_TRUE(screen);
    tabs->setSelectedIndex(2);
    push(screen);
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Your cart is empty"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Shop devices"));
    EXPECT_GT(qttest::saveGrab(root(), "review-cart-empty"), 0u);
}

} // namespace cart_review_render_tests
