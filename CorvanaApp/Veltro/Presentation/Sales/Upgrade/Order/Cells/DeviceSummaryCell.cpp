/*
 * Lays out a heading and three caption-and-amount lines, and copies a row item's texts into them.
 * The constructor fixes the arrangement once; configure only rewrites texts, so labels hidden by a
 * caller stay hidden when the cell is configured again. A cell can be made directly through make()
 * or by the factory given to registerNib, which uses make() too.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeviceSummaryCell.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/DeviceSummaryRowItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

namespace {
// A caption with its amount at the right edge.
std::shared_ptr<platform::StackView> dueLine(const std::shared_ptr<platform::Label>& caption,
                                             const std::shared_ptr<platform::Label>& amount) {
    // The stack itself is not kept in a member; callers reach a line only through its two labels,
    // so hiding a line means hiding both caption and amount.
    auto line = std::make_shared<platform::StackView>();
    line->setAxis(platform::StackView::Axis::horizontal);
    line->setSpacing(8);
    amount->setTextAlignment(platform::TextAlignment::right);
    line->addArrangedSubview(caption);
    line->addArrangedSubview(amount);
    return line;
}
} // namespace

// Captions and amounts are paired by number here, dueLabel1_ with dueValue1_ and so on; configure
// relies on the same pairing.
DeviceSummaryCell::DeviceSummaryCell()
    : titleLabel_(makeLabel(ornamentable::FontStyle::H3)), dueLabel1_(makeLabel(ornamentable::FontStyle::Body1)),
      dueLabel2_(makeLabel(ornamentable::FontStyle::Body1)), dueLabel3_(makeLabel(ornamentable::FontStyle::Body1)),
      dueValue1_(makeLabel(ornamentable::FontStyle::CellTitle)), dueValue2_(makeLabel(ornamentable::FontStyle::CellTitle)),
      dueValue3_(makeLabel(ornamentable::FontStyle::CellTitle)),
      accessoryImageIcon_(std::make_shared<platform::ImageView>()) {
    accessoryImageIcon_->setImageNamed("CTA-Arrow");
    auto heading = std::make_shared<platform::StackView>();
    heading->setAxis(platform::StackView::Axis::horizontal);
    heading->setAlignment(platform::StackView::Alignment::center);
    heading->addArrangedSubview(titleLabel_);
    heading->addArrangedSubview(accessoryImageIcon_);
    stack_->setLayoutMargins({12, 16, 12, 16});
    stack_->addArrangedSubview(heading);
    stack_->addArrangedSubview(dueLine(dueLabel1_, dueValue1_));
    stack_->addArrangedSubview(dueLine(dueLabel2_, dueValue2_));
    stack_->addArrangedSubview(dueLine(dueLabel3_, dueValue3_));
}

std::shared_ptr<DeviceSummaryCell> DeviceSummaryCell::make() {
    auto cell = std::make_shared<DeviceSummaryCell>();
    cell->awakeFromNib();
    return cell;
}

void DeviceSummaryCell::registerNib() {
    // The factory calls make(), so a cell from the nib has been through awakeFromNib just like one
    // made directly.
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void DeviceSummaryCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<DeviceSummaryRowItem>(item);
    // The cast gives null for a null item as well as for another kind of row, so neither gets past
    // this point.
    if (!row) return;
    // A missing title is written as empty text, so a reused cell does not keep the heading of its
    // former item.
    titleLabel_->setText(row->title.value_or(""));
    dueLabel1_->setText(row->dueLabel1Text);
    dueLabel2_->setText(row->dueLabel2Text);
    dueLabel3_->setText(row->dueLabel3Text);
    dueValue1_->setText(row->dueValue1Text);
    dueValue2_->setText(row->dueValue2Text);
    dueValue3_->setText(row->dueValue3Text);
    // `row` and `item` point to the same object, so the base configuration below sees this style.
    row->style = veltroui::ListRowStyle::style3;
    ListRowTableViewCell::configure(item);
}

} // namespace veltro
