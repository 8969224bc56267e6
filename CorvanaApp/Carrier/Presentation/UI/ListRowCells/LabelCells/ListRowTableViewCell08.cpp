/*
 * Shows a title, a sub-title or an incomplete marker in its place, and an edit button. configure
 * picks a branch by the item's type, fills the texts and stores the block to run on a tap; the
 * button's action, added once in awakeFromNib, calls whatever block is stored then. The button is
 * offered only where something would run, which resetSelection decides by the block and by actions
 * added from outside. prepareForReuse drops the block and returns to the complete look.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ListRowTableViewCell08::ListRowTableViewCell08()
    : defaultBtntitle_(getLocalizedString("AccountPreferences.EditButtonTitle")) {
    auto block = CellOutlets::addDetailBlock(*stack_);
    titleLabel_ = block.texts.title;
    subTitleLabel_ = block.texts.subTitle;
    incompleteImage_ = block.incompleteImage;
    incompleteLabel_ = block.incompleteLabel;
    editButton_ = block.editButton;
    // The class's own spacing is the starting value that reset and prepareForReuse come back to.
    setBottom(kBottomSpacing);
}

double ListRowTableViewCell08::bottom() const { return stack_->layoutHints().margins.bottom; }

void ListRowTableViewCell08::setBottom(double constant) {
    auto margins = stack_->layoutHints().margins;
    margins.bottom = constant;
    stack_->setLayoutMargins(margins);
}

void ListRowTableViewCell08::awakeFromNib() {
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    editButton_->setTitle(defaultBtntitle_, platform::ControlState::normal);
    // Done here and not in the constructor, where no shared pointer owns the cell yet and the weak
    // pointer would be empty. A strong one would make a cycle, cell to button to action to cell,
    // and the cell would never be freed.
    std::weak_ptr<platform::View> weak = weak_from_this();
    editButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<ListRowTableViewCell08>(weak.lock())) cell->editBtnTapped();
    });
    // Counted after the cell's own action is added, so that a later, higher count means that
    // someone else added one.
    ownEditActions_ = editButton_->actionCount(platform::ControlEvent::touchUpInside);
    incompleteImage_->setCornerRadius(5);
    incompleteImage_->setHidden(true);
    incompleteLabel_->setHidden(true);
}

void ListRowTableViewCell08::placeButtonUnderTexts() {
    stack_->setAxis(platform::StackView::Axis::vertical);
    stack_->setAlignment(platform::StackView::Alignment::leading);
}

void ListRowTableViewCell08::complete() {
    subTitleLabel_->setHidden(false);
    incompleteLabel_->setHidden(true);
    incompleteImage_->setHidden(true);
}

void ListRowTableViewCell08::incompleteUpdate(const std::string& incompleteText) {
    // The sub-title and the marker share one place: this method and complete() must switch all
    // three views together, or both texts would show.
    subTitleLabel_->setHidden(true);
    incompleteLabel_->setHidden(false);
    incompleteLabel_->setText(incompleteText);
    incompleteImage_->setHidden(false);
}

void ListRowTableViewCell08::reset() {
    complete();
    setBottom(kBottomSpacing);
}

void ListRowTableViewCell08::incomplete(const ListRowBillingAddressItem& item) {
    incompleteUpdate(item.incompleteText.value_or(""));
    // No space below the marker; reset and prepareForReuse bring the spacing back.
    setBottom(0);
}

void ListRowTableViewCell08::editBtnTapped() {
    // Runs a local copy, so a block that refills the cell, and so replaces the stored one, does
    // not destroy itself while running.
    if (auto block = editBtnClickedEventBlock) block();
}

bool ListRowTableViewCell08::editButtonDoesSomething() const {
    // With the cell's own action alone and a stored count of 1, the test is 1 > 1 and the button
    // does nothing; one action from outside makes it 2 > 1.
    return editBtnClickedEventBlock ||
           editButton_->actionCount(platform::ControlEvent::touchUpInside) > ownEditActions_;
}

void ListRowTableViewCell08::resetSelection() {
    titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    subTitleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    // A button with nothing to run is not offered: shown as the row's style
    // asks, an Edit that a person taps and that opens nothing reads as broken.
    editButton_->setHidden(!editButtonDoesSomething());
}

void ListRowTableViewCell08::disableSelection() {
    veltroui::ListRowTableViewCell::disableSelection();
    setUserInteractionEnabled(false);
    titleLabel_->setTextColor(veltroui::Colors::disableGray());
    subTitleLabel_->setTextColor(veltroui::Colors::disableGray());
    editButton_->setHidden(true);
}

void ListRowTableViewCell08::showAddress(const ListRowBillingAddressItem& item) {
    // Without an address block the label keeps its present text.
    if (auto block = item.addressBlock()) subTitleLabel_->setText(*block);
}

void ListRowTableViewCell08::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // Every configuration starts from the complete look. A complete address
    // that lacks one of its parts keeps the text shown before, but never the
    // incomplete marker of the row the cell showed before: that marker would
    // tell the person the card they look at is incomplete when it is not.
    complete();
    if (auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(item)) {
        editButton_->setTitle(button->buttonTitle.value_or(defaultBtntitle_), platform::ControlState::normal);
        titleLabel_->setText(button->title.value_or(""));
        subTitleLabel_->setText(button->subTitle.value_or(""));
        // The button's visibility is not set in this branch; resetSelection settles it, and it
        // needs the block stored first.
        editBtnClickedEventBlock = button->buttonTapEventBlock;
    } else if (auto address = std::dynamic_pointer_cast<ListRowBillingAddressItem>(item)) {
        editButton_->setTitle(address->buttonTitle.value_or(defaultBtntitle_), platform::ControlState::normal);
        if (address->isComplete) {
            showAddress(*address);
        } else {
            incomplete(*address);
        }
        titleLabel_->setText(address->title.value_or(""));
        editBtnClickedEventBlock = address->editButtonClickedBlock;
        // An address without a block has nothing to edit, so its button is hidden, whatever title
        // it was given.
        editButton_->setHidden(!address->editButtonClickedBlock);
    } else if (item) {
        titleLabel_->setText(item->title.value_or(""));
        subTitleLabel_->setText(item->subTitle.value_or(""));
        editButton_->setHidden(true);
    }
    subTitleLabel_->setNumberOfLines(0);
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell08::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    // Other styles leave the colours and the button as they are.
    if (!item->style || item->style == veltroui::ListRowStyle::style6) resetSelection();
}

void ListRowTableViewCell08::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    // Dropped so that a tap on the reused row cannot run the earlier row's block.
    editBtnClickedEventBlock = nullptr;
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLabel_);
    CellOutlets::clear(*incompleteLabel_);
    incompleteLabel_->setHidden(true);
    incompleteImage_->setHidden(true);
    editButton_->setTitle(defaultBtntitle_, platform::ControlState::normal);
    // Shown again because the address and plain branches of configure, or disableSelection, may
    // have hidden it.
    editButton_->setHidden(false);
    setBottom(kBottomSpacing);
}

} // namespace veltro
