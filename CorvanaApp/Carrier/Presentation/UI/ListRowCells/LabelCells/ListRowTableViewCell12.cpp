/*
 * Shows a title, a detail and an edit button, choosing their content by the kind of item.
 * configure() picks one of three sources for the texts and decides whether the button is visible;
 * decorateCell() recolours style 4 rows only. The button's action is wired once in awakeFromNib()
 * and goes through editBtnTapped() to the callback stored at that time.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell12.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ListRowTableViewCell12::ListRowTableViewCell12() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    auto texts = CellOutlets::titleColumn();
    titleLabel_ = texts.title;
    subTitleLabel_ = texts.subTitle;
    editButton_ = std::make_shared<platform::Button>();
    stack_->addArrangedSubview(texts.column);
    stack_->addArrangedSubview(editButton_);
}

void ListRowTableViewCell12::awakeFromNib() {
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    // Guards the one-time part: the button's title is set here and not touched again by
    // configure() or prepareForReuse(), and a second action would run the callback twice for each
    // tap.
    if (awake_) return;
    awake_ = true;
    editButton_->setTitle(getLocalizedString("AccountPreferences.EditButtonTitle"), platform::ControlState::normal);
    std::weak_ptr<ListRowTableViewCell12> weak = std::static_pointer_cast<ListRowTableViewCell12>(shared_from_this());
    editButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = weak.lock()) cell->editBtnTapped();
    });
}

void ListRowTableViewCell12::editBtnTapped() {
    // Calls a copy, so the callback stays alive while it runs even if it configures or reuses this
    // cell and thereby replaces the member.
    if (auto block = editBtnClickedEventBlock) block();
}

void ListRowTableViewCell12::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto address = std::dynamic_pointer_cast<ListRowBillingAddressItem>(item);
    // Empty both for an item of another kind and for an address that yields no block. Such an
    // address falls through to the last branch and shows its own title and subtitle with the
    // button hidden.
    auto block = address ? address->addressBlock() : std::nullopt;
    if (auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(item)) {
        titleLabel_->setText(button->title.value_or(""));
        subTitleLabel_->setText(button->subTitle.value_or(""));
        editBtnClickedEventBlock = button->buttonTapEventBlock;
        editButton_->setHidden(false);
    } else if (block) {
        titleLabel_->setText(address->title.value_or(""));
        subTitleLabel_->setText(*block);
        editBtnClickedEventBlock = address->editButtonClickedBlock;
        editButton_->setHidden(false);
    } else if (item) {
        titleLabel_->setText(item->title.value_or(""));
        subTitleLabel_->setText(item->subTitle.value_or(""));
        editButton_->setHidden(true);
    }
    // Zero means no line limit, so an address block of three lines is not cut to one.
    subTitleLabel_->setNumberOfLines(0);
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell12::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // A row without a style leaves here too, keeping the look it has.
    if (!item || item->style != veltroui::ListRowStyle::style4) return;
    for (const auto& label : {titleLabel_, subTitleLabel_}) {
        label->setStyle(ornamentable::FontStyle::CellTitle);
        label->setTextColor(veltroui::Colors::appRedColor());
    }
}

void ListRowTableViewCell12::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    editBtnClickedEventBlock = nullptr;
    // The red style may have given the detail the title's look.
    subTitleLabel_->setStyle(ornamentable::FontStyle::Body1);
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLabel_);
    // Shown again because configure() leaves the button's visibility alone when the item is null;
    // a row that hid it would otherwise pass that on.
    editButton_->setHidden(false);
}

} // namespace veltro
