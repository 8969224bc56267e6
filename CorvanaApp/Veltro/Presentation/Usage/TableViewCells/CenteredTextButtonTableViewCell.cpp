#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

CenteredTextButtonTableViewCell::CenteredTextButtonTableViewCell()
    : actionButton_(std::make_shared<platform::Button>()), accessoryImage_(std::make_shared<platform::ImageView>()) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setAlignment(platform::StackView::Alignment::center);
    row->setSpacing(8);
    row->addArrangedSubview(actionButton_);
    row->addArrangedSubview(accessoryImage_);
    stack_->setAlignment(platform::StackView::Alignment::center);
    stack_->addArrangedSubview(row);
}

std::shared_ptr<CenteredTextButtonTableViewCell> CenteredTextButtonTableViewCell::make() {
    auto cell = std::make_shared<CenteredTextButtonTableViewCell>();
    cell->awakeFromNib();
    return cell;
}

} // namespace veltro
