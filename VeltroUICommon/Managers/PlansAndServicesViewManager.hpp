#pragma once

#include <memory>

namespace platform {
class StackView;
}
namespace rizirara {
class PlanEntity;
class ServicesEntity;
} // namespace rizirara

namespace veltroui {

class PlansAndServices;
class SubscriberSelectTableViewCell;

// Lays a line's plan and services out in a screen's stack: the line selector
// on top (made once, on the first layout, and handed to the screen's
// presenter), the plan with its price and features, then each service.
class PlansAndServicesViewManager {
public:
    PlansAndServicesViewManager() = default;
    virtual ~PlansAndServicesViewManager() = default;

    // The line selector, once a layout made it.
    std::shared_ptr<SubscriberSelectTableViewCell> selector() const { return selector_; }

    // Replaces what the stack shows.
    virtual void layOut(const rizirara::PlanEntity& plan, const rizirara::ServicesEntity& services,
                        platform::StackView& stack, PlansAndServices& owner);

private:
    std::shared_ptr<SubscriberSelectTableViewCell> selector_;
};

} // namespace veltroui
