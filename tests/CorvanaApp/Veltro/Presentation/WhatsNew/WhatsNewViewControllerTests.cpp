#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

namespace veltro::testing {
namespace whats_new_view_controller_tests {

using platform::UIDriver;
using DeviceType = veltroui::VeltroUIUtils::DeviceType;

// The page as the start-up shows it: the storyboard's first scene at the root
// of a navigation stack, in place of the root's child, with a completion
// block that counts its runs.
class WhatsNewTest : public ScreenTest {
protected:
    void TearDown() override {
        veltroui::VeltroUIUtils::setCurrentDeviceType(DeviceType::standard);
        ScreenTest::TearDown();
    }

    std::shared_ptr<WhatsNewViewController> show() {
        auto page = std::dynamic_pointer_cast<WhatsNewViewController>(
            Utils::getStoryboardInitialViewController(WhatsNewViewController::kStoryboard));
        if (!page) return nullptr;
        navigation = platform::NavigationController::make(page);
        page->setCompletionBlock([count = completionCount] { ++*count; });
        root->switchToViewController(navigation);
        loop->runUntilIdle();
        return page;
    }

    std::shared_ptr<platform::NavigationController> navigation;
    // Shared with the completion blocks handed out, which may outlive the fixture.
    std::shared_ptr<int> completionCount = std::make_shared<int>(0);
};

// One dark page: logo, header, the two features with one divider between
// them, and below the table the "Continue" button over one spacer.
TEST_F(WhatsNewTest, ThePageListsTheFeaturesAboveOneContinueButton) {
    auto page = show();
    ASSERT_TRUE(page);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(page->view()->backgroundColor(), veltroui::Colors::appBlackColor());
    EXPECT_EQ(page->navigationTitle(), getLocalizedString("WhatsNew.Title.Navigation"));

    const auto sections = page->tableViewManager()->data();
    ASSERT_EQ(sections.size(), 1u);
    const auto& rows = sections[0].listRowItems;
    ASSERT_EQ(rows.size(), 7u);
    std::vector<std::size_t> dividers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(rows[i])) dividers.push_back(i);
    }
    EXPECT_EQ(dividers, std::vector<std::size_t>{5}) << "one divider, between the two features";
    EXPECT_EQ(testing::spacerRows(rows), (std::vector<testing::SpacerRow>{{20, true}, {30, true}}))
        << "the gaps above the logo and under the header keep their separator line";
    EXPECT_EQ(rows[1]->imageName, "Veltro-Fan-Sign-in");
    EXPECT_EQ(rows[2]->displayTitle(), getLocalizedString("WhatsNew.Header.Title"));
    EXPECT_EQ(rows[2]->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier);
    ASSERT_TRUE(UIDriver::scrollToText(window, getLocalizedString("WhatsNew.Header.Title")));
    EXPECT_EQ(rows[4]->displayTitle(), getLocalizedString("WhatsNew.WatchesAndTablets.Title"));
    EXPECT_EQ(rows[4]->imageName, "tablets_watches");
    EXPECT_EQ(rows[6]->displayTitle(), getLocalizedString("WhatsNew.Dashboard.Title"));
    EXPECT_EQ(rows[6]->imageName, "account_view");
    for (const auto* text : {"WhatsNew.WatchesAndTablets.Title", "WhatsNew.Dashboard.Title"}) {
        EXPECT_TRUE(UIDriver::scrollToText(window, getLocalizedString(text))) << text;
    }

    auto bottom = page->bottomStackView();
    ASSERT_TRUE(bottom);
    ASSERT_EQ(bottom->arrangedSubviews().size(), 2u) << "the button, then the spacer";
    EXPECT_EQ(bottom->arrangedSubviews()[1]->layoutHints().height, 60.0);
    auto button = UIDriver::findText<platform::Button>(window, getLocalizedString("Continue"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(UIDriver::canInteract(*button.view));
}

// The spacer under the button leaves room for a home indicator on the
// devices that have one.
TEST_F(WhatsNewTest, TheSpaceUnderTheButtonFollowsTheDeviceType) {
    const std::vector<std::pair<DeviceType, double>> cases{
        {DeviceType::compact, 60}, {DeviceType::standard, 60}, {DeviceType::notched, 100}, {DeviceType::tablet, 60}};
    for (const auto& [type, height] : cases) {
        veltroui::VeltroUIUtils::setCurrentDeviceType(type);
        auto page = show();
        ASSERT_TRUE(page);
        const auto& arranged = page->bottomStackView()->arrangedSubviews();
        ASSERT_EQ(arranged.size(), 2u);
        EXPECT_EQ(arranged[1]->layoutHints().height, height) << static_cast<int>(type);
    }
}

// The header is bold 36-point text whose leading part, as long as the
// large-text string, is set in H3; a longer large-text string styles the
// whole header and nothing beyond it.
TEST_F(WhatsNewTest, TheHeadersLeadingPartIsSetInH3) {
    struct Case {
        std::string header;
        std::string large;
        std::size_t h3Length;
    };
    const auto h3 = veltroui::FontStyles::GetFont(ornamentable::FontStyle::H3);
    const auto bold = platform::Font::boldSystemFont(36);
    for (const auto& c : std::vector<Case>{{"What's new here", "What's", 6}, {"New", "A longer text", 3}, {"Plain", "", 0}}) {
        std::ofstream(resources / "Localizable_en.json")
            << nlohmann::json{{"WhatsNew.Header.Title", c.header}, {"WhatsNew.Header.LargeTexts", c.large}}.dump();
        // A table read is taken as its file until its check is due.
        loop->advance(platform::StringTable::kRecheckSeconds);
        auto page = show();
        ASSERT_TRUE(page);
        const auto& header = page->tableViewManager()->data()[0].listRowItems[2]->attributedTitle;
        ASSERT_TRUE(header);
        EXPECT_EQ(header->string(), c.header);
        for (std::size_t i = 0; i < c.header.size(); ++i) {
            EXPECT_EQ(header->attributesAt(i).font, i < c.h3Length ? h3 : bold) << c.header << " at " << i;
        }
    }
}

// "Continue" runs the start-up's next step once and reports nothing of its
// own; a second click while the page is still in sight (the root fades it out)
// does not build the tabs again.
TEST_F(WhatsNewTest, ContinueRunsTheCompletionOnceAndReportsNothing) {
    auto page = show();
    ASSERT_TRUE(page);
    const auto events = analytics->events.size();
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Continue")).ok());
    EXPECT_FALSE(UIDriver::tapText(window, getLocalizedString("Continue")).ok()) << "the button is disabled";
    loop->runUntilIdle();
    EXPECT_EQ(*completionCount, 1);
    EXPECT_EQ(analytics->events.size(), events);
}

// The root's next step replaces the page with the tab bar.
TEST_F(WhatsNewTest, ContinueLeavesThePageForTheTabs) {
    auto page = show();
    ASSERT_TRUE(page);
    page->setCompletionBlock([this] { root->switchToViewController(tabs); });
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    EXPECT_EQ(root->currentViewController(), tabs);
    EXPECT_FALSE(UIDriver::findText(window, getLocalizedString("Continue")));
}

} // namespace whats_new_view_controller_tests
} // namespace veltro::testing
