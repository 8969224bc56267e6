/*
 * Checks the device cell of the upgrade pages at two levels: the item made from plain parameters,
 * and the view loaded from its nib and filled with such an item. Two helpers give the tests a
 * fresh cell and a basic row, to which a test adds price, picture link or banner before it calls
 * configure. The assertions read the cell's outlets back, mainly hidden flags, texts and the image
 * view's remote state. Later tests configure one cell twice, to tell what a second item replaces
 * from what it leaves alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace current_device_view_tests {

using veltro::CurrentDeviceItem;
using veltro::CurrentDeviceView;

// Registers the row cells before loading the nib, and does so on every call, so registration has
// to stand being repeated within one process. The result is null when the nib's first view is of
// another class.
std::shared_ptr<CurrentDeviceView> loadedCell() {
    veltro::AppListRowCells::registerAll();
    return std::dynamic_pointer_cast<CurrentDeviceView>(platform::Nib::firstView(CurrentDeviceView::kNibName));
}

// The smallest row: no price, no banner and an empty picture link, with style and isCardView left
// to their defaults. Tests copy it and set just the fields they are about, so a new value here
// reaches all of them.
CurrentDeviceItem::Params line() {
    return {.id = "SUB-1",
            .deviceName = "Alex's phone",
            .deviceContractType = "Testphone 12",
            .devicePhoneNumber = "555-555-0100",
            .deviceImageUrl = "",
            .placeholderImage = "ic_phone_placeholder"};
}

TEST(CurrentDeviceItemTest, NamesTheDeviceCellAndKeepsTheBaseDefaultsOfWhatItDoesNotSet) {
    auto item = CurrentDeviceItem::make(line());
    EXPECT_EQ(item->cellTemplate(), veltroui::ListRowCellIdentifier::CURRENT_DEVICE.identifier);
    EXPECT_EQ(item->id, "SUB-1");
    EXPECT_EQ(item->style, veltroui::ListRowStyle::style1);
    EXPECT_EQ(item->action, rizirara::Action::NONE);
    EXPECT_EQ(item->isCardView, std::optional<bool>(false));
    EXPECT_FALSE(item->title || item->attributedTitle || item->imageName);
    EXPECT_EQ(item->type, veltro::SecurityType::no_login);
    auto given = line();
    // An explicit nullopt has to survive make: the item ends up without a style and does not fall
    // back to the style1 seen above.
    given.style = std::nullopt;
    given.isCardView = true;
    auto card = CurrentDeviceItem::make(given);
    EXPECT_FALSE(card->style);
    EXPECT_EQ(card->isCardView, std::optional<bool>(true));
}

// Loaded and never configured (screens that set the outlets themselves rely on it).
TEST(CurrentDeviceViewTest, ALoadedCellShowsNoPriceAndNoBanner) {
    auto loop = platform::TestRunLoop::install();
    auto cell = loadedCell();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->priceLabel()->isHidden());
    EXPECT_TRUE(cell->bannerStackView()->isHidden());
    EXPECT_FALSE(cell->isBannerStackBottomConstraintActive());
    // The table makes the same cell for the device rows.
    auto factory =
        veltroui::ListRowCellRegistry::shared().factory(veltroui::ListRowCellIdentifier::CURRENT_DEVICE.identifier);
    // Stops the test here when no factory is registered, before the next line would call it.
    ASSERT_TRUE(factory);
    EXPECT_TRUE(std::dynamic_pointer_cast<CurrentDeviceView>(factory()));
}

// Price, picture, banner icon and banner text are decided each on its own.
TEST(CurrentDeviceViewTest, EachDisplayDecisionFollowsItsOwnValue) {
    struct Case {
        const char* name;
        std::optional<std::string> price;
        std::string imageUrl;
        std::optional<std::string> bannerIcon;
        std::optional<platform::AttributedString> bannerText;
        bool priceShown;
        bool downloads;
        bool iconShown;
        bool bannerShown;
    };
    // Presence and emptiness count differently by field. A price or banner text that is set but
    // empty still shows its view, while an empty icon name or picture link counts as none. So
    // std::string() as price gives priceShown true, but as bannerIcon gives iconShown false.
    const Case cases[] = {
        {"nothing optional", std::nullopt, "", std::nullopt, std::nullopt, false, false, false, false},
        {"empty price still shows", std::string(), "", std::nullopt, std::nullopt, true, false, false, false},
        {"price and picture link", "Upgrade date: 1/15/26", "https://content.test/p.png", std::nullopt, std::nullopt,
         true, true, false, false},
        {"banner text without icon", std::nullopt, "", std::nullopt, platform::AttributedString("Reserved"), false,
         false, false, true},
        {"empty icon name is no icon", std::nullopt, "", std::string(), platform::AttributedString("Reserved"), false,
         false, false, true},
        {"icon without banner text", std::nullopt, "", "reservation_info", std::nullopt, false, false, true, false},
        {"empty banner text still shows", std::nullopt, "", "reservation_info", platform::AttributedString(""), false,
         false, true, true},
    };
    auto loop = platform::TestRunLoop::install();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cell for each case, so a view left visible by the case before cannot make this one
        // pass.
        auto cell = loadedCell();
        auto params = line();
        params.devicePriceString = c.price;
        params.deviceImageUrl = c.imageUrl;
        params.bannerIcon = c.bannerIcon;
        params.bannerLabel = c.bannerText;
        cell->configure(CurrentDeviceItem::make(params));
        EXPECT_EQ(!cell->priceLabel()->isHidden(), c.priceShown);
        if (c.price) {
            EXPECT_EQ(cell->priceLabel()->text(), *c.price);
        }
        // With a link the remote state must have left none, and the URL must be the one given;
        // without a link the state stays none and the URL is empty.
        EXPECT_EQ(cell->deviceImageView()->remoteState() != platform::ImageView::RemoteState::none, c.downloads);
        EXPECT_EQ(cell->deviceImageView()->remoteURL(), c.downloads ? c.imageUrl : "");
        // Expected in the case with a link too: the placeholder stands in until a picture arrives,
        // and this test delivers none.
        EXPECT_EQ(cell->deviceImageView()->image(), platform::Image::named("ic_phone_placeholder"));
        // Reads the icon's own flag, apart from the stack's. For an icon without banner text the
        // icon is not hidden, yet the banner stack is.
        EXPECT_EQ(!cell->bannerIcon()->isHidden(), c.iconShown);
        if (c.iconShown) {
            EXPECT_EQ(cell->bannerIcon()->image(), platform::Image::named("reservation_info"));
        }
        EXPECT_EQ(!cell->bannerStackView()->isHidden(), c.bannerShown);
        // The bottom constraint has to switch together with the stack's visibility, and both
        // depend on the banner text alone.
        EXPECT_EQ(cell->isBannerStackBottomConstraintActive(), c.bannerShown);
        if (c.bannerText) {
            EXPECT_EQ(cell->bannerLabel()->text(), c.bannerText->string());
        }
        EXPECT_EQ(cell->deviceNameLabel()->text(), "Alex's phone");
        EXPECT_EQ(cell->deviceContractTypeLabel()->text(), "Testphone 12");
        EXPECT_EQ(cell->phoneNumberLabel()->text(), "555-555-0100");
    }
}

// Fills every optional part first, then reuses the cell for a row that has none of them. The
// checks come after both prepareForReuse and the second configure, so they hold the pair to the
// result and not either step by itself.
TEST(CurrentDeviceViewTest, AReusedCellKeepsNothingOfItsEarlierRow) {
    auto loop = platform::TestRunLoop::install();
    auto cell = loadedCell();
    auto full = line();
    full.devicePriceString = "Upgrade date: 1/15/26";
    full.deviceImageUrl = "https://content.test/p.png";
    full.bannerIcon = "reservation_info";
    full.bannerLabel = platform::AttributedString("Reserved");
    cell->configure(CurrentDeviceItem::make(full));
    cell->prepareForReuse();
    auto bare = line();
    bare.id = "SUB-2";
    bare.deviceName = "Old phone";
    cell->configure(CurrentDeviceItem::make(bare));
    EXPECT_TRUE(cell->priceLabel()->isHidden());
    EXPECT_TRUE(cell->bannerIcon()->isHidden());
    EXPECT_TRUE(cell->bannerStackView()->isHidden());
    EXPECT_FALSE(cell->isBannerStackBottomConstraintActive());
    // The first row had started a download; its state must be gone, or a late picture could land
    // in the second row.
    EXPECT_EQ(cell->deviceImageView()->remoteState(), platform::ImageView::RemoteState::none);
    EXPECT_EQ(cell->deviceNameLabel()->text(), "Old phone");
}

// A plain list row item lacks the device fields. The cell still has to take it as its current
// item, but price, banner and name keep the values of the device row configured before.
TEST(CurrentDeviceViewTest, AnItemOfAnotherKindChangesNoneOfTheRowsOutlets) {
    auto loop = platform::TestRunLoop::install();
    auto cell = loadedCell();
    auto shown = line();
    shown.devicePriceString = "Upgrade date: 1/15/26";
    shown.bannerLabel = platform::AttributedString("Reserved");
    cell->configure(CurrentDeviceItem::make(shown));
    auto other = veltroui::ListRowItem::make({.id = "X", .title = "Another row"});
    cell->configure(other);
    EXPECT_EQ(cell->item(), other);
    EXPECT_FALSE(cell->priceLabel()->isHidden());
    EXPECT_EQ(cell->priceLabel()->text(), "Upgrade date: 1/15/26");
    EXPECT_FALSE(cell->bannerStackView()->isHidden());
    EXPECT_TRUE(cell->isBannerStackBottomConstraintActive());
    EXPECT_EQ(cell->deviceNameLabel()->text(), "Alex's phone");
}

} // namespace current_device_view_tests
