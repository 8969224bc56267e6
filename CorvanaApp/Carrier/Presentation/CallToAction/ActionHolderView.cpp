#include "CorvanaApp/Carrier/Presentation/CallToAction/ActionHolderView.hpp"

namespace veltro {

void ActionHolderView::tapAction() {
    if (action_) {
        auto action = action_;  // the action may replace this view's own
        action();
    }
}

} // namespace veltro
