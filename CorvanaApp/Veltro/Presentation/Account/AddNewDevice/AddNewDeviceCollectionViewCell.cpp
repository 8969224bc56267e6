/*
 * Builds a tile as a vertical column, a 56 by 56 icon with its centred title 6 below, and leaves
 * both views empty for the code that fills the tile. The spoken label is copied from the title, so
 * setCustomAccessibility() has to run after the title is set, and again whenever it changes.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

AddNewDeviceCollectionViewCell::AddNewDeviceCollectionViewCell()
    : platform::CollectionViewCell(kNibName),
      deviceImageView_(std::make_shared<platform::ImageView>()),
      deviceImageTitle_(CellOutlets::styledLabel(ornamentable::FontStyle::SectionTitle)) {
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setAlignment(platform::StackView::Alignment::center);
    column->setSpacing(6);
    deviceImageView_->setFixedWidth(56);
    deviceImageView_->setFixedHeight(56);
    deviceImageTitle_->setTextAlignment(platform::TextAlignment::center);
    column->addArrangedSubview(deviceImageView_);
    column->addArrangedSubview(deviceImageTitle_);
    contentView()->addSubview(column);
    setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
}

void AddNewDeviceCollectionViewCell::setCustomAccessibility() {
    setIsAccessibilityElement(true);
    // Styled text wins when the title has any; the plain text is read only when there is none.
    const auto& styled = deviceImageTitle_->attributedText();
    setAccessibilityLabel(styled ? styled->string() : deviceImageTitle_->text());
}

} // namespace veltro
