#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

UpgradePaymentInformationCell::UpgradePaymentInformationCell()
    : titleLabel_(makeLabel(ornamentable::FontStyle::H3)), cardImage_(std::make_shared<platform::ImageView>()),
      cardLabel_(makeLabel(ornamentable::FontStyle::Body1)), dotImage_(std::make_shared<platform::ImageView>()),
      incompleteLabel_(makeLabel(ornamentable::FontStyle::Body1)),
      expiresLabel_(makeLabel(ornamentable::FontStyle::Body1)), expiresValue_(makeLabel(ornamentable::FontStyle::Body1)),
      cvvLabel_(makeLabel(ornamentable::FontStyle::Body1)), cvvValue_(std::make_shared<ValidatingField>()),
      address_(makeLabel(ornamentable::FontStyle::Body1)), chevronImage_(std::make_shared<platform::ImageView>()) {
    cardImage_->setFixedWidth(38);
    cardImage_->setFixedHeight(24);
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::horizontal);
    card->setAlignment(platform::StackView::Alignment::center);
    card->setSpacing(12);
    card->addArrangedSubview(dotImage_);
    card->addArrangedSubview(cardImage_);
    card->addArrangedSubview(cardLabel_);
    card->addArrangedSubview(chevronImage_);
    auto expiry = std::make_shared<platform::StackView>();
    expiry->setAxis(platform::StackView::Axis::horizontal);
    expiry->setSpacing(8);
    expiry->addArrangedSubview(expiresLabel_);
    expiry->addArrangedSubview(expiresValue_);
    auto securityCode = std::make_shared<platform::StackView>();
    securityCode->setAxis(platform::StackView::Axis::horizontal);
    securityCode->setSpacing(8);
    securityCode->addArrangedSubview(cvvLabel_);
    securityCode->addArrangedSubview(cvvValue_);
    stack_->setSpacing(8);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(card);
    stack_->addArrangedSubview(incompleteLabel_);
    stack_->addArrangedSubview(expiry);
    stack_->addArrangedSubview(securityCode);
    stack_->addArrangedSubview(address_);
}

std::shared_ptr<UpgradePaymentInformationCell> UpgradePaymentInformationCell::make() {
    auto cell = std::make_shared<UpgradePaymentInformationCell>();
    cell->awakeFromNib();
    return cell;
}

void UpgradePaymentInformationCell::applePayUI() {
    cardImage_->setHidden(false);
    cardLabel_->setHidden(false);
    for (const std::shared_ptr<platform::View>& part :
         std::initializer_list<std::shared_ptr<platform::View>>{dotImage_, incompleteLabel_, expiresLabel_, expiresValue_,
                                                                cvvLabel_, cvvValue_, address_, chevronImage_}) {
        part->setHidden(true);
    }
    incompleteLabelBottom_ = 0;
}

} // namespace veltro
