/*
 * Ends the presenters' class-name test, matching the base's own name alone.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"

namespace veltro {

bool SalesBasePresenter::isKindOf(std::string_view className) const { return className == "SalesBasePresenter"; }

} // namespace veltro
