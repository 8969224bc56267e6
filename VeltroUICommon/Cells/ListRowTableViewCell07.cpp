/*
 * Adds a subtitle and a third text under the title of ListRowTableViewCell01. Each override
 * handles the two extra labels itself and leaves the title to the parent's version.
 */
#include "VeltroUICommon/Cells/ListRowTableViewCell07.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltroui {

ListRowTableViewCell07::ListRowTableViewCell07() {
    subTitle_ = makeLabel(ornamentable::FontStyle::Body1);
    subText_ = makeLabel(ornamentable::FontStyle::Legal);
    stack_->addArrangedSubview(subTitle_);
    stack_->addArrangedSubview(subText_);
}

void ListRowTableViewCell07::configure(const std::shared_ptr<ListRowItem>& item) {
    // Null for an item of another type, which leaves the third line empty and hidden.
    auto three = std::dynamic_pointer_cast<ListRowThreeTextItem>(item);
    setLabelText(*subTitle_, item ? item->attributedSubTitle : std::nullopt, item ? item->subTitle : std::nullopt);
    subText_->setText(three && three->subText ? *three->subText : "");
    // A styled subtitle is checked on the item itself, so its label stays visible whatever text()
    // returns.
    subTitle_->setHidden(subTitle_->text().empty() && !(item && item->attributedSubTitle));
    subText_->setHidden(subText_->text().empty());
    ListRowTableViewCell01::configure(item);
}

void ListRowTableViewCell07::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    ListRowTableViewCell01::decorateCell(item);
    // These colours are fixed: under style4 only the title turns blue.
    subTitle_->setTextColor(Colors::appBlackColor());
    subText_->setTextColor(Colors::greyColor());
}

} // namespace veltroui
