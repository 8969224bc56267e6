/*
 * Follows the refresh panel from being laid over a host view, through pulls, to its removal. The
 * tests check its place and colours, what it takes from its interface file, and how a pull reaches
 * the trigger given to addRefreshView. A pull starts the spinner, endRefreshing stops it and
 * leaves the panel where it is, and remove stops it and takes the panel off its host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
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
    // A panel sized from its host would come out at 120 x 80 here and not with the screen's
    // bounds.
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

// The panel's content is its interface file's: an empty message leaves the
// file's own text, a message replaces it, and the colours are the panel's
// whatever the file sets.
TEST_F(RefreshViewTest, TheContentComesFromTheInterfaceFileAndAMessageReplacesItsText) {
    // Registers other content under the panel's own nib name; it stays in force until registerNib
    // is called below.
    platform::Nib::registerNib(RefreshView::kNibName, [] {
        auto root = std::make_shared<platform::View>();
        auto scroll = std::make_shared<platform::ScrollView>();
        scroll->setAccessibilityIdentifier("refreshView.scroll");
        root->addSubview(scroll);
        auto message = std::make_shared<platform::Label>();
        // Both labels sit in the same scroll view, and the panel has to return this one as
        // messageLabel and the caption as pullToRefreshLabel.
        message->setAccessibilityIdentifier("refreshView.message");
        message->setText("The file's own text");
        // Black in the file, so that white on the finished panel can only be the panel's own
        // doing.
        message->setTextColor(platform::Color::black());
        scroll->addSubview(message);
        auto caption = std::make_shared<platform::Label>();
        caption->setAccessibilityIdentifier("refreshView.caption");
        caption->setText("Pull down");
        scroll->addSubview(caption);
        return std::vector<std::shared_ptr<platform::View>>{root};
    });
    auto host = std::make_shared<platform::View>();
    // Both panels must be made while the replacement content is registered, one with an empty
    // message and one with text.
    auto plain = RefreshView::addRefreshView(host, "", [] {});
    auto given = RefreshView::addRefreshView(host, "Your bill did not load", [] {});
    // Puts the panel's own interface file back, both for the shipped panel below and for tests
    // that run later in the same process.
    RefreshView::registerNib();

    EXPECT_EQ(plain->messageLabel()->text(), "The file's own text");
    EXPECT_EQ(plain->pullToRefreshLabel()->text(), "Pull down");
    EXPECT_EQ(plain->messageLabel()->textColor(), platform::Color::white());
    EXPECT_EQ(plain->refreshControl()->superview(), plain->scrollView())
        << "the file's scroll view carries the control";
    EXPECT_EQ(given->messageLabel()->text(), "Your bill did not load");
    // The same empty message now leaves the shipped file's text in place, and the label stays
    // visible.
    auto shipped = RefreshView::addRefreshView(host, "", [] {});
    EXPECT_EQ(shipped->messageLabel()->text(), "RefreshView.Message");
    EXPECT_FALSE(shipped->messageLabel()->isHidden());
}

TEST_F(RefreshViewTest, EachPullRunsTheTriggerOnceAndTheSpinnerTurnsUntilEndedOrRemoved) {
    auto host = std::make_shared<platform::View>(platform::Rect{0, 0, 390, 700});
    window->addSubview(host);
    int pulls = 0;
    // The trigger holds pulls by reference, so the counter is declared before the panel and
    // outlives the calls made here.
    auto panel = RefreshView::addRefreshView(host, "", [&pulls] { ++pulls; });
    // Asserted because the count and the spinner mean nothing if the pull was not carried out.
    ASSERT_TRUE(UIDriver::pullToRefresh(panel->scrollView()));
    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(panel->isRefreshing());

    panel->endRefreshing();
    EXPECT_FALSE(panel->isRefreshing());
    EXPECT_EQ(panel->superview(), host) << "the panel stays";
    // Ending a refresh leaves the trigger attached, so a second pull brings the count from 1 to 2.
    ASSERT_TRUE(UIDriver::pullToRefresh(panel->scrollView()));
    EXPECT_EQ(pulls, 2);

    // The spinner from the second pull has not been ended at this point, so remove has to stop it
    // by itself.
    panel->remove();
    EXPECT_FALSE(panel->isRefreshing());
    EXPECT_FALSE(panel->superview());
}

} // namespace refresh_view_tests
} // namespace veltro::testing
