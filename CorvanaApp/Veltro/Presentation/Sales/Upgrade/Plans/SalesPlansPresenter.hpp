#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewModel.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {
class Button;
}
namespace rizirara {
class NewDeviceContent;
class SalesPlansContentEntity;
class ServiceContentEntity;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class PlanView;
class SalesPlansViewController;
class SalesPlansViewModelBuilder;

// The plan wall of the add-a-line flow. Every appearance loads, in one load
// pass, the plans offered with the session's device and pricing and the
// device pages' texts, then the descriptions of the plans and of their
// add-on services. A plan without lines is no offer and is left out. A single
// offer opens the plan-details page in the wall's place; more are laid out
// as cards. A tap picks a card; Continue stores the card's plan and add-on in
// the shopping session and moves the flow on, once per tap.
class SalesPlansPresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    using Plan = rizirara::SalesPlansEntity::Plan;
    using PlanWithAddon = rizirara::SalesPlansEntity::PlanWithAddon;

    SalesPlansPresenter();

    std::shared_ptr<SalesPlansViewController> viewController() const;

    const std::shared_ptr<rizirara::SalesPlansEntity>& plansEntity() const { return plansEntity_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::shared_ptr<rizirara::SalesPlansContentEntity>& plansContentEntity() const { return plansContentEntity_; }
    const std::shared_ptr<rizirara::ServiceContentEntity>& serviceContentEntity() const { return serviceContentEntity_; }
    const std::shared_ptr<rizirara::NewDeviceContent>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<SalesPlansViewModelBuilder>& viewModelBuilder() const { return viewModelBuilder_; }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }
    std::shared_ptr<PlanView> currentSelectedPlanView() const { return currentSelectedPlanView_.lock(); }

    // A plan is offered only with a line to put it on.
    static bool isOffered(const Plan& plan);

    void presentScene() override;
    // A tap on a card: it becomes the pick, Continue is enabled and the pick reported.
    virtual void planSelected(const std::shared_ptr<PlanView>& card);
    // The pick into the session, then the flow's next step.
    virtual void continueClicked();
    // Back to the step before the wall, animated; the session keeps what it held.
    virtual void cancelClicked();
    std::pair<PlanDetailsViewModel, std::string> createPlanViewModel(const PlanWithAddon& planWithAddon) const;
    PlanDetailsViewModel createPlanViewModel(const Plan& plan) const;
    // The plan-details page pushed over the wall, or in its place.
    virtual void openPlanDetailsPage(const Plan& plan, const PlanDetailsViewModel& planDetailsViewModel,
                                     const std::optional<std::string>& serviceSOCSKU = std::nullopt,
                                     bool popCurrentVC = true);

    void reportAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void trackPlansAction();

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<SalesPlansPresenter> self();
    std::string pageName() const;
    void callAPI();
    void getPlans(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getPlansContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getServicesContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void assemble(LoadPass pass);
    // An answer of the pass kept in the field, then the group left.
    template <typename T>
    std::function<void(T)> keepIn(LoadPass pass, T SalesPlansPresenter::*field, platform::DispatchGroup group) {
        std::weak_ptr<SalesPlansPresenter> weak = self();
        return answerFor<T>(
            pass,
            [weak, field](T value) {
                if (auto presenter = weak.lock()) (*presenter).*field = std::move(value);
            },
            [group]() mutable { group.leave(); });
    }

    std::shared_ptr<rizirara::SalesPlansEntity> plansEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<SalesPlansViewModelBuilder> viewModelBuilder_;
    std::shared_ptr<rizirara::SalesPlansContentEntity> plansContentEntity_;
    std::shared_ptr<rizirara::ServiceContentEntity> serviceContentEntity_;
    std::shared_ptr<platform::Button> continueButton_;
    // Held weakly: the card is a view of the page, and a reload clears the
    // stack and builds new cards. The old card then goes with its page and
    // no card counts as chosen until the next tap, which is also when the
    // rebuilt page's Continue is enabled again.
    std::weak_ptr<PlanView> currentSelectedPlanView_;
    std::shared_ptr<rizirara::NewDeviceContent> aemContentEntity_;
};

} // namespace veltro
