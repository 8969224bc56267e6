/*
 * Stacks a title, a picture and a sub-title in a centred column and fills them from an item. What
 * the constructor sets stays for the cell's life, while configure and prepareForReuse set and undo
 * what belongs to one row.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/VrtLabelImageTableViewCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

VrtLabelImageTableViewCell::VrtLabelImageTableViewCell() {
    stack_->setSpacing(12);
    stack_->setAlignment(platform::StackView::Alignment::center);
    titleLabel_ = makeLabel(ornamentable::FontStyle::H3);
    titleLabel_->setTextAlignment(platform::TextAlignment::center);
    titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    cardsImageView_ = std::make_shared<platform::ImageView>();
    subTitleLabel_ = makeLabel(ornamentable::FontStyle::Body1);
    subTitleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(cardsImageView_);
    stack_->addArrangedSubview(subTitleLabel_);
}

void VrtLabelImageTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) {
        // Pushed past the cell's right edge, the separator is out of sight.
        setSeparatorInset({0, frame().width + 1000, 0, 0});
        titleLabel_->setText(item->title.value_or(""));
        if (item->imageName) {
            cardsImageView_->setImageNamed(*item->imageName);
        } else {
            cardsImageView_->setImage(std::nullopt);
        }
        subTitleLabel_->setText(item->subTitle.value_or(""));
        // Set at each filling, because prepareForReuse puts the sub-title back to natural
        // alignment; the title is centred once in the constructor and keeps it.
        subTitleLabel_->setTextAlignment(platform::TextAlignment::center);
    }
    // Runs before the selection check below, so that a selection style set by the base class
    // cannot replace the one chosen there.
    veltroui::ListRowTableViewCell::configure(item);
    // A picture alone that leads nowhere (a logo) is decoration, not a row to select.
    if (item && item->action == rizirara::Action::NONE && item->title.value_or("").empty() &&
        item->subTitle.value_or("").empty()) {
        // A missing text counts like an empty one: an item with an image, no title, a sub-title of
        // "" and the action NONE ends here, while one with the title "Cards" does not.
        setSelectionStyle(SelectionStyle::none);
    }
}

void VrtLabelImageTableViewCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    titleLabel_->setText("");
    cardsImageView_->setImage(std::nullopt);
    subTitleLabel_->setText("");
    subTitleLabel_->setTextAlignment(platform::TextAlignment::natural);
}

} // namespace veltro
