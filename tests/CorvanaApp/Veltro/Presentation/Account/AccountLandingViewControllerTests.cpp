#include <gtest/gtest.h>

#include <memory>

#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace account_landing_view_controller_tests {

using veltro::AccountLandingViewController;

class AccountLandingViewControllerTest : public veltro::testing::ScreenTest {
protected:
    std::shared_ptr<AccountLandingViewController> open() {
        auto screen = std::dynamic_pointer_cast<AccountLandingViewController>(
            veltro::Utils::getStoryboardInitialViewController("AccountLanding"));
        EXPECT_TRUE(screen);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
};

// The banner area opens to the banner's height at once when asked without
// animation and closes at once either way; the page's refresh brings the
// collapsed contract area back to its laid-out height.
TEST_F(AccountLandingViewControllerTest, TheBannerAndContractAreasOpenCloseAndRestore) {
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->presenter());
    EXPECT_EQ(screen->initialContractCarouselHeight(), AccountLandingViewController::kContractCarouselHeight);
    EXPECT_EQ(screen->CTAContainerHeight(), 0);

    screen->CTAPresentation(AccountLandingViewController::Action::show, false);
    EXPECT_EQ(screen->CTAContainerHeight(), veltro::ListRowAlertViewItem::cellHt());
    EXPECT_EQ(screen->CTAContainer()->frame().height, veltro::ListRowAlertViewItem::cellHt());
    EXPECT_FALSE(screen->CTAContainer()->isHidden());
    screen->CTAPresentation(AccountLandingViewController::Action::hide, true);
    EXPECT_EQ(screen->CTAContainerHeight(), 0) << "closed at once, no animation";
    EXPECT_TRUE(screen->CTAContainer()->isHidden());

    screen->setContractTileCarouselHeight(0);
    EXPECT_TRUE(screen->contractCarouselContainer()->isHidden());
    screen->presenter()->refreshContent();
    EXPECT_EQ(screen->contractTileCarouselHeight(), AccountLandingViewController::kContractCarouselHeight);
    EXPECT_FALSE(screen->contractCarouselContainer()->isHidden());
}

// A tap on the tab while it shows takes the table back to the top and
// reloads nothing.
TEST_F(AccountLandingViewControllerTest, ReselectingTheTabScrollsToTheTopWithoutReloading) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto table = screen->tableViewManager()->tableView();
    table->setContentOffset({0, 240});
    fake->clearRequests();
    screen->tabSelected();
    EXPECT_EQ(table->contentOffset().y, 0);
    loop->runUntilIdle();
    EXPECT_TRUE(fake->requests().empty());
}

// A named section of the page is drawn with its name as a heading 50 points
// high; a section without a name takes no room for one.
TEST_F(AccountLandingViewControllerTest, ANamedSectionIsDrawnWithItsHeading) {
    auto screen = open();
    ASSERT_TRUE(screen);
    using Row = veltroui::ListRowItem;
    screen->displayActionListRow({veltroui::ListRowSection("Manage", {Row::make({.id = "plans", .title = "Plans"})}),
                                  veltroui::ListRowSection("", {Row::make({.id = "help", .title = "Help"})})});
    auto manager = screen->tableViewManager();
    ASSERT_TRUE(manager);
    auto table = manager->tableView();
    ASSERT_TRUE(table);
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 0), std::optional<double>(50));
    auto heading = std::dynamic_pointer_cast<veltroui::SectionHeaderView>(manager->viewForHeaderInSection(*table, 0));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->titleLabel()->text(), "Manage");
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 1), std::optional<double>(0));
}

// The servers answer nothing the page needs: no page is built and the
// refresh view covers the screen.
TEST_F(AccountLandingViewControllerTest, AFailedLoadCoversThePageWithTheRefreshView) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto presenter = screen->presenter();
    EXPECT_TRUE(presenter->errorEntity());
    EXPECT_TRUE(presenter->listrowSections().empty());
    ASSERT_TRUE(presenter->refreshView());
    EXPECT_TRUE(presenter->refreshView()->superview());
    EXPECT_EQ(screen->tableViewManager()->tableView()->numberOfSections(), 0);
}

} // namespace account_landing_view_controller_tests
