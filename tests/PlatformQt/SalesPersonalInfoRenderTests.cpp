#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace sales_personal_info_render_tests {

// The checkout's personal information of a one-device cart as the catalogue
// opens it with the Sandbox's data, in a phone-sized window; the grab is left
// in the build folder for a person to look at.
using SalesPersonalInfoRenderTest = veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>;

TEST_F(SalesPersonalInfoRenderTest, TheFormShowsTheBuyerAndTheBillingAddressCard) {
    auto screen = std::dynamic_pointer_cast<veltro::SalesPersonalInfoViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesPersonalInfo")));
    ASSERT_TRUE(screen);
    draw();
    // The fresh cart still lists the billing address as incomplete.
    for (const char* text : {"Personal information", "Billing address", "Incomplete label text"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    EXPECT_GT(qttest::saveGrab(root(), "sales-personal-info"), 0u);
}

} // namespace sales_personal_info_render_tests
