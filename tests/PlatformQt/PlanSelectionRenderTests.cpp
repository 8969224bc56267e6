#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace plan_selection_render_tests {

// The plan wall and the details of one offer with the Sandbox's data, drawn
// in a phone-sized window; the grabs are left in the build folder.
class PlanSelectionRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    void TearDown() override {
        platform::RemoteImageLoader::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
    void scrollToEnd(const std::shared_ptr<platform::ViewController>& screen) {
        for (auto* area : renderer->widgetFor(*screen->view())->findChildren<QAbstractScrollArea*>()) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        }
        draw();
    }
};

TEST_F(PlanSelectionRenderTest, TheWallShowsACardPerOfferUnderTheirTitles) {
    auto wall = std::dynamic_pointer_cast<veltro::SalesPlansViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesPlans")));
    ASSERT_TRUE(wall);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Choose your plan"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Shared Data 20 GB with Carapex Basic"));
    EXPECT_GT(qttest::saveGrab(root(), "plan-wall"), 0u);
    scrollToEnd(wall);
    EXPECT_TRUE(qttest::showsLabel(root(), "Unlimited Start"));
    EXPECT_GT(qttest::saveGrab(root(), "plan-wall-end"), 0u);
}

TEST_F(PlanSelectionRenderTest, TheDetailsShowThePriceFeaturesAndOffers) {
    auto page = std::dynamic_pointer_cast<veltro::PlanDetailsViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("PlanDetails")));
    ASSERT_TRUE(page);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Unlimited Plus with Carapex Basic"));
    EXPECT_GT(qttest::saveGrab(root(), "plan-details"), 0u);
    scrollToEnd(page);
    EXPECT_GT(qttest::saveGrab(root(), "plan-details-end"), 0u);
}

} // namespace plan_selection_render_tests
