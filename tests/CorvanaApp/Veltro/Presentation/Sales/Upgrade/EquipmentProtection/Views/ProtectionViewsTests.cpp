/*
 * Checks the decline panel, the option card and the price texts on their own, with no sales flow
 * around them. The views are loaded from their nibs, filled through setUpView and read back
 * through their labels, borders, check box and collection views. Both views are set up from plain
 * option lists, and the heights of their lists are expected to follow the number of entries. The
 * price checks call static functions and need no view.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailCollectionViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veltro::testing {
namespace protection_views_tests {

using Decline = rizirara::EquipmentProtectionEntity::DeclineOptions;
using Feature = rizirara::EquipmentProtectionEntity::Options;

// Registers the nib before asking for it by name, as the lookup depends on that. Null when the
// loaded view is not a T, so each test asserts on the result first.
template <typename T>
std::shared_ptr<T> load(const char* nib, void (*registerNib)()) {
    registerNib();
    return std::dynamic_pointer_cast<T>(Utils::getViewFromNib(nib));
}

// A null label and a label without text both read as an empty string, so a row can be compared
// with "" without a crash.
std::string text(const std::shared_ptr<ornamentable::StyledLabel>& label) {
    return label && label->attributedText() ? label->attributedText()->string() : std::string();
}

class ProtectionViewsTest : public ::testing::Test {
protected:
    // Installed while the fixture is constructed, so it is in place before a test body loads its
    // first view, and held until the test ends.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
};

// --- The decline panel ---

TEST_F(ProtectionViewsTest, ThePanelHasOneRowPerDeclineOptionAndASecondSetUpReplacesThem) {
    auto panel = load<DeclineOptionDetailView>(DeclineOptionDetailView::kNibName, &DeclineOptionDetailView::registerNib);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rightHeaderImageView()->isHidden()) << "the right heading's image is never shown";
    auto rows = panel->declineOptionDetailCollectionView();
    EXPECT_EQ(rows->numberOfItems(0), 0) << "no rows before the options";

    // The second option has no right-hand price. It still has to get its row, with the last label
    // empty.
    panel->setUpView({{"Screen repair", "$29 deductible", "Full cost", "$279"},
                      {"Loss", "$99", "New device", ""},
                      {"Theft", "$99", "New device", "$799"}});
    ASSERT_EQ(rows->numberOfItems(0), 3);
    EXPECT_FALSE(rows->userCanSelectItem({0, 0})) << "the comparison is read: a row of it picks nothing";
    // The fields follow the order of the values given to setUpView, so the two lists can be
    // compared line by line.
    struct Row {
        std::string title, left, rightTop, rightBottom;
    };
    const std::vector<Row> expected = {{"Screen repair", "$29 deductible", "Full cost", "$279"},
                                       {"Loss", "$99", "New device", ""},
                                       {"Theft", "$99", "New device", "$799"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto row = std::dynamic_pointer_cast<DeclineOptionDetailCollectionViewCell>(rows->cellForItem({0, i}));
        ASSERT_TRUE(row);
        EXPECT_EQ(text(row->topTitleLabel()), expected[i].title);
        // The left side has a single text: its upper label is hidden and the lower one is pulled
        // to the middle. The right side has two texts and stays as laid out.
        EXPECT_TRUE(row->topLeftTitleLabel()->isHidden());
        EXPECT_TRUE(row->isLeftPulledToMiddle());
        EXPECT_FALSE(row->isRightPulledToMiddle());
        EXPECT_EQ(text(row->bottomLeftTitleLabel()), expected[i].left);
        EXPECT_EQ(text(row->topRightTitleLabel()), expected[i].rightTop);
        EXPECT_EQ(text(row->bottomRightTitleLabel()), expected[i].rightBottom) << "a price is shown as it comes";
        EXPECT_DOUBLE_EQ(rows->items()[i].frame.height, DeclineOptionDetailView::kRowHeight);
    }

    // Going from three options to one tells replacing from appending, which would give four rows,
    // and shows that surplus rows are dropped.
    panel->setUpView({{"Cracked back", "$49", "Full cost", "$199"}});
    ASSERT_EQ(rows->numberOfItems(0), 1);
    auto row = std::dynamic_pointer_cast<DeclineOptionDetailCollectionViewCell>(rows->cellForItem({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->topTitleLabel()), "Cracked back");
    // With one row left the height has to shrink to a single kRowHeight; a list still sized for
    // the first set would ask for three.
    EXPECT_EQ(rows->layoutHints().height, DeclineOptionDetailView::kRowHeight) << "the list is as high as its rows";
}

// --- The option card ---

// Only the picked card's check box is checked: a card not picked reads clear.
TEST_F(ProtectionViewsTest, TheCardShowsThePickByItsBorderAndItsCheckBox) {
    auto card = load<ProtectionOptionView>(ProtectionOptionView::kNibName, &ProtectionOptionView::registerNib);
    ASSERT_TRUE(card);
    auto container = card->protectionOptionView();
    EXPECT_EQ(container->borderColor(), veltroui::Colors::greyColor());
    EXPECT_DOUBLE_EQ(container->borderWidth(), ProtectionOptionView::kBorderWidth);
    // Filling the card, even with no features, must not mark it as picked.
    card->setUpView({});
    EXPECT_FALSE(card->checkSelectedBtn()->isChecked()) << "a card not picked";

    struct Case {
        bool picked;
        platform::Color colour;
        double width;
    };
    // Each state is set twice in a row, because the setter takes a state and does not toggle: a
    // toggle would clear the check box on the second true. The step from true to false checks that
    // border, trait and check box all go back.
    for (const auto& c : {Case{true, veltroui::Colors::appBlueColor(), ProtectionOptionView::kPickedBorderWidth},
                          Case{true, veltroui::Colors::appBlueColor(), ProtectionOptionView::kPickedBorderWidth},
                          Case{false, veltroui::Colors::greyColor(), ProtectionOptionView::kBorderWidth},
                          Case{false, veltroui::Colors::greyColor(), ProtectionOptionView::kBorderWidth}}) {
        card->setIsProtectionOptionSelected(c.picked);
        EXPECT_EQ(container->borderColor(), c.colour) << c.picked;
        EXPECT_DOUBLE_EQ(container->borderWidth(), c.width) << c.picked;
        // The traits are a bit mask, so only the selected bit is tested and other traits on the
        // card do not matter.
        EXPECT_EQ((card->accessibilityTraits() & platform::AccessibilityTraits::selected) != 0, c.picked)
            << "the picked card says so to a screen reader";
        EXPECT_EQ(card->checkSelectedBtn()->isChecked(), c.picked);
    }
}

TEST_F(ProtectionViewsTest, TheCardsFeaturesFillAGridThatGrowsWithThem) {
    struct Case {
        std::size_t features;
        // Lines of the grid, at two features a line: 2 features fill one line and 4 fill two.
        int rows;
    };
    for (const auto& c : {Case{0, 0}, Case{2, 1}, Case{4, 2}}) {
        SCOPED_TRACE(c.features);
        // A new card for each case, so no height or cell is carried over from the case before.
        auto card = load<ProtectionOptionView>(ProtectionOptionView::kNibName, &ProtectionOptionView::registerNib);
        ASSERT_TRUE(card);
        std::vector<Feature> features;
        for (std::size_t i = 0; i < c.features; ++i) {
            features.emplace_back("Feature " + std::to_string(i), "/icons/" + std::to_string(i), "", "");
        }
        card->setUpView(features);
        auto grid = card->protectionFeaturesCollectionView();
        ASSERT_EQ(grid->numberOfItems(0), static_cast<int>(c.features));
        for (int i = 0; i < static_cast<int>(c.features); ++i) {
            auto cell = std::dynamic_pointer_cast<FeatureCollectionCell>(grid->cellForItem({0, i}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->titleLabel()->attributedText()->string(), features[i].imageTitle);
        }
        const double item = FeatureCollectionCell::estimatedItemSize().height;
        // Spacing lies only between lines: 4 features make 2 lines, so two item heights plus one
        // spacing. Zero lines are handled apart, since the formula would give minus one spacing.
        const double expected = c.rows == 0 ? 0 : c.rows * item + (c.rows - 1) * grid->layout().minimumLineSpacing;
        // An unset height reads as -1, so the case without features needs an explicit height of 0
        // and does not pass by having none.
        EXPECT_DOUBLE_EQ(grid->layoutHints().height.value_or(-1), expected);
    }
}

// --- Prices ---

TEST_F(ProtectionViewsTest, AWholePriceShowsWithoutCentsAndTheSignAndAddendumAreRaised) {
    struct Case {
        float price;
        std::string text;
    };
    // 15.99f is stored slightly below 15.99, so the text has to come from rounding to cents;
    // cutting off would give $15.98.
    for (const auto& c : {Case{15.0f, "$15"}, Case{15.99f, "$15.99"}, Case{100.0f, "$100"}}) {
        EXPECT_EQ(ProtectionScreens::priceText(c.price), c.text);
    }
    // Positions in "$15 per month": 0 is the sign, 1 and 2 the amount, 3 the space, 4 to 7 "per "
    // and 8 onwards "month". The offsets below are read at these places, so another price length
    // would shift them.
    const auto title = EquipmentProtectionViewBuilder::priceTitle("$15", "per month");
    EXPECT_EQ(title.string(), "$15 per month") << "a worded addendum stands apart from the amount";
    EXPECT_DOUBLE_EQ(title.attributesAt(0).baselineOffset, 19) << "the currency sign";
    EXPECT_DOUBLE_EQ(title.attributesAt(1).baselineOffset, 0) << "the amount";
    EXPECT_DOUBLE_EQ(title.attributesAt(3).baselineOffset, 0) << "the space";
    EXPECT_DOUBLE_EQ(title.attributesAt(4).baselineOffset, 19) << "the addendum's first characters";
    EXPECT_DOUBLE_EQ(title.attributesAt(9).baselineOffset, 0) << "the rest of the addendum";
    // Without a price the whole title is empty, so no "per month" is left standing alone.
    EXPECT_EQ(EquipmentProtectionViewBuilder::priceTitle("", "per month").string(), "") << "no price, no addendum";
    // An addendum that begins with a slash is joined directly to the amount, while "per month"
    // gets a space before it.
    EXPECT_EQ(EquipmentProtectionViewBuilder::priceTitle("$9", "/mo").string(), "$9/mo") << "a short addendum";
    // The raised part is the addendum's first word in either language: four
    // characters fit "per " alone and cut "al mes" inside its second word.
    const auto spanish = EquipmentProtectionViewBuilder::priceTitle("$15", "al mes");
    EXPECT_EQ(spanish.string(), "$15 al mes");
    EXPECT_DOUBLE_EQ(spanish.attributesAt(4).baselineOffset, 19) << "\"al\"";
    EXPECT_DOUBLE_EQ(spanish.attributesAt(6).baselineOffset, 19) << "the space after it";
    // The title has ten characters, so 7 to 9 cover all of "mes" and no letter of the second word
    // may be raised.
    for (std::size_t at : {7u, 8u, 9u}) EXPECT_DOUBLE_EQ(spanish.attributesAt(at).baselineOffset, 0) << "\"mes\" at " << at;
}

} // namespace protection_views_tests
} // namespace veltro::testing
