#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

namespace veltro {

// The presenter of the Dashboard tab's landing screen.
class DashboardPresenter : public AppBasePresenter {};

} // namespace veltro
