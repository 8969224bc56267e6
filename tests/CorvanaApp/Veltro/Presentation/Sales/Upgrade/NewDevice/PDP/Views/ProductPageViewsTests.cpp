/*
 * Checks the visible state of two product page views after they are loaded from their nibs and
 * after their setup calls. The fixture registers both nibs first, and each test then loads the
 * view it needs by name and reads its subviews through accessors. The header tests compare the
 * state straight after loading with the state after a mode switch. The deals test runs a table of
 * strings through the view and inspects the attribute runs of the resulting line.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DealsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <memory>
#include <string>

namespace veltro::testing {
namespace product_page_views_tests {

template <typename View>
std::shared_ptr<View> loaded(const char* nib) {
    // The cast gives null when the nib's first view is null or not a View, so callers assert the
    // pointer before using it.
    return std::dynamic_pointer_cast<View>(platform::Nib::firstView(nib));
}

class ProductPageViews : public ::testing::Test {
protected:
    // GoogleTest runs this before each test in the fixture, so registration is repeated within one
    // process.
    void SetUp() override {
        ProductDetailsView::registerNib();
        DealsView::registerNib();
    }
};

TEST_F(ProductPageViews, HeaderStartsWithoutStruckAmountsOrDetailsAndItsReviewsLinkTakesTaps) {
    auto header = loaded<ProductDetailsView>(ProductDetailsView::kNibName);
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->dueTodayStrikethroughText()->isHidden());
    EXPECT_TRUE(header->dueMonthlyStrikethroughPrice()->isHidden());
    EXPECT_TRUE(header->detailsLabel()->isHidden());
    EXPECT_FALSE(header->detailsLabelBottomActive());
    EXPECT_TRUE(header->reviewsLabel()->isUserInteractionEnabled());
    EXPECT_EQ(header->reviewsLabel()->textColor(), veltroui::Colors::appBlueColor());
    EXPECT_FALSE(header->ratingsAndReviewsStackView()->isHidden());
    EXPECT_FALSE(header->dueTodayStackView()->isHidden());

    header->setStarRating(4.5);
    EXPECT_DOUBLE_EQ(header->starRating(), 4.5);
}

TEST_F(ProductPageViews, ReservationHeaderShowsTheDetailsTextInsteadOfRatingAndDueToday) {
    auto header = loaded<ProductDetailsView>(ProductDetailsView::kNibName);
    ASSERT_TRUE(header);
    // Despite its question-like name, this is called for its effect: the details label and its
    // bottom flag must flip from the loaded state.
    header->isQuorvel();
    EXPECT_TRUE(header->ratingsAndReviewsStackView()->isHidden());
    EXPECT_TRUE(header->dueTodayStackView()->isHidden());
    EXPECT_TRUE(header->verticalDividerView()->isHidden());
    EXPECT_FALSE(header->detailsLabel()->isHidden());
    EXPECT_TRUE(header->detailsLabelBottomActive());
}

// Which bytes of the deals line are drawn in the link colour.
std::string colouredPart(const platform::AttributedString& line) {
    std::string coloured;
    for (const auto& run : line.runs()) {
        if (run.attributes.foregroundColor == veltroui::Colors::appBlueColor()) {
            // Coloured runs are joined with no separator, so colouring both links in the "link
            // twice" row would give "See all dealsSee all deals" and fail.
            coloured += line.string().substr(run.range.location, run.range.length);
        }
    }
    return coloured;
}

TEST_F(ProductPageViews, DealsLineColoursTheFirstLinkTextAndKeepsTheWholeLineInOneFont) {
    struct Case {
        const char* name;
        std::string full;
        std::string link;
        std::string coloured;
    };
    // The emoji row tells byte offsets from character counts: the emoji takes four bytes, so the
    // link starts at byte 15 but at character 12.
    const Case cases[] = {
        {"link at the end", "Save $5 a month  See all deals", "See all deals", "See all deals"},
        {"emoji in the title", "Save \xF0\x9F\x8E\x89 now  See all deals", "See all deals", "See all deals"},
        {"link twice", "See all deals  See all deals", "See all deals", "See all deals"},
        {"link missing", "Save $5 a month", "See all deals", ""},
        {"empty link", "Save $5 a month", "", ""},
    };
    for (const auto& c : cases) {
        auto deals = loaded<DealsView>(DealsView::kNibName);
        ASSERT_TRUE(deals);
        deals->setup(c.full, c.link);
        const auto& line = deals->descriptionLabel()->attributedText();
        // A failed ASSERT ends the whole test and skips the remaining rows, while a failed EXPECT
        // lets them run; the name identifies the row.
        ASSERT_TRUE(line) << c.name;
        EXPECT_EQ(line->string(), c.full) << c.name;
        EXPECT_EQ(colouredPart(*line), c.coloured) << c.name;
        // The empty link needs its own check because it equals its expected colouring, and find
        // would return 0, where no blue is expected.
        if (c.coloured == c.link && !c.link.empty()) {
            // Only the first occurrence is coloured.
            EXPECT_EQ(line->attributesAt(c.full.find(c.link)).foregroundColor, veltroui::Colors::appBlueColor())
                << c.name;
        }
        for (const auto& run : line->runs()) EXPECT_TRUE(run.attributes.font.has_value()) << c.name;
        // The last run must reach the final byte, 28 in the "link twice" row, so no tail lies
        // beyond the runs checked for a font.
        EXPECT_EQ(line->runs().back().range.end(), c.full.size()) << c.name;
        EXPECT_TRUE(deals->descriptionLabel()->isUserInteractionEnabled()) << c.name;
        ASSERT_TRUE(deals->image()->image()) << c.name;
    }
}

} // namespace product_page_views_tests
} // namespace veltro::testing
