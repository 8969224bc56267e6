#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesScreen.hpp"

namespace veltro {

// The base of a sales screen that lays out its own stack or scroll view.
class SalesBaseViewController : public SalesScreen<AppBaseViewController> {
public:
    bool isKindOf(std::string_view className) const override;
};

} // namespace veltro
