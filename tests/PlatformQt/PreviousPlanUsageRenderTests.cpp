#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>

#include <QString>

namespace previous_plan_usage_render_tests {

// The previous-plan usage screen in the window with the Sandbox's two plan
// periods of the owner's phone, opened as its catalogue entry opens it. The
// grab is left in the build folder for a person to look at.
class PreviousPlanUsageRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {};

TEST_F(PreviousPlanUsageRenderTest, ThePlanPeriodsShowWithTheLineAndItsUsage) {
    signInUser("owner1");
    auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("PreviousPlan"));
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::PreviousPlanUsageViewController>(screen));
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Previous Plan Usage"))));
    EXPECT_TRUE(qttest::showsLabel(root(), "555-555-0100"));
    EXPECT_TRUE(qttest::showsLabel(root(), "High-speed data"));
    EXPECT_GT(qttest::saveGrab(root(), "previous-plan-usage"), 0u);
}

} // namespace previous_plan_usage_render_tests
