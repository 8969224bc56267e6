/*
 * Tells add-on offers apart: an empty bullet list still counts.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewModel.hpp"

namespace veltro {

bool PlanDetailsViewModel::isPlanWithAddon() const { return serviceBasicBullets.has_value(); }

} // namespace veltro
