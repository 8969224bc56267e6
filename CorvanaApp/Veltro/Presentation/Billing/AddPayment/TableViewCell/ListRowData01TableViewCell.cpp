#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/ListRowData01TableViewCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

ListRowData01TableViewCell::ListRowData01TableViewCell()
    : nameLabel_(makeLabel(ornamentable::FontStyle::Body1)), cardsImageView_(std::make_shared<platform::ImageView>()) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(8);
    row->addArrangedSubview(nameLabel_);
    row->addArrangedSubview(cardsImageView_);
    stack_->setLayoutMargins({12, 16, 12, 16});
    stack_->addArrangedSubview(row);
}

std::shared_ptr<ListRowData01TableViewCell> ListRowData01TableViewCell::make() {
    auto cell = std::make_shared<ListRowData01TableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void ListRowData01TableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) {
        nameLabel_->setText(item->title.value_or(std::string()));
        // An item without an image name still shows its title: the picture is left empty
        // rather than the row failing, and a reused row shows no picture of its earlier item.
        if (item->imageName) {
            cardsImageView_->setImageNamed(*item->imageName);
        } else {
            cardsImageView_->setImage(std::nullopt);
        }
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowData01TableViewCell::configure(const std::string& title, const std::string& imageName) {
    nameLabel_->setText(title);
    cardsImageView_->setImageNamed(imageName);
    disableSelection();
}

} // namespace veltro
