#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace sales_address_render_tests {

// The checkout's address form with the order's billing address as the
// catalogue opens it, in a phone-sized window; the grab is left in the build
// folder for a person to look at.
using SalesAddressRenderTest = veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>;

TEST_F(SalesAddressRenderTest, TheFormShowsTheAddressWithSaveOn) {
    auto screen = std::dynamic_pointer_cast<veltro::SalesAddressViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesAddress")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Address"));
    auto save = qttest::findShown<QAbstractButton>(root(), "Continue");
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isEnabled()) << "the address as opened is taken as it stands";
    // Every field that holds text has its title right above it.
    const std::pair<QString, QString> fields[] = {
        {"Street address", "100 N 5th St"}, {"Apt, suite or unit", "Apt 3"}, {"City", "Springfield"},
        {"State", "IL"}, {"ZIP code", "62701"}};
    for (const auto& [title, value] : fields) EXPECT_TRUE(qttest::showsTitledField(root(), title, value));
    EXPECT_GT(qttest::saveGrab(root(), "sales-address"), 0u);
}

} // namespace sales_address_render_tests
