/*
 * Answers the class-name check by comparing against this class's own name.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

namespace veltro {

bool SalesListRowViewController::isKindOf(std::string_view className) const { return className == "SalesListRowViewController"; }

} // namespace veltro
