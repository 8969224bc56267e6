#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <vector>

namespace veltro {

void LabelButtonView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<LabelButtonView>()};
    });
}

LabelButtonView::LabelButtonView()
    : title_(std::make_shared<platform::Label>()), button_(std::make_shared<platform::Button>()) {
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    setSpacing(8);
    setLayoutMargins({12, 4, 4, 4});  // top, left, bottom, right
    title_->setTextColor(veltroui::Colors::appBlackColor());
    button_->setTitleColor(veltroui::Colors::appBlueColor());
    addArrangedSubview(title_);
    addArrangedSubview(button_);
}

} // namespace veltro
