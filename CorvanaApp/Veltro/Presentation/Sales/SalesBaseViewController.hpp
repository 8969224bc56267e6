#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesScreen.hpp"

#include <memory>

namespace platform {
class StackView;
}

namespace veltro {

// The base of a sales screen that lays out its own stack or scroll view.
class SalesBaseViewController : public SalesScreen<AppBaseViewController> {
public:
    bool isKindOf(std::string_view className) const override;

protected:
    // The layout of a screen that a view manager fills: a scrolled content
    // stack (12 points of margin and spacing) above the base's bottom button
    // area. The view holds both; the content stack is returned.
    std::shared_ptr<platform::StackView> layScrolledContentAboveBottomArea();
};

} // namespace veltro
