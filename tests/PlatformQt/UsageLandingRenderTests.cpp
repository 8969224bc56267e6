#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"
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
#include <QRect>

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
    // The Usage tab's Talk card, opened; none when it is not there or does not open.
    std::shared_ptr<veltro::UsageLineTableViewCell> openedTalkCard() {
        tabs->setSelectedIndex(3);
        draw();
        auto talk = card("Talk");
        if (!talk) return nullptr;
        if (!talk->isExpanded()) UIDriver::tap(talk->headLabel());
        draw();
        return talk->isExpanded() ? talk : nullptr;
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

// An opened card is as tall as its lines once they are measured: in Spanish
// "Datos de alta velocidad" takes two lines, and the card around them grows
// instead of the next card covering its last line ("Datos por niveles").
TEST_F(UsageLandingRenderTest, AnOpenedCardGrowsWithItsLinesThatWrap) {
    const auto shipped = std::filesystem::canonical(resources / "Images").parent_path();
    for (const char* table : {"Localizable_es.json", "LocalizableAccessibility_es.json"}) {
        std::filesystem::copy_file(shipped / table, resources / table, std::filesystem::copy_options::overwrite_existing);
    }
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-US"}; });
    forgetCachedAnswers();
    rebuildTabs();
    tabs->setSelectedIndex(3);
    draw();
    auto data = card("Datos compartidos");
    ASSERT_TRUE(data);
    if (!data->isExpanded()) {
        ASSERT_TRUE(UIDriver::tap(data->headLabel()));
    }
    draw();
    draw();
    ASSERT_TRUE(data->isExpanded());
    ASSERT_TRUE(qttest::showsLabel(root(), "Datos de alta velocidad"));
    auto last = UIDriver::findText<platform::Label>(window, "Datos por niveles");
    ASSERT_TRUE(last);
    QWidget* lastLine = renderer->widgetFor(*last.view);
    ASSERT_TRUE(lastLine);
    // Every widget around the line shows it whole (none cuts it off).
    const int lastEnd = lastLine->mapTo(root(), QPoint(0, lastLine->height())).y();
    for (QWidget* around = lastLine->parentWidget(); around && around != root(); around = around->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(around) || around->inherits("QtScrollBox")) break;
        const int aroundEnd = around->mapTo(root(), QPoint(0, around->height())).y();
        EXPECT_LE(lastEnd, aroundEnd) << around->metaObject()->className() << " cuts off "
                                      << lastEnd - aroundEnd << " px of the card's last line";
    }
    EXPECT_GT(qttest::saveGrab(root(), "usage-landing-spanish-data-opened"), 0u);
}

// A card shows no usage bar: the line between its figures and its opened
// rows is a rule, never a band a person takes for a bar drawn empty.
TEST_F(UsageLandingRenderTest, TheLineUnderAnOpenedCardsFiguresIsARuleNotABar) {
    auto talk = openedTalkCard();
    ASSERT_TRUE(talk) << "the Talk card opens";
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

// A line in warning shows its dot as the circle of radius 3 centred 10 points
// in and 5 down the view before its name, not as a band over all of that view.
TEST_F(UsageLandingRenderTest, AWarningLinesDotIsASmallCircleBeforeItsName) {
    auto talk = openedTalkCard();
    ASSERT_TRUE(talk) << "the Talk card opens";
    std::shared_ptr<veltro::UsageLineItemTableViewCell> warned;
    for (const auto& row : talk->tableView()->visibleCells()) {
        auto line = std::dynamic_pointer_cast<veltro::UsageLineItemTableViewCell>(row);
        if (line && line->titleLabel()->text() == "Long-distance minutes") warned = line;
    }
    ASSERT_TRUE(warned);
    ASSERT_FALSE(warned->dotImage()->isHidden());
    const auto dots = warned->dotImage()->subviews();
    ASSERT_EQ(dots.size(), 1u);
    QWidget* dot = renderer->widgetFor(*dots.front());
    ASSERT_TRUE(dot);
    const QRect drawn = dot->geometry();
    EXPECT_EQ(drawn, QRect(7, 2, 6, 6)) << "the dot is drawn " << drawn.width() << " by " << drawn.height()
                                        << " at " << drawn.x() << ", " << drawn.y();
    EXPECT_GT(qttest::saveGrab(root(), "usage-landing-warning-dot"), 0u);
}

} // namespace usage_landing_render_tests
