/*
 * Shows a title column with an amount at the right. The amount starts hidden, is shown by
 * configure for an item that carries a right-hand text, and is hidden again by prepareForReuse, so
 * other kinds of item need no code for it.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSubTitleItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

ListRowTableViewCell02::ListRowTableViewCell02() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    auto texts = CellOutlets::titleColumn();
    titleLabel_ = texts.title;
    subTitleLabel_ = texts.subTitle;
    amountLabel_ = std::make_shared<platform::Label>();
    amountLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    amountLabel_->setTextAlignment(platform::TextAlignment::right);
    stack_->addArrangedSubview(texts.column);
    stack_->addArrangedSubview(amountLabel_);
}

void ListRowTableViewCell02::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    amountLabel_->setHidden(true);
}

void ListRowTableViewCell02::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // The cast gives null for a null item and for any other kind of item; the amount label then
    // stays as awakeFromNib or prepareForReuse left it, which is hidden.
    if (auto amount = std::dynamic_pointer_cast<ListRowSubTitleItem>(item)) {
        // A missing text and an empty one both hide the label: "" gives false, "$5" gives true and
        // is shown.
        const bool shows = amount->rightTitle && !amount->rightTitle->empty();
        amountLabel_->setHidden(!shows);
        if (shows) amountLabel_->setText(*amount->rightTitle);
    }
    if (item) {
        setLabelText(*titleLabel_, item->attributedTitle, item->title);
        setLabelText(*subTitleLabel_, item->attributedSubTitle, item->subTitle);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell02::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // Without a style the title keeps the colour it has; the sub-title and the amount are not
    // touched.
    if (item && item->style) titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
}

void ListRowTableViewCell02::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLabel_);
    amountLabel_->setText("");
    amountLabel_->setHidden(true);
}

} // namespace veltro
