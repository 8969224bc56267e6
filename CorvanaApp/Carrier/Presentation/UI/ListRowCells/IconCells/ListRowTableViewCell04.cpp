/*
 * Builds a row of icon, title column and arrow in the constructor, fills it from an item in
 * configure, colours it in decorateCell and empties it in prepareForReuse. The arrow has two
 * states: decorateCell hides it, while prepareForReuse shows it again for a user that fills the
 * cell by hand. setCustomAccessibility is called by none of the other methods here, so whoever
 * wants the single-button reading calls it.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell04.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ListRowCellImages.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

ListRowTableViewCell04::ListRowTableViewCell04() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    iconImage_ = std::make_shared<platform::ImageView>();
    iconImage_->setFixedWidth(32);
    iconImage_->setFixedHeight(32);
    auto texts = CellOutlets::titleColumn();
    titleLabel_ = texts.title;
    subTitleLabel_ = texts.subTitle;
    accessoryImage_ = std::make_shared<platform::ImageView>();
    accessoryImage_->setFixedWidth(16);
    accessoryImage_->setFixedHeight(16);
    stack_->addArrangedSubview(iconImage_);
    stack_->addArrangedSubview(texts.column);
    stack_->addArrangedSubview(accessoryImage_);
}

void ListRowTableViewCell04::awakeFromNib() {
    // Centred with no content mode to set: the toolkit's image views always
    // draw their picture centred in their frame.
    accessoryImage_->setImageNamed(kArrowImage);
    keepLookForReuse();
}

void ListRowTableViewCell04::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // A null item leaves the texts and the icon as they were, but the base class still gets the
    // call.
    if (item) {
        setLabelText(*titleLabel_, item->attributedTitle, item->title);
        setLabelText(*subTitleLabel_, item->attributedSubTitle, item->subTitle);
        ListRowCellImages::show(*iconImage_, item->imageName);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell04::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // Hidden before the early return, so a null item or one without a style loses the arrow too.
    accessoryImage_->setHidden(true);
    if (!item || !item->style) return;
    using S = veltroui::ListRowStyle;
    switch (*item->style) {
        // The cell's own indicator takes the place of the hidden arrow image, so the row never
        // shows both.
        case S::style3: setAccessoryType(AccessoryType::disclosureIndicator); break;
        case S::style5: veltroui::ListRowTableViewCell::decorateCell(item); break;
        case S::style0:
        case S::style1:
        case S::style2:
        case S::style4:
        case S::style6:
            titleLabel_->setTextColor(platform::Color::black());
            subTitleLabel_->setTextColor(platform::Color::black());
            break;
    }
}

void ListRowTableViewCell04::setCustomAccessibility() {
    auto content = contentView();
    content->setIsAccessibilityElement(true);
    // The label and the value are read from the labels at this moment, so call this after the
    // texts are set, and again when they change.
    content->setAccessibilityLabel(titleLabel_->text());
    content->setAccessibilityValue(subTitleLabel_->text());
    content->setAccessibilityTraits(platform::AccessibilityTraits::button);
}

void ListRowTableViewCell04::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLabel_);
    iconImage_->setImage(std::nullopt);
    accessoryImage_->setImageNamed(kArrowImage);
    accessoryImage_->setHidden(false);
    accessoryImage_->setTintColor(std::nullopt);
    // Undoes setCustomAccessibility whether or not it was called; otherwise a reused row could be
    // read out with the earlier row's words.
    auto content = contentView();
    content->setIsAccessibilityElement(false);
    content->setAccessibilityLabel("");
    content->setAccessibilityValue("");
    content->setAccessibilityTraits(platform::AccessibilityTraits::none);
}

} // namespace veltro
