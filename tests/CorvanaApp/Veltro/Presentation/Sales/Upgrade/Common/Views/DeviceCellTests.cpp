#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/support/KitFontsTest.hpp"
#include "tests/support/ShownScreen.hpp"

namespace device_cell_tests {

using ornamentable::FontStyle;
using platform::AttributedString;
using veltro::DeviceCell;
using veltro::DeviceCellItem;

std::shared_ptr<DeviceCell> loadedCell() {
    veltro::AppListRowCells::registerAll();
    return std::dynamic_pointer_cast<DeviceCell>(veltro::Utils::getViewFromNib(DeviceCell::kNibName));
}

struct Taps {
    int left = 0;
    int right = 0;
    int inlineAction = 0;
};

DeviceCellItem::Params row(Taps& taps) {
    return {.id = "PKG-1",
            .packageType = "Upgrade",
            .packageTypeIcon = "upgrade_icon",
            .deviceImagePath = "/images/tp13-mid.png",
            .cancelButtonTitle = "Remove",
            .rightButtonTitle = "Edit",
            .leftButtonClickedBlock = [&taps] { ++taps.left; },
            .rightButtonClickedBlock = [&taps] { ++taps.right; },
            .attributedTitle = AttributedString("Testphone 13"),
            .attributedSubTitle = AttributedString("Midnight, 256GB")};
}

DeviceCellItem::Params withInlineAction(Taps& taps) {
    auto params = row(taps);
    params.inlineButtonAction = [&taps] { ++taps.inlineAction; };
    params.inlineButtonText = "Details";
    return params;
}

class DeviceCellTest : public veltro::testing::KitFontsTest {
protected:
    const platform::Font body1Medium = veltroui::FontStyles::GetFont(FontStyle::Body1, true, platform::FontWeight::medium);
};

TEST_F(DeviceCellTest, TheItemNamesTheDeviceCellAndHoldsThePicturesFullAddress) {
    veltro::AppListRowCells::registerAll();
    Taps taps;
    auto item = DeviceCellItem::make(row(taps));
    EXPECT_EQ(item->cellTemplate(), veltroui::ListRowCellIdentifier::DEVICE_CELL.identifier);
    EXPECT_EQ(item->action, rizirara::Action::SELF);
    EXPECT_EQ(item->isCardView, std::optional<bool>(true));
    EXPECT_FALSE(item->title || item->subTitle || item->imageName);
    EXPECT_EQ(item->attributedTitle, AttributedString("Testphone 13"));
    EXPECT_EQ(item->deviceImagePath, veltro::AemEndPoint::image("/images/tp13-mid.png").endpointString());
    auto noPath = row(taps);
    noPath.deviceImagePath = "";
    EXPECT_EQ(DeviceCellItem::make(noPath)->deviceImagePath, veltro::AemEndPoint::image("").endpointString());
    // The table makes this cell for the item's template.
    auto factory = veltroui::ListRowCellRegistry::shared().factory(item->cellTemplate());
    ASSERT_TRUE(factory);
    EXPECT_TRUE(std::dynamic_pointer_cast<DeviceCell>(factory()));
}

TEST_F(DeviceCellTest, ALoadedCellHidesTheInlineButtonAndStylesItsButtonsAndDividers) {
    auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->inlineButton()->isHidden());
    EXPECT_EQ(cell->backgroundColor(), platform::Color::clear());
    EXPECT_EQ(cell->leftButton()->titleFont(), body1Medium);
    EXPECT_EQ(cell->rightButton()->titleFont(), body1Medium);
    EXPECT_EQ(cell->topDivider()->backgroundColor(), veltroui::Colors::dividerGray());
    EXPECT_EQ(cell->bottomDivider()->backgroundColor(), veltroui::Colors::dividerGray());
}

// Lines 3 and 4 show exactly when their texts are there, empty ones included.
TEST_F(DeviceCellTest, TheThirdAndFourthLinesShowByTheirTexts) {
    struct Case {
        const char* name;
        std::optional<AttributedString> third;
        std::optional<AttributedString> fourth;
    };
    const Case cases[] = {
        {"two lines", std::nullopt, std::nullopt},
        {"an empty third line", AttributedString(""), std::nullopt},
        {"four lines", AttributedString("Monthly payments"), AttributedString("(555) 555-0100")},
        {"a fourth line only", std::nullopt, AttributedString("(555) 555-0100")},
    };
    Taps taps;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
        auto params = row(taps);
        params.label3AttributedText = c.third;
        params.label4AttributedText = c.fourth;
        cell->configure(DeviceCellItem::make(params));
        EXPECT_FALSE(cell->label1()->isHidden());
        EXPECT_EQ(cell->label1()->text(), "Testphone 13");
        EXPECT_EQ(cell->label2()->text(), "Midnight, 256GB");
        EXPECT_EQ(cell->label3()->isHidden(), !c.third);
        EXPECT_EQ(cell->label3()->attributedText(), c.third);
        EXPECT_EQ(cell->label4()->isHidden(), !c.fourth);
        EXPECT_EQ(cell->label4()->attributedText(), c.fourth);
        EXPECT_EQ(cell->packageTypeLabel()->text(), "Upgrade");
        EXPECT_EQ(cell->packageTypeImage()->image(), platform::Image::named("upgrade_icon"));
        EXPECT_EQ(cell->deviceImageView()->remoteURL(), DeviceCellItem::make(params)->deviceImagePath);
    }
}

TEST_F(DeviceCellTest, EachButtonRunsItsOwnActionOnce) {
    Taps taps;
    auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
    cell->configure(DeviceCellItem::make(withInlineAction(taps)));
    EXPECT_FALSE(cell->inlineButton()->isHidden());
    EXPECT_EQ(cell->inlineButton()->title(platform::ControlState::normal), "Details");
    EXPECT_EQ(cell->leftButton()->title(platform::ControlState::normal), "Remove");
    EXPECT_EQ(cell->rightButton()->title(platform::ControlState::normal), "Edit");
    EXPECT_EQ(cell->rightButton()->attributedTitle(platform::ControlState::normal),
              veltro::StyledText::getAttributedText("Edit", FontStyle::CellTitle, std::nullopt,
                                                    platform::FontWeight::semibold));
    ASSERT_TRUE(platform::UIDriver::tap(cell->leftButton()));
    EXPECT_EQ(taps.left, 1);
    ASSERT_TRUE(platform::UIDriver::tap(cell->rightButton()));
    EXPECT_EQ(taps.right, 1);
    ASSERT_TRUE(platform::UIDriver::tap(cell->inlineButton()));
    EXPECT_EQ(taps.inlineAction, 1);
    EXPECT_EQ(taps.left + taps.right, 2) << "one tap, one action";
}

// A plain-view row whose owner set no actions: its buttons do nothing.
TEST_F(DeviceCellTest, ButtonsWithoutActionsDoNothing) {
    auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
    cell->label1()->setText("Testphone 13");
    cell->leftButton()->setTitle("Remove");
    cell->rightButton()->setTitle("Edit");
    EXPECT_TRUE(platform::UIDriver::tap(cell->leftButton()));
    EXPECT_TRUE(platform::UIDriver::tap(cell->rightButton()));
    EXPECT_EQ(cell->label1()->text(), "Testphone 13");
}

TEST_F(DeviceCellTest, ARowWithoutAnInlineActionShowsNoneOfAnEarlierRowsInlineButton) {
    Taps first;
    Taps second;
    auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
    cell->configure(DeviceCellItem::make(withInlineAction(first)));
    cell->prepareForReuse();
    auto plain = row(second);
    plain.id = "PKG-2";
    cell->configure(DeviceCellItem::make(plain));
    EXPECT_TRUE(cell->inlineButton()->isHidden());
    EXPECT_FALSE(cell->inlineButtonAction) << "the earlier row's action is dropped";
    EXPECT_FALSE(cell->rightButton()->attributedTitle(platform::ControlState::normal));
    EXPECT_EQ(cell->rightButton()->currentTitle(), "Edit");
    EXPECT_EQ(cell->rightButton()->titleFont(), body1Medium);
    cell->inlineButtonTapped();
    EXPECT_EQ(first.inlineAction, 0);
    ASSERT_TRUE(platform::UIDriver::tap(cell->rightButton()));
    EXPECT_EQ(second.right, 1);
    EXPECT_EQ(first.right, 0);
}

TEST_F(DeviceCellTest, ARowOfAnotherKindChangesNoneOfTheOutletsOrActions) {
    Taps taps;
    auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
    cell->configure(DeviceCellItem::make(withInlineAction(taps)));
    auto other = veltroui::ListRowItem::make({.id = "X", .title = "Another row"});
    cell->configure(other);
    EXPECT_EQ(cell->item(), other);
    EXPECT_EQ(cell->label1()->text(), "Testphone 13");
    EXPECT_FALSE(cell->inlineButton()->isHidden());
    ASSERT_TRUE(platform::UIDriver::tap(cell->inlineButton()));
    ASSERT_TRUE(platform::UIDriver::tap(cell->leftButton()));
    EXPECT_EQ(taps.inlineAction, 1);
    EXPECT_EQ(taps.left, 1);
}

// The package of the Sandbox cart of the default line's upgrade, with the
// catalogue content the cart details load for its device.
class DeviceCellSandboxTest : public veltro::testing::SandboxScreenTest {};

TEST_F(DeviceCellSandboxTest, OneCellShowsTheCartsDeviceWithAndWithoutItsInlineAction) {
    auto details = veltro::testing::upgradeInSandboxCart(*this, "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN24");
    ASSERT_TRUE(details);
    ASSERT_EQ(details->packages.size(), 1u);
    const auto& package = details->packages.front();
    Taps taps;
    const auto make = [&](bool withInline) {
        return veltro::testing::sandboxDeviceRow(
            package, {.left = [&taps] { ++taps.left; },
                      .right = [&taps] { ++taps.right; },
                      .inlineAction = withInline ? std::function<void()>([&taps] { ++taps.inlineAction; }) : nullptr});
    };
    ASSERT_TRUE(make(true)) << "the catalogue content holds the cart's device";
    const auto picture = *rizirara::ShoppingCartEntity::shared()->deviceDetailsContent->getItem(
        package.subpackage.device.itemID)->skuImagePath;
    auto cell = loadedCell();
    testsupport::ShownScreen shown{cell};
    ASSERT_TRUE(cell);
    for (bool withInline : {true, false, true}) {
        SCOPED_TRACE(withInline ? "with the inline action" : "without it");
        cell->prepareForReuse();
        cell->configure(make(withInline));
        EXPECT_EQ(cell->label1()->text(), "Testphone 13 256 GB Midnight");
        EXPECT_EQ(cell->label2()->text(), "Midnight, 256GB");
        EXPECT_TRUE(cell->label3()->isHidden());
        EXPECT_EQ(cell->label4()->text(), "5555550100");
        const auto& address = cell->deviceImageView()->remoteURL();
        EXPECT_EQ(address.rfind(kSandboxOrigin, 0), 0u) << address;
        EXPECT_NE(address.find(picture), std::string::npos) << address;
        EXPECT_EQ(cell->inlineButton()->isHidden(), !withInline);
        const int before = taps.inlineAction;
        platform::UIDriver::tap(cell->inlineButton());
        EXPECT_EQ(taps.inlineAction, before + (withInline ? 1 : 0));
    }
    ASSERT_TRUE(platform::UIDriver::tap(cell->leftButton()));
    EXPECT_EQ(taps.left, 1);
}

} // namespace device_cell_tests
