#pragma once

#include <memory>

#include "Rizirara/Domain/PlansAndServices/PlansAndServicesInteractor.hpp"

namespace rizirara {

// The plans of the current account, its digital rights, the plan of a line
// and the detail of one plan. The repository is kept alive by every call
// until its callbacks have run: a caller that lets the interactor go before
// the answer comes still gets it, where a work that found its repository gone
// would end silently and leave the caller waiting for ever.
class PlansAndServicesInteractorImpl : public PlansAndServicesInteractor {
public:
    PlansAndServicesInteractorImpl();
    explicit PlansAndServicesInteractorImpl(std::shared_ptr<PlansAndServicesRepository> plansRepository);

    void getAllPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getDigitalRights(DigitalRightsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The first plan of the list (through getAllPlans) that lists a line whose
    // subscription id equals `id`: `success` once with it; `failure` once with
    // error_INTERNAL when no plan lists the line, or with the list's error.
    // Once, like every other answer of the domain: a line listed on two plans
    // would otherwise answer twice, and a caller that waits for one answer
    // would build its screen twice; a line on no plan is told, not left waiting.
    void getPlanForSubscriber(const std::string& id, PlanBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;
    void getPlan(const std::string& planId, IndividualPlanBlock success, FailureBlock failure,
                 ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<PlansAndServicesRepository> plansRepository() const { return plansRepository_; }
    void setPlansRepository(std::shared_ptr<PlansAndServicesRepository> repository) {
        plansRepository_ = std::move(repository);
    }

private:
    std::shared_ptr<PlansAndServicesRepository> plansRepository_;
};

} // namespace rizirara
