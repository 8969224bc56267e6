#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace refresh_view_tests {

using platform::UIDriver;

using RefreshViewTest = ScreenTest;

TEST_F(RefreshViewTest, ThePanelCoversTheHostWithTheScreensSizeInWhiteOnDark) {
    auto host = std::make_shared<platform::View>(platform::Rect{0, 0, 120, 80});
    window->addSubview(host);
    auto panel = RefreshView::addRefreshView(host, "Your usage did not load", [] {});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->superview(), host);
    EXPECT_EQ(host->subviews().back(), panel) << "on top of the host's content";
    const auto screen = platform::Screen::main()->bounds();
    EXPECT_EQ(panel->frame().x, 0);
    EXPECT_EQ(panel->frame().y, 0);
    EXPECT_EQ(panel->frame().width, screen.width);
    EXPECT_EQ(panel->frame().height, screen.height);
    EXPECT_EQ(panel->contentView()->backgroundColor(), veltroui::Colors::charcoalColor());
    EXPECT_EQ(panel->messageLabel()->textColor(), platform::Color::white());
    EXPECT_EQ(panel->pullToRefreshLabel()->textColor(), platform::Color::white());
    EXPECT_EQ(panel->refreshControl()->backgroundColor(), platform::Color::black());
    EXPECT_EQ(panel->refreshControl()->tintColor(), platform::Color::white());
}

TEST_F(RefreshViewTest, AMessageReplacesThePanelsOwnTextAndNoMessageLeavesIt) {
    auto host = std::make_shared<platform::View>();
    EXPECT_EQ(RefreshView::addRefreshView(host, "Your bill did not load", [] {})->messageLabel()->text(),
              "Your bill did not load");
    auto plain = RefreshView::addRefreshView(host, "", [] {});
    EXPECT_EQ(plain->messageLabel()->text(), "RefreshView.Message");
    EXPECT_FALSE(plain->messageLabel()->isHidden());
}

TEST_F(RefreshViewTest, EachPullRunsTheTriggerOnceAndTheSpinnerTurnsUntilEndedOrRemoved) {
    auto host = std::make_shared<platform::View>(platform::Rect{0, 0, 390, 700});
    window->addSubview(host);
    int pulls = 0;
    auto panel = RefreshView::addRefreshView(host, "", [&pulls] { ++pulls; });
    ASSERT_TRUE(UIDriver::pullToRefresh(panel->scrollView()));
    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(panel->isRefreshing());

    panel->endRefreshing();
    EXPECT_FALSE(panel->isRefreshing());
    EXPECT_EQ(panel->superview(), host) << "the panel stays";
    ASSERT_TRUE(UIDriver::pullToRefresh(panel->scrollView()));
    EXPECT_EQ(pulls, 2);

    panel->remove();
    EXPECT_FALSE(panel->isRefreshing());
    EXPECT_FALSE(panel->superview());
}

} // namespace refresh_view_tests
} // namespace veltro::testing
