#pragma once

#include "VeltroUICommon/Base/LoadGeneration.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class StackView;
}
namespace rizirara {
class PlanEntity;
class ServicesEntity;
} // namespace rizirara
namespace veltro {
class ErrorEntity;
}

namespace veltroui {

class SubscriberSelectTableViewCell;

// A screen that shows the current line's rate plan and services. The kit
// loads both into the screen's presenter, which shows them, or the error,
// and wires the line selector the kit makes. The presenter's side is this
// one class, `displayError`, `indicateLoading` and `indicateNotLoading`
// among its members: the loader calls all of them on the one presenter, and a
// second base with those names would stand beside BasePresenter's own
// loading operations in every presenter that adopted it.
class PlansAndServices {
public:
    using PlanList = std::vector<std::shared_ptr<rizirara::PlanEntity>>;

    virtual ~PlansAndServices() = default;

    // --- What the loader fills and the presenter reads ---
    virtual std::optional<PlanList> planEntityList() const = 0;
    virtual void setPlanEntityList(std::optional<PlanList> plans) = 0;
    virtual std::shared_ptr<rizirara::ServicesEntity> serviecsEntity() const = 0;
    virtual void setServiecsEntity(std::shared_ptr<rizirara::ServicesEntity> services) = 0;
    virtual std::shared_ptr<veltro::ErrorEntity> errorEntity() const = 0;
    virtual void setErrorEntity(std::shared_ptr<veltro::ErrorEntity> error) = 0;
    // Where the plan and the services are laid out.
    virtual std::shared_ptr<platform::StackView> stackView() const = 0;

    // --- What the presenter does for the kit ---
    virtual void didCreateSelector(const std::shared_ptr<SubscriberSelectTableViewCell>& selector) = 0;
    virtual void showPlansAndServices() = 0;
    virtual void displayError(const std::shared_ptr<veltro::ErrorEntity>& error) = 0;
    // The loading screen while `work` (the network request) runs; the presenter
    // runs `work` in every case. Named apart from the presenter base's
    // indicateLoading, which takes a message and more: a requirement of the
    // same name would hide those overloads in every presenter that adopts this.
    virtual void indicatePlansLoading(std::function<void()> work) = 0;
    virtual void indicateNotLoading(std::function<void()> completion) = 0;
    // The presenter's loads: the answers of a superseded load are dropped.
    virtual LoadGeneration& plansLoadGeneration() = 0;
    virtual std::weak_ptr<PlansAndServices> plansAndServicesWeak() = 0;

    // --- What the kit offers ---
    // Loads the account's plans and the current line's services together;
    // the fields then hold this load's answers (an error when either failed)
    // and showPlansAndServices() runs once the loading screen is down.
    void getCurrentPlansAndServices();
    // The first plan that lists the current line, or none.
    std::shared_ptr<rizirara::PlanEntity> getSubscriberPlan(const PlanList& plans) const;
};

} // namespace veltroui
