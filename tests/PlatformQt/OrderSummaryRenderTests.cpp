#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>

namespace order_summary_render_tests {

// The checkout summary of the financed upgrade of line 1 as the catalogue
// opens it with the Sandbox's data, in a phone-sized window; the grab is left
// in the build folder for a person to look at.
using OrderSummaryRenderTest = veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>;

TEST_F(OrderSummaryRenderTest, TheSummaryOfAFinancedUpgrade) {
    auto screen = std::dynamic_pointer_cast<veltro::OrderSummaryViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("OrderSummary")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Review order"));
    EXPECT_GT(qttest::saveGrab(root(), "order-summary"), 0u);
}

} // namespace order_summary_render_tests
