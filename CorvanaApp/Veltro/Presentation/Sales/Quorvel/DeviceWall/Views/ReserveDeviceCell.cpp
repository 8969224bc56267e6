/*
 * Lays out and fills one device row of the wall. The constructor builds the fixed view tree once:
 * a margin stack holding a card, with the picture on the left and a column of name, price label
 * and price beside it. configure() then only changes texts and picture, and decorateCell() only
 * changes colours, corner and shadow, so a cell can be bound again without being laid out again.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;

// The picture's size is fixed, so the row's layout doesn't depend on the size of the downloaded
// image.
constexpr double kReservePictureWidth = 60.0;
constexpr double kReservePictureHeight = 100.0;
constexpr double kReserveCardCorner = 10.0;

} // namespace

ReserveDeviceCell::ReserveDeviceCell()
    : deviceImageView_(std::make_shared<platform::ImageView>()),
      deviceName_(CellOutlets::styledLabel(FontStyle::CellTitle)),
      devicePrice_(CellOutlets::styledLabel(FontStyle::H4)),
      deviceContentView_(std::make_shared<platform::StackView>()),
      priceHeaderLabel_(CellOutlets::styledLabel(FontStyle::Legal)) {
    using Axis = platform::StackView::Axis;
    stack_->setAxis(Axis::vertical);
    stack_->setLayoutMargins({8, 16, 8, 16});

    // The member is typed as a plain view but is made as a stack view in the initialiser list. The
    // unchecked cast holds only as long as that stays so.
    auto card = std::static_pointer_cast<platform::StackView>(deviceContentView_);
    card->setAxis(Axis::horizontal);
    card->setSpacing(16);
    card->setAlignment(platform::StackView::Alignment::center);
    card->setLayoutMargins({12, 16, 12, 16});
    deviceImageView_->setFixedWidth(kReservePictureWidth);
    deviceImageView_->setFixedHeight(kReservePictureHeight);
    card->addArrangedSubview(deviceImageView_);

    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(Axis::vertical);
    texts->setSpacing(4);
    texts->addArrangedSubview(deviceName_);
    // The order of these calls is the order on screen: the price label sits between the name and
    // the price.
    texts->addArrangedSubview(priceHeaderLabel_);
    texts->addArrangedSubview(devicePrice_);
    card->addArrangedSubview(texts);
    stack_->addArrangedSubview(deviceContentView_);
}

void ReserveDeviceCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto device = std::dynamic_pointer_cast<ReserveDeviceItem>(item)) {
        deviceName_->setText(device->deviceName);
        // The price may be empty, for a device without contract pricing. It is set all the same,
        // which clears the price of the row the cell showed before.
        devicePrice_->setText(device->price);
        ImageViewExtensions::downloadImage(*deviceImageView_, device->deviceImagePath, kPlaceholderImage);
        // The picture is read out by the device's name, since the image itself has no text.
        deviceImageView_->setAccessibilityLabel(device->deviceName);
        priceHeaderLabel_->setText(device->priceHeaderLabel);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ReserveDeviceCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>&) {
    contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    deviceContentView_->setBackgroundColor(platform::Color::white());
    deviceContentView_->setCornerRadius(kReserveCardCorner);
    // The card's shadow is the window's one drop shadow: the desktop's views
    // take no shadow colour, opacity, radius or offset of their own.
    deviceContentView_->setShadow(true);
}

} // namespace veltro
