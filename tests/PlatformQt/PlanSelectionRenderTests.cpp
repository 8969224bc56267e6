/*
 * Opens the plan wall and a plan's details page from the screen catalogue and checks their labels,
 * the picking of a card and the scrolling that follows. Two trees are in play: the platform views
 * hold the selection and the content offset, while the Qt widgets hold the geometry, and
 * renderer->widgetFor leads from a view to its widget. The tests scroll through Qt's scroll bars
 * and call draw() before they measure or grab.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QRect>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
    // Moves each scroll area found below the screen's widget to its end, nested ones included.
    // findChildren leaves out the widget it is called on, so an area that is itself the screen's
    // widget would not move.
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

// A card tapped where it shows only in part scrolls into sight whole, and
// the page's scroll view is told where the window scrolled to.
TEST_F(PlanSelectionRenderTest, APickedCardShowsWhole) {
    auto wall = std::dynamic_pointer_cast<veltro::SalesPlansViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesPlans")));
    ASSERT_TRUE(wall);
    draw();
    auto scroll = wall->scrollView();
    ASSERT_TRUE(scroll);
    auto* area = qobject_cast<QScrollArea*>(renderer->widgetFor(*scroll));
    ASSERT_TRUE(area);
    std::vector<std::shared_ptr<veltro::PlanView>> cards;
    std::vector<std::shared_ptr<platform::View>> pending{wall->view()};
    // Walks the view tree with a stack, taking the last child first, so the cards are not
    // collected in their order on the page; that is why their positions are compared below.
    while (!pending.empty()) {
        auto view = pending.back();
        pending.pop_back();
        if (auto card = std::dynamic_pointer_cast<veltro::PlanView>(view)) cards.push_back(card);
        for (const auto& child : view->subviews()) pending.push_back(child);
    }
    ASSERT_FALSE(cards.empty());
    // The card lowest on the page, its top edge alone in sight at the bottom.
    QWidget* lowest = nullptr;
    std::shared_ptr<veltro::PlanView> picked;
    for (const auto& card : cards) {
        QWidget* widget = renderer->widgetFor(*card);
        if (!widget) continue;
        // Positions are taken within the page, not the viewport, so they do not depend on how far
        // it is scrolled. With cards at 100, 700 and 400 the one at 700 wins; of two at the same
        // height the first found stays.
        if (!lowest || widget->mapTo(area->widget(), QPoint(0, 0)).y() > lowest->mapTo(area->widget(), QPoint(0, 0)).y()) {
            lowest = widget;
            picked = card;
        }
    }
    ASSERT_TRUE(lowest);
    const int top = lowest->mapTo(area->widget(), QPoint(0, 0)).y();
    const int room = area->viewport()->height();
    // The card must be taller than the 30 pixels left in sight below, or it would already show
    // whole, and shorter than the viewport, or it never could.
    ASSERT_GT(lowest->height(), 40);
    ASSERT_LT(lowest->height(), room);
    // With top 900 and room 600 the bar goes to 330, which puts the card's top at 570 in the
    // viewport and leaves 30 pixels of it in sight. A negative value would be held at the bar's
    // minimum; the assertion on inSight() below catches a card that then shows whole.
    area->verticalScrollBar()->setValue(top - room + 30);
    draw();
    // Measures anew at each call, in the viewport's coordinates, so the same check serves before
    // and after the tap. One row of pixels outside the viewport is enough to make it false.
    const auto inSight = [&] {
        const QRect shown(lowest->mapTo(area->viewport(), QPoint(0, 0)), lowest->size());
        return area->viewport()->rect().contains(shown);
    };
    ASSERT_FALSE(inSight()) << "the card shows only in part";

    ASSERT_TRUE(platform::UIDriver::tap(picked).ok()) << platform::UIDriver::lastResult().reason();
    draw();
    EXPECT_TRUE(picked->isCurrentSelectedPlan());
    EXPECT_TRUE(inSight()) << "the picked card shows whole";
    // The view's offset has to follow the bar, which was moved by Qt and not through the view; the
    // cast drops any fraction, as the bar counts in whole steps.
    EXPECT_EQ(static_cast<int>(scroll->contentOffset().y), area->verticalScrollBar()->value());
}

TEST_F(PlanSelectionRenderTest, TheDetailsShowThePriceFeaturesAndOffers) {
    auto page = std::dynamic_pointer_cast<veltro::PlanDetailsViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("PlanDetails")));
    ASSERT_TRUE(page);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Unlimited Plus with Carapex Basic"));
    EXPECT_GT(qttest::saveGrab(root(), "plan-details"), 0u);
    // The first grab holds what fits in the window at the top of the page; the second, after the
    // scroll, holds its end.
    scrollToEnd(page);
    EXPECT_GT(qttest::saveGrab(root(), "plan-details-end"), 0u);
}

} // namespace plan_selection_render_tests
