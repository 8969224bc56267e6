/*
 * Builds a table row in code that shows a title above a horizontal line of card icons, and keeps
 * one spoken name per icon beside them. setCards() replaces icons and names together, and
 * setAccessibility() then copies title and names onto the content view. That copy does not follow
 * later changes, so setAccessibility() has to run after them.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

AcceptedBrandsTableViewCell::AcceptedBrandsTableViewCell()
    : titleLabel_(makeLabel(ornamentable::FontStyle::Body1)), imageStack_(std::make_shared<platform::StackView>()) {
    imageStack_->setAxis(platform::StackView::Axis::horizontal);
    imageStack_->setSpacing(8);
    stack_->setLayoutMargins({12, 16, 12, 16});
    stack_->setSpacing(8);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(imageStack_);
}

std::shared_ptr<AcceptedBrandsTableViewCell> AcceptedBrandsTableViewCell::make() {
    auto cell = std::make_shared<AcceptedBrandsTableViewCell>();
    // Called by hand, since the cell is created in code and not loaded from a nib.
    cell->awakeFromNib();
    return cell;
}

void AcceptedBrandsTableViewCell::awakeFromNib() {
    // The row only informs: a tap on it neither highlights it nor does
    // anything. Set before the base keeps the look it restores on reuse.
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    setAccessibility();
}

void AcceptedBrandsTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) titleLabel_->setText(item->title.value_or(std::string()));
    veltroui::ListRowTableViewCell::configure(item);
}

void AcceptedBrandsTableViewCell::setCards(const std::vector<rizirara::CardType>& cards) {
    // A copy of the list, so that removing views does not disturb the loop. In UIKit, taking a
    // view out of a stack's arrangement leaves it in the view hierarchy, hence the second call.
    const auto shown = imageStack_->arrangedSubviews();
    for (const auto& view : shown) {
        imageStack_->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    accessibilityTexts_.clear();
    for (const auto& brand : CollectionHelpers::reordered(cards)) {
        auto icon = std::make_shared<platform::ImageView>();
        icon->setImageNamed(std::string(brand.iconImageName()));
        icon->setFixedWidth(kImageWidth);
        icon->setFixedHeight(kImageHeight);
        imageStack_->addArrangedSubview(icon);
        accessibilityTexts_.push_back(brand.stringRepresentation());
    }
    setAccessibility();
}

void AcceptedBrandsTableViewCell::setAccessibility() {
    std::string joined;
    for (const auto& text : accessibilityTexts_) {
        // The comma depends on what has been joined so far: A and B give "A,B", a single name gets
        // no comma, and no names give an empty value.
        if (!joined.empty()) joined += ",";
        joined += text;
    }
    contentView()->setIsAccessibilityElement(true);
    contentView()->setAccessibilityLabel(titleLabel_->text());
    contentView()->setAccessibilityValue(joined);
}

std::shared_ptr<AcceptedBrandsTableViewCell> AcceptedBrandsTableViewCell::addAcceptedBrandsView(
    platform::StackView& stack) {
    auto cell = make();
    cell->titleLabel_->setText(getLocalizedString("AcceptedBrands.Title"));
    // Repeated because make() already ran it while the title was still unset.
    cell->setAccessibility();
    // The stack receives only the content view, not the cell, so the caller needs the returned
    // cell to call setCards(); until then the row has no icons.
    stack.addArrangedSubview(cell->contentView());
    return cell;
}

} // namespace veltro
