#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace cart_details_render_tests {

// owner1's cart (the Testphone 13 in installments on line 1, the Testphone 12
// at full price on line 2) in the cart details as the catalogue opens them
// with the Sandbox's data, in a phone-sized window, one grab per segment; the
// grabs are left in the build folder for a person to look at.
class CartDetailsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
};

TEST_F(CartDetailsRenderTest, EachSegmentWithItsPackagesAndTheTotalsBox) {
    auto screen = std::dynamic_pointer_cast<veltro::CartDetailsViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("CartDetails")));
    ASSERT_TRUE(screen);
    struct Segment {
        int index;
        const char* grab;
        std::vector<std::string> labels;
    };
    const std::vector<Segment> segments{
        {0, "cart-details-monthly", {"Monthly", "$32.50", "$37.50", "Monthly device credit", "-$5.00"}},
        {1, "cart-details-today", {"Free", "$53.25", "$599.99", "$0.00"}},
        {2, "cart-details-first-month", {"First month: $32.50", "$37.50"}},
    };
    for (const auto& segment : segments) {
        SCOPED_TRACE(segment.grab);
        ASSERT_TRUE(platform::UIDriver::selectSegment(screen->segmentControl(), segment.index).ok());
        loop->runUntilIdle();
        draw();
        for (const auto& label : segment.labels) EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(label))) << label;
        EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Done"));
        EXPECT_GT(qttest::saveGrab(root(), segment.grab), 0u);
    }
}

// A package's heading reads from the left, right after its icon, as the
// closing card's "Taxes and fees" does; the icon takes no more room than its own.
TEST_F(CartDetailsRenderTest, APackagesHeadingStartsBesideItsIconAtTheLeft) {
    auto screen = std::dynamic_pointer_cast<veltro::CartDetailsViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("CartDetails")));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(platform::UIDriver::selectSegment(screen->segmentControl(), 1).ok());
    loop->runUntilIdle();
    draw();
    const QLabel* taxes = qttest::findShown<QLabel>(root(), "Taxes and fees");
    ASSERT_TRUE(taxes);
    int headings = 0;
    for (const auto* label : root()->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root()) || !qttest::labelText(label).startsWith("Upgrade for")) continue;
        ++headings;
        const int indent = qttest::placeIn(label, root()).x() - qttest::placeIn(taxes, root()).x();
        EXPECT_LE(indent, 40) << qttest::labelText(label).toStdString() << " starts " << indent << " px right of the taxes' heading";
    }
    EXPECT_EQ(headings, 2);
    EXPECT_GT(qttest::saveGrab(root(), "cart-details-headings"), 0u);
}

} // namespace cart_details_render_tests
