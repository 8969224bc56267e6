/*
 * Loads LabelWithImageView from its nib and checks how its layout constraints react to the padding
 * and image alignment settings, and how the view presents itself to VoiceOver. The settings act on
 * one live view and build on each other: what an earlier assignment changed stays unless a later
 * one touches it. The expected values therefore depend on the order of the assignments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Nib.hpp"

namespace label_with_image_view_tests {

using veltro::LabelWithImageView;
using Kind = LabelWithImageView::LayoutConstraint::Kind;
using Padding = LabelWithImageView::Padding;
using Alignment = LabelWithImageView::ImageAlignment;

// Gives each test a view of its own, fresh from the nib, so changed constraints do not pass from
// one test to the next.
class LabelWithImageViewTest : public ::testing::Test {
protected:
    // The nib must be registered before it is asked for by name. If the view does not load, the
    // fatal check here keeps the test body from running on a null view.
    void SetUp() override {
        LabelWithImageView::registerNib();
        view = std::dynamic_pointer_cast<LabelWithImageView>(veltro::Utils::getViewFromNib("LabelWithImageView"));
        ASSERT_TRUE(view);
    }
    // Nib registration is global, so it is undone after each test.
    void TearDown() override { platform::Nib::unregisterAll(); }

    // The active ties of the image to the label.
    std::vector<Kind> activeTies() const {
        std::vector<Kind> ties;
        for (const auto& constraint : view->constraints()) {
            // Leading, top and bottom spaces are the padding's concern and are skipped. What is
            // left says which edge or middle of the label the image is tied to, in the order of
            // the view's constraint list.
            if (constraint->isActive && constraint->kind != Kind::leadingSpace && constraint->kind != Kind::topSpace &&
                constraint->kind != Kind::bottomSpace) {
                ties.push_back(constraint->kind);
            }
        }
        return ties;
    }

    std::shared_ptr<LabelWithImageView> view;
};

TEST_F(LabelWithImageViewTest, AFreshViewKeepsTheNibsLayout) {
    EXPECT_EQ(view->imageAlignment(), Alignment::top);
    EXPECT_EQ(view->padding(), Padding::none);
    EXPECT_EQ(view->leadingSpaceConstraint()->constant, LabelWithImageView::kNibLeadingSpace);
    EXPECT_EQ(view->leadingSpaceConstraint()->priority, LabelWithImageView::kNibLeadingPriority);
    EXPECT_EQ(view->topSpaceConstraint()->constant, LabelWithImageView::kNibVerticalSpace);
    EXPECT_EQ(view->bottomSpaceConstraint()->constant, LabelWithImageView::kNibVerticalSpace);
    EXPECT_EQ(activeTies(), std::vector<Kind>{Kind::imageTop});
}

// Each padding changes only the spaces it names; assignments follow one another.
TEST_F(LabelWithImageViewTest, EachPaddingChangesOnlyTheSpacesItNames) {
    struct Step {
        Padding padding;
        double leading, leadingPriority, top, bottom;
    };
    const double nibLeading = LabelWithImageView::kNibLeadingSpace;
    const double weak = LabelWithImageView::kNibLeadingPriority;
    // Each row lists all four values, including those the step must leave alone. After left has
    // raised the leading priority to 1000, no later step lowers it: topbottom then sets 15 and 15
    // but keeps 1000. The repeated leftAlign checks that a second assignment changes nothing.
    const std::vector<Step> steps = {
        {Padding::topbottom, nibLeading, weak, 15, 15}, {Padding::none, nibLeading, weak, 0, 0},
        {Padding::left, nibLeading, 1000, 0, 0},        {Padding::topbottom, nibLeading, 1000, 15, 15},
        {Padding::leftAlign, 0, 1000, 15, 15},          {Padding::leftAlign, 0, 1000, 15, 15},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& step = steps[i];
        view->setPadding(step.padding);
        EXPECT_EQ(view->padding(), step.padding);
        EXPECT_EQ(view->leadingSpaceConstraint()->constant, step.leading);
        EXPECT_EQ(view->leadingSpaceConstraint()->priority, step.leadingPriority);
        EXPECT_EQ(view->topSpaceConstraint()->constant, step.top);
        EXPECT_EQ(view->bottomSpaceConstraint()->constant, step.bottom);
    }
}

TEST_F(LabelWithImageViewTest, CentringTiesTheImageToTheLabelsMiddleOnOneLineAndBottomToItsBaseEdge) {
    // Starts from 0, meaning no limit on lines, so that the change to a single line made by
    // centring can be seen.
    view->titleLabel()->setNumberOfLines(0);
    view->setImageAlignment(Alignment::bottom);
    EXPECT_EQ(activeTies(), std::vector<Kind>{Kind::imageBottom});
    EXPECT_EQ(view->titleLabel()->numberOfLines(), 0) << "the bottom tie leaves the lines alone";

    view->setImageAlignment(Alignment::center);
    EXPECT_EQ(view->imageAlignment(), Alignment::center);
    EXPECT_EQ(view->titleLabel()->numberOfLines(), 1);
    // The tie made for the bottom stays: a later assignment does not look for it.
    EXPECT_EQ(activeTies(), (std::vector<Kind>{Kind::imageBottom, Kind::imageCenterY}));

    // Going back to top activates the nib's own tie again but does not release the two added
    // since. It comes first because it was in the constraint list before them.
    view->setImageAlignment(Alignment::top);
    EXPECT_EQ(activeTies(), (std::vector<Kind>{Kind::imageTop, Kind::imageBottom, Kind::imageCenterY}));
}

TEST_F(LabelWithImageViewTest, VoiceOverReadsTheViewAsOneButtonNamedByItsText) {
    // The text is set as an attributed string, and the transcript must still give its plain
    // characters.
    view->titleLabel()->setAttributedText(platform::AttributedString("Load more devices"));
    view->setCustomAccessibility();
    EXPECT_TRUE(view->isAccessibilityElement());
    EXPECT_EQ(view->accessibilityTraits(), platform::AccessibilityTraits::button);
    EXPECT_EQ(view->accessibilityTranscript(), std::vector<std::string>{"Load more devices"});
}

} // namespace label_with_image_view_tests
