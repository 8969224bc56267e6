#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/ListRowData01TableViewCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace accepted_brands_table_view_cell_tests {

using rizirara::CardType;
using veltro::AcceptedBrandsTableViewCell;

TEST(AcceptedBrandsTableViewCell, ShowsTheLatestBrandsInTheFixedOrderAtTheFixedIconSize) {
    auto cell = AcceptedBrandsTableViewCell::make();
    EXPECT_TRUE(cell->contentView()->isAccessibilityElement());
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "");
    cell->setCards({CardType::fromCardName("discover"), CardType::fromCardName("visa")});
    cell->setCards({CardType::fromCardName("amex"), CardType::fromCardName("checking"), CardType::fromCardName("visa")});
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "checking,Visa,Amex");
    const auto& icons = cell->imageStackView()->arrangedSubviews();
    ASSERT_EQ(icons.size(), 3u);
    const std::vector<std::string> images{"checking", "visa", "amex"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->layoutHints().width, AcceptedBrandsTableViewCell::kImageWidth);
        EXPECT_EQ(icons[i]->layoutHints().height, AcceptedBrandsTableViewCell::kImageHeight);
        // Each icon is the brand's image among the application's images.
        auto image = std::dynamic_pointer_cast<platform::ImageView>(icons[i])->image();
        ASSERT_TRUE(image) << images[i];
        EXPECT_EQ(image->name, images[i]);
    }
    cell->setCards({});
    EXPECT_TRUE(cell->imageStackView()->arrangedSubviews().empty());
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "");
}

TEST(ListRowData01TableViewCell, ShowsTheItemsTitleAndPictureAndCodeFilledRowsCannotBeSelected) {
    auto cell = veltro::ListRowData01TableViewCell::make();
    veltroui::ListRowItem::Params params;
    params.imageName = "cards";
    cell->configure(veltroui::ListRowItem::make(params));
    EXPECT_EQ(cell->nameLabel()->text(), "");
    ASSERT_TRUE(cell->cardsImageView()->image());
    EXPECT_FALSE(cell->isSelectionDisabled());
    cell->configure("We accept", "brands");
    EXPECT_EQ(cell->nameLabel()->text(), "We accept");
    EXPECT_TRUE(cell->isSelectionDisabled());
}

} // namespace accepted_brands_table_view_cell_tests
