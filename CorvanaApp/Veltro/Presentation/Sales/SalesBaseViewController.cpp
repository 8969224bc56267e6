#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

namespace veltro {

void SalesBaseViewController::cancelClicked() { handleShoppingCancel(); }

void SalesBaseViewController::orderCancelClicked() { handleOrderCancel(); }

void SalesBaseViewController::buildBottomStackView(platform::StackView& stackView) { AppBaseViewController::buildBottomStackView(stackView); }

bool SalesBaseViewController::isKindOf(std::string_view className) const { return className == "SalesBaseViewController"; }

} // namespace veltro
