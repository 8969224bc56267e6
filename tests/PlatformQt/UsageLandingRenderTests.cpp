#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Cells/ListRowDivider01TableViewCell.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <QAbstractScrollArea>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace usage_landing_render_tests {

using platform::UIDriver;

// The Usage tab of the owner's account in the window, answered by the
// Sandbox's one world, with the shipped texts and images. The grabs are left
// in the build folder for a person to look at.
class UsageLandingRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        ::unsetenv("VELTRO_RESOURCES");
        const auto shipped = platform::AppContainer::resourcesDirectory();
        ::setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::create_directory_symlink(shipped / "Images", resources / "Images");
        signInUser("owner1");
        rebuildTabs();
    }
    std::shared_ptr<veltro::UsageLineTableViewCell> card(const std::string& title) {
        auto found = UIDriver::scrollToText<platform::Label>(window, title);
        for (auto view = std::static_pointer_cast<platform::View>(found.view); view; view = view->superview()) {
            if (auto cell = std::dynamic_pointer_cast<veltro::UsageLineTableViewCell>(view)) return cell;
        }
        return nullptr;
    }
};

TEST_F(UsageLandingRenderTest, TheUsageTabWithAClosedAndAnOpenedCard) {
    tabs->setSelectedIndex(3);
    draw();
    auto screen = std::dynamic_pointer_cast<veltro::UsageLandingViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Shared data"));
    EXPECT_GT(qttest::saveGrab(root(), "usage-landing"), 0u);

    // The data card opened over each line's share.
    auto data = card("Data");
    ASSERT_TRUE(data);
    screen->tableViewManager()->tableView()->setContentOffset({0, 0});
    ASSERT_TRUE(UIDriver::tap(data->headLabel()));
    draw();
    EXPECT_TRUE(data->isExpanded());
    // The opened lines take the height they need, and the keyboard focus moves into them with the reader.
    EXPECT_TRUE(qttest::showsLabel(root(), "555-555-0101"));
    QWidget* lines = renderer->widgetFor(*data->tableView());
    ASSERT_TRUE(lines);
    EXPECT_EQ(root()->focusWidget(), lines);
    EXPECT_GT(qttest::saveGrab(root(), "usage-landing-data-opened"), 0u);

    // At the end: the bill period and the tab's rows.
    // The table takes the screen's room: a person scrolls the window's area down to its end.
    QWidget* page = renderer->widgetFor(*screen->view());
    ASSERT_TRUE(page);
    for (int pass = 0; pass < 6; ++pass) {
        for (auto* area = page->parentWidget(); area; area = area->parentWidget()) {
            if (auto* scroll = qobject_cast<QAbstractScrollArea*>(area)) {
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                break;
            }
        }
        draw();
    }
    EXPECT_TRUE(qttest::showsLabel(root(), "17 days left in bill period"));
    EXPECT_GT(qttest::saveGrab(root(), "usage-landing-bill-period"), 0u);
}

// A card shows no usage bar: the line between its figures and its opened
// rows is a rule, never a band a person takes for a bar drawn empty.
TEST_F(UsageLandingRenderTest, TheLineUnderAnOpenedCardsFiguresIsARuleNotABar) {
    tabs->setSelectedIndex(3);
    draw();
    auto talk = card("Talk");
    ASSERT_TRUE(talk);
    if (!talk->isExpanded()) ASSERT_TRUE(UIDriver::tap(talk->headLabel()));
    draw();
    ASSERT_TRUE(talk->isExpanded());
    int dividers = 0;
    for (const auto& row : talk->tableView()->visibleCells()) {
        if (!std::dynamic_pointer_cast<veltroui::ListRowDivider01TableViewCell>(row)) continue;
        ++dividers;
        QWidget* widget = renderer->widgetFor(*row);
        ASSERT_TRUE(widget);
        EXPECT_LE(widget->height(), 1) << "the divider under the figures is " << widget->height() << " px high";
    }
    EXPECT_GT(dividers, 0) << "the opened card draws its divider";
    EXPECT_GT(qttest::saveGrab(root(), "usage-landing-talk-opened"), 0u);
}

} // namespace usage_landing_render_tests
