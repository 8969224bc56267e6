/*
 * Exercises two table cells of the add-payment form directly, with no screen or server behind
 * them. The brands cell takes a list of card types and is checked from two sides: the icons in its
 * stack view, and the label and value that accessibility reads from its content view. The later
 * steps of each test reuse the same cell, so they also show that new content replaces what an
 * earlier call left. The list-row cell is filled first from an item and then from plain strings,
 * which differ in whether the row can still be selected.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/ListRowData01TableViewCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace accepted_brands_table_view_cell_tests {

using rizirara::CardType;
using veltro::AcceptedBrandsTableViewCell;

TEST(AcceptedBrandsTableViewCell, ShowsTheLatestBrandsInTheFixedOrderAtTheFixedIconSize) {
    auto cell = AcceptedBrandsTableViewCell::make();
    EXPECT_TRUE(cell->contentView()->isAccessibilityElement());
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "");
    cell->setCards({CardType::fromCardName("discover"), CardType::fromCardName("visa")});
    // The second call replaces the first, so discover must be gone. The brands go in as amex,
    // checking, visa and come out as checking, visa, amex: the order is the cell's, not the
    // caller's.
    cell->setCards({CardType::fromCardName("amex"), CardType::fromCardName("checking"), CardType::fromCardName("visa")});
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "checking,Visa,Amex");
    const auto& icons = cell->imageStackView()->arrangedSubviews();
    // Stops the test on a wrong count, because the loop uses the icon index to read the
    // three-entry list of names.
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
    // Each icon is the application's image of its brand.
    std::vector<std::string> names;
    for (const auto& icon : icons) {
        auto image = std::dynamic_pointer_cast<platform::ImageView>(icon);
        // A view that is no image view, or one without an image, adds an empty name, so it fails
        // the comparison below instead of dereferencing null.
        names.push_back(image && image->image() ? image->image()->name : "");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"checking", "visa", "amex"}));
    cell->setCards({});
    EXPECT_TRUE(cell->imageStackView()->arrangedSubviews().empty());
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "");
}

// The row is read as its title, then the brands: the title a form gives it,
// or a list row's title, which a row without one clears. A brand given twice
// shows twice.
TEST(AcceptedBrandsTableViewCell, IsReadAsItsTitleAndAnUntitledRowClearsIt) {
    platform::StackView form;
    auto cell = AcceptedBrandsTableViewCell::addAcceptedBrandsView(form);
    ASSERT_EQ(form.arrangedSubviews().size(), 1u);
    // The form holds the cell's content view, not the cell.
    EXPECT_EQ(form.arrangedSubviews()[0], cell->contentView());
    const auto title = veltro::getLocalizedString("AcceptedBrands.Title");
    EXPECT_EQ(cell->acceptedBrandsTextLabel()->text(), title);
    cell->setCards({CardType::fromCardName("visa"), CardType::fromCardName("visa")});
    EXPECT_EQ(cell->contentView()->accessibilityLabel(), title);
    EXPECT_EQ(cell->contentView()->accessibilityValue(), "Visa,Visa");
    EXPECT_EQ(cell->imageStackView()->arrangedSubviews().size(), 2u);

    veltroui::ListRowItem::Params titled;
    titled.title = "Cards we take";
    cell->configure(veltroui::ListRowItem::make(titled));
    // Run after configure and before the label is read, so that the spoken title is checked
    // against the new row.
    cell->setAccessibility();
    EXPECT_EQ(cell->contentView()->accessibilityLabel(), "Cards we take");
    // Default params carry no title, so "Cards we take" must give way to empty text.
    cell->configure(veltroui::ListRowItem::make({}));
    EXPECT_EQ(cell->acceptedBrandsTextLabel()->text(), "");
}

TEST(ListRowData01TableViewCell, ShowsTheItemsTitleAndPictureAndCodeFilledRowsCannotBeSelected) {
    auto cell = veltro::ListRowData01TableViewCell::make();
    veltroui::ListRowItem::Params params;
    params.imageName = "cards";
    cell->configure(veltroui::ListRowItem::make(params));
    EXPECT_EQ(cell->nameLabel()->text(), "");
    ASSERT_TRUE(cell->cardsImageView()->image());
    // Filling from an item leaves the row selectable; the two-string overload below turns
    // selection off on this same cell.
    EXPECT_FALSE(cell->isSelectionDisabled());
    cell->configure("We accept", "brands");
    EXPECT_EQ(cell->nameLabel()->text(), "We accept");
    EXPECT_TRUE(cell->isSelectionDisabled());
}

} // namespace accepted_brands_table_view_cell_tests
