/*
 * Appends a button with the ic_info image to the inherited field row during construction. make()
 * then calls awakeFromNib() on the finished cell, once a shared pointer already owns it.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField02TableViewCell.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

ListRowTextField02TableViewCell::ListRowTextField02TableViewCell() : infoButton_(std::make_shared<platform::Button>()) {
    infoButton_->setImage(platform::Image::named("ic_info"));
    fieldRow()->addArrangedSubview(infoButton_);
}

std::shared_ptr<ListRowTextField02TableViewCell> ListRowTextField02TableViewCell::make() {
    auto cell = std::make_shared<ListRowTextField02TableViewCell>();
    cell->awakeFromNib();
    return cell;
}

} // namespace veltro
