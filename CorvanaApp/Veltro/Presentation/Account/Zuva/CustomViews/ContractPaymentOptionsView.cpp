/*
 * Lays out one payment option as a row: title and subtitle above each other, then the amount, then
 * the check mark. The constructor fixes only the layout and look, while texts, amount and chosen
 * state are set from outside through the accessors.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CustomViews/ContractPaymentOptionsView.hpp"

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

ContractPaymentOptionsView::ContractPaymentOptionsView()
    : titleLabel_(ornamentable::StyledLabel::make()),
      subTitleLabel_(ornamentable::StyledLabel::make()),
      amountLabel_(std::make_shared<platform::Label>()),
      checkmark_(std::make_shared<platform::ImageView>()) {
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    setSpacing(12);
    setLayoutMargins({16, 16, 16, 16});
    setBackgroundColor(veltroui::Colors::appWhiteColor());
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(Axis::vertical);
    texts->setSpacing(4);
    // Zero means no limit on the number of lines, so a long title wraps instead of being cut.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    subTitleLabel_->setNumberOfLines(0);
    texts->addArrangedSubview(titleLabel_);
    texts->addArrangedSubview(subTitleLabel_);
    addArrangedSubview(texts);
    amountLabel_->setTextAlignment(platform::TextAlignment::right);
    amountLabel_->setHidden(true);
    // The order of these calls is the order in the row: the amount stands between the texts and
    // the check mark.
    addArrangedSubview(amountLabel_);
    checkmark_->setImage(platform::Image::named(kCheckmarkImage));
    checkmark_->setHidden(true);
    addArrangedSubview(checkmark_);
}

} // namespace veltro
