#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

ListRowTableViewCell13::ListRowTableViewCell13() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    auto texts = CellOutlets::titleColumn();
    titleLabel_ = texts.title;
    subTitleLabel_ = texts.subTitle;
    accessoryImage_ = std::make_shared<platform::ImageView>();
    accessoryImage_->setFixedWidth(20);
    accessoryImage_->setFixedHeight(20);
    stack_->addArrangedSubview(texts.column);
    stack_->addArrangedSubview(accessoryImage_);
}

void ListRowTableViewCell13::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    accessoryImage_->setHidden(true);
}

// The check shows the chosen row; the row says so to a screen reader too.
void ListRowTableViewCell13::accessoryStyle(Style style) {
    auto row = contentView();
    const auto traits = (row->accessibilityTraits() & ~platform::AccessibilityTraits::selected) | platform::AccessibilityTraits::choice;
    row->setAccessibilityTraits(style == Style::style4 ? traits | platform::AccessibilityTraits::selected : traits);
    if (style == Style::style4) {
        accessoryImage_->setImageNamed(kCheckImage);
        accessoryImage_->setHidden(false);
    } else {
        accessoryImage_->setHidden(true);
        accessoryImage_->setImage(std::nullopt);
    }
}

void ListRowTableViewCell13::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) {
        setLabelText(*titleLabel_, item->attributedTitle, item->title);
        setLabelText(*subTitleLabel_, item->attributedSubTitle, item->subTitle);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell13::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item && item->style) titleLabel_->setTextColor(platform::Color::black());
}

void ListRowTableViewCell13::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLabel_);
    // A reused row drops its check mark: the mark is set only by accessoryStyle,
    // so a row kept with it would show an option as chosen that the person did
    // not choose, and a screen reader would read it as selected.
    contentView()->setAccessibilityTraits(contentView()->accessibilityTraits() &
                                          ~(platform::AccessibilityTraits::selected | platform::AccessibilityTraits::choice));
    accessoryImage_->setHidden(true);
    accessoryImage_->setImage(std::nullopt);
}

} // namespace veltro
