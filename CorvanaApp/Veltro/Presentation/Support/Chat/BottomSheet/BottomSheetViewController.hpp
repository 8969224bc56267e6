#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

namespace veltro {

// The chat's bottom sheet, shown over the current screen.
class BottomSheetViewController : public AppBaseViewController {};

} // namespace veltro
