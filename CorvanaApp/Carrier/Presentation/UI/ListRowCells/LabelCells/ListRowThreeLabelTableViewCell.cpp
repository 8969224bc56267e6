#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ListRowThreeLabelTableViewCell::ListRowThreeLabelTableViewCell() {
    label1_ = makeLabel(ornamentable::FontStyle::CellTitle);
    label2_ = makeLabel(ornamentable::FontStyle::Body1);
    label3_ = makeLabel(ornamentable::FontStyle::Legal);
    label1_->setTextColor(veltroui::Colors::appBlackColor());
    label2_->setTextColor(veltroui::Colors::appBlackColor());
    label3_->setTextColor(veltroui::Colors::greyColor());
    stack_->addArrangedSubview(label1_);
    stack_->addArrangedSubview(label2_);
    stack_->addArrangedSubview(label3_);
}

void ListRowThreeLabelTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto three = std::dynamic_pointer_cast<veltroui::ListRowThreeTextItem>(item);
    if (!three) return;
    label1_->setText(three->title.value_or(""));
    if (three->subTitle) {
        label2_->setText(*three->subTitle);
    } else {
        label2_->setHidden(true);
    }
    if (three->subText) {
        label3_->setText(*three->subText);
    } else {
        label3_->setHidden(true);
    }
}

void ListRowThreeLabelTableViewCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    for (const auto& label : {label1_, label2_, label3_}) {
        label->setText("");
        label->setHidden(false);
    }
}

} // namespace veltro
