#include <gtest/gtest.h>

#include <memory>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace label_button_view_tests {

using LabelButtonViewTest = ScreenTest;

// The page's header rows come from the registered nib with both outlets
// connected, and each load is a row of its own.
TEST_F(LabelButtonViewTest, TheNibGivesAHeaderRowWithItsTitleAndButtonConnected) {
    auto first = std::dynamic_pointer_cast<LabelButtonView>(Utils::getViewFromNib(LabelButtonView::kNibName));
    auto second = std::dynamic_pointer_cast<LabelButtonView>(Utils::getViewFromNib(LabelButtonView::kNibName));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->title() && first->button());
    EXPECT_NE(first->title(), second->title());
    first->title()->setText("Your bill");
    first->button()->setHidden(true);
    EXPECT_EQ(first->title()->text(), "Your bill");
    EXPECT_FALSE(first->title()->isHidden());
}

} // namespace label_button_view_tests
} // namespace veltro::testing
