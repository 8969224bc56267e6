#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

namespace veltro {

bool SalesBaseViewController::isKindOf(std::string_view className) const { return className == "SalesBaseViewController"; }

} // namespace veltro
