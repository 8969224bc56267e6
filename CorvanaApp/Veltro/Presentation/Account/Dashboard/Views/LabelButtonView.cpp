#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace veltro {

LabelButtonView::LabelButtonView()
    : title_(std::make_shared<platform::Label>()), button_(std::make_shared<platform::Button>()) {
    addSubview(title_);
    addSubview(button_);
}

} // namespace veltro
