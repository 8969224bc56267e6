#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

namespace veltro {

void SalesListRowViewController::cancelClicked() { handleShoppingCancel(); }

void SalesListRowViewController::orderCancelClicked() { handleOrderCancel(); }

void SalesListRowViewController::buildBottomStackView(platform::StackView& stackView) { ListRowViewController::buildBottomStackView(stackView); }

bool SalesListRowViewController::isKindOf(std::string_view className) const { return className == "SalesListRowViewController"; }

} // namespace veltro
