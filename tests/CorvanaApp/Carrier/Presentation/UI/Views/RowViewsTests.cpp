/*
 * Loads row and switcher views from their nibs, drives them with simulated taps, and checks what
 * they show. The fixture registers the font provider and the row cells first, then load fetches a
 * nib's view and casts it to the type under test. Tests that tap put the view on a shown screen
 * before doing so. Sizes are checked against the main screen's width, which is shared state that a
 * test sets before it loads the view.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/SwitcherView.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

using namespace veltro;

namespace row_views_tests {

using Colors = veltroui::Colors;

class RowViewsTest : public ::testing::Test {
protected:
    // Fonts and row cells are registered here so that they are in place before a test body loads
    // its first nib.
    void SetUp() override {
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
        ApplicationListRowCells::registerAll();
    }
    // Gives null both when no view comes back and when the nib's view is not a View, so a null
    // result can also mean a wrong class.
    template <typename View>
    std::shared_ptr<View> load(const char* nib) {
        return std::dynamic_pointer_cast<View>(veltroui::VeltroUIUtils::getViewFromNib(nib));
    }
    // The initializer runs while the fixture is built, so the loop is installed before SetUp.
    // GoogleTest builds a new fixture for each test, which gives each its own loop.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
};

TEST_F(RowViewsTest, AddressSummaryMovesBetweenCompleteAndIncomplete) {
    auto view = load<ListRowView08>(ListRowView08::kNibName);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->incompleteImage()->isHidden());
    EXPECT_TRUE(view->incompleteLabel()->isHidden());
    EXPECT_EQ(view->incompleteImage()->cornerRadius(), 5);

    // The two states swap the same places: incomplete hides the subtitle and shows the image and
    // label, and complete must undo all three.
    view->incomplete();
    EXPECT_TRUE(view->subTitleLabel()->isHidden());
    EXPECT_FALSE(view->incompleteImage()->isHidden());
    EXPECT_FALSE(view->incompleteLabel()->isHidden());
    view->complete();
    EXPECT_FALSE(view->subTitleLabel()->isHidden());
    EXPECT_TRUE(view->incompleteImage()->isHidden());
    EXPECT_TRUE(view->incompleteLabel()->isHidden());

    int edits = 0;
    testsupport::ShownScreen shown{view};
    view->editButton()->addAction(platform::ControlEvent::touchUpInside, [&] { ++edits; });
    EXPECT_TRUE(platform::UIDriver::tap(view->editButton()));
    // Both state changes follow the disabling, because each of them rewrites visibility and could
    // bring the edit button back.
    view->disableView();
    view->complete();
    view->incomplete();
    EXPECT_TRUE(view->editButton()->isHidden()) << "disabling is for good";
    EXPECT_EQ(view->titleLabel()->textColor(), Colors::disableGray());
    EXPECT_EQ(view->subTitleLabel()->textColor(), Colors::disableGray());
    // The hidden button takes no tap, so edits keeps the 1 from the tap made before disabling.
    EXPECT_FALSE(platform::UIDriver::tap(view->editButton()));
    EXPECT_EQ(edits, 1);
}

// Keeps the reported indexes in order. The taps below show 0 for the left side and 1 for the
// right.
class SideRecorder : public SwitcherViewDelegate {
public:
    void switcherSelected(int index) override { sides.push_back(index); }
    std::vector<int> sides;
};

TEST_F(RowViewsTest, SwitcherSizesFollowTheScreenWidth) {
    // Set before loading because the sizes come from this width: the track is 375 / 2 = 187.5 wide
    // and 0.08 * 375 = 30 high, the highlight is half the track, 93.75, and both radii are half
    // the height, 15.
    platform::Screen::main()->setBounds({0, 0, 375, 812});
    auto switcher = load<SwitcherView>(SwitcherView::kNibName);
    ASSERT_TRUE(switcher);
    switcher->layoutIfNeeded();
    auto track = switcher->containerView();
    EXPECT_EQ(track->layoutHints().width, 187.5);
    EXPECT_EQ(track->layoutHints().height, 30);
    EXPECT_EQ(track->cornerRadius(), 15);
    EXPECT_TRUE(track->clipsToBounds());
    EXPECT_EQ(switcher->backgroundColor(), platform::Color::clear());
    auto highlight = switcher->hightlightView();
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight->frame().width, 93.75);
    EXPECT_EQ(highlight->frame().height, 30);
    EXPECT_EQ(highlight->cornerRadius(), 15);
    // The first subview is drawn at the back, so the highlight has to be first or it would cover
    // the titles.
    EXPECT_EQ(track->subviews().front(), highlight) << "behind the labels";

    platform::Screen::main()->setBounds({0, 0, 320, 568});
    auto narrow = load<SwitcherView>(SwitcherView::kNibName);
    // Read without a layout pass: 320 / 2 = 160 wide and 0.08 * 320 = 25.6 high.
    EXPECT_EQ(narrow->CONTAINER_VIEW_WIDTH, 160);
    EXPECT_EQ(narrow->VIEW_HEIGHT, 0.08 * 320);
}

TEST_F(RowViewsTest, SwitcherTapsMoveTheHighlightAndTellTheDelegate) {
    auto switcher = load<SwitcherView>(SwitcherView::kNibName);
    ASSERT_TRUE(switcher);
    switcher->layoutIfNeeded();
    switcher->setTitles("Monthly", "Full price");
    testsupport::ShownScreen shown{switcher};
    auto left = switcher->leftLabel();
    auto right = switcher->rightLabel();
    // A fresh switcher starts with the left side chosen: white text there and black on the other
    // side.
    EXPECT_EQ(left->attributedText()->runs().front().attributes.foregroundColor, Colors::appWhiteColor());
    EXPECT_EQ(right->attributedText()->runs().front().attributes.foregroundColor, Colors::appBlackColor());
    EXPECT_EQ(left->attributedText()->runs().front().attributes.font->weight, platform::FontWeight::semibold);

    // Without a delegate a tap still moves the highlight and recolours the labels.
    ASSERT_TRUE(platform::UIDriver::tap(right));
    // Compared with the label's own frame instead of fixed numbers, so the check does not depend
    // on the screen width another test has set.
    EXPECT_EQ(switcher->hightlightView()->frame(), right->frame());
    EXPECT_EQ(right->attributedText()->runs().front().attributes.foregroundColor, Colors::appWhiteColor());
    EXPECT_EQ(left->attributedText()->runs().front().attributes.foregroundColor, Colors::appBlackColor());

    auto recorder = std::make_shared<SideRecorder>();
    switcher->setDelegate(recorder);
    // The right side is already chosen from the tap above, yet it is reported again. That earlier
    // tap had no delegate and is not delivered late, so the record is 1, 0.
    ASSERT_TRUE(platform::UIDriver::tap(right));
    ASSERT_TRUE(platform::UIDriver::tap(left));
    EXPECT_EQ(recorder->sides, (std::vector<int>{1, 0})) << "the chosen side is told again";
    EXPECT_EQ(switcher->hightlightView()->frame(), left->frame());

    ASSERT_TRUE(platform::UIDriver::tap(right));
    // Called while the right side is chosen, to show that new titles reset the text colours but
    // leave the highlight's frame alone.
    switcher->setTitles("Monthly", "Full price");
    EXPECT_EQ(left->attributedText()->runs().front().attributes.foregroundColor, Colors::appWhiteColor())
        << "new titles start from the left look";
    EXPECT_EQ(switcher->hightlightView()->frame(), right->frame()) << "the highlight stays until the next tap";

    std::weak_ptr<SideRecorder> weakRecorder = recorder;
    // This drops the test's own reference. The recorder can expire only if the switcher holds no
    // owning one, and the next tap must still be handled with the delegate gone.
    recorder.reset();
    EXPECT_TRUE(weakRecorder.expired()) << "the switch does not keep its delegate";
    EXPECT_TRUE(platform::UIDriver::tap(left));
}

} // namespace row_views_tests
