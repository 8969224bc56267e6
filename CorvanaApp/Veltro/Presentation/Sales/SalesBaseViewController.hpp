#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesScreen.hpp"

#include <memory>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

// The base of a sales screen that lays out its own stack or scroll view.
class SalesBaseViewController : public SalesScreen<AppBaseViewController> {
public:
    bool isKindOf(std::string_view className) const override;

protected:
    // The page of a screen that lays out its own stack: a vertical stack
    // (12-point margins, the spacing given) in a scroll view, above the bottom
    // bar's stack; the scroll view moves for the keyboard. Call from loadView().
    struct ScrolledPage {
        std::shared_ptr<platform::ScrollView> scrollView;
        std::shared_ptr<platform::StackView> stackView;
        std::shared_ptr<platform::StackView> bottomStack;
    };
    ScrolledPage loadScrolledPage(double spacing);
};

} // namespace veltro
