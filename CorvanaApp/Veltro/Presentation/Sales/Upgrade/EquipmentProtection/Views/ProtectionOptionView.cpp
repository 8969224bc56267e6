#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltro {

ProtectionOptionView::ProtectionOptionView()
    : protectionOptionView_(std::make_shared<platform::StackView>()),
      headerTitleImage_(std::make_shared<platform::ImageView>()),
      headerTitleLbl_(std::make_shared<platform::Label>()),
      headerPriceTitle_(std::make_shared<platform::Label>()),
      footerLbl_(std::make_shared<platform::Label>()),
      checkSelectedBtn_(std::make_shared<veltroui::RoundedCheckbox>()),
      addendumLbl_(std::make_shared<platform::Label>()) {
    setAxis(Axis::vertical);
    headerTitleImage_->setFixedWidth(40);
    headerTitleImage_->setFixedHeight(40);
    headerTitleLbl_->setNumberOfLines(0);
    headerPriceTitle_->setNumberOfLines(0);
    footerLbl_->setNumberOfLines(0);
    addendumLbl_->setNumberOfLines(0);
    addendumLbl_->setHidden(true);
    checkSelectedBtn_->setUserInteractionEnabled(false);
    auto header = std::make_shared<platform::StackView>();
    header->setAxis(Axis::horizontal);
    header->setAlignment(Alignment::center);
    header->setSpacing(10);
    header->addArrangedSubview(headerTitleImage_);
    header->addArrangedSubview(headerTitleLbl_);
    header->addArrangedSubview(checkSelectedBtn_);
    protectionOptionView_->setAxis(Axis::vertical);
    protectionOptionView_->setSpacing(8);
    protectionOptionView_->setLayoutMargins({12, 12, 12, 12});
    protectionOptionView_->addArrangedSubview(header);
    protectionOptionView_->addArrangedSubview(headerPriceTitle_);
    protectionOptionView_->addArrangedSubview(addendumLbl_);
    protectionOptionView_->addArrangedSubview(footerLbl_);
    addArrangedSubview(protectionOptionView_);
}

void ProtectionOptionView::registerNib() {
    platform::Nib::registerNib(
        kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ProtectionOptionView>()}; });
}

void ProtectionOptionView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    decorateView();
}

void ProtectionOptionView::decorateView() {
    setBackgroundColor(veltroui::Colors::appBackgroundColor());
    footerLbl_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal));
    protectionOptionView_->setBackgroundColor(veltroui::Colors::appWhiteColor());
    protectionOptionView_->setBorderColor(veltroui::Colors::greyColor());
    protectionOptionView_->setBorderWidth(kBorderWidth);
    protectionOptionView_->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
}

void ProtectionOptionView::setUpView(std::vector<rizirara::EquipmentProtectionEntity::Options> protectionOptions) {
    checkSelectedBtn_->setChecked(true);
    protectionOptions_ = std::move(protectionOptions);
    protectionOptionView_->setBorderColor(veltroui::Colors::greyColor());
}

void ProtectionOptionView::setIsProtectionOptionSelected(bool selected) {
    isProtectionOptionSelected_ = selected;
    updateBorderColor();
}

void ProtectionOptionView::updateBorderColor() {
    if (isProtectionOptionSelected_) {
        protectionOptionView_->setBorderColor(veltroui::Colors::appBlueColor());
        protectionOptionView_->setBorderWidth(kPickedBorderWidth);
    } else {
        protectionOptionView_->setBorderColor(veltroui::Colors::greyColor());
        protectionOptionView_->setBorderWidth(kBorderWidth);
    }
}

} // namespace veltro
