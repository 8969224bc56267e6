#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/PlansAndServices/PlansAndServicesRepository.hpp"

namespace rizirara {

class PlansAndServicesInteractor {
public:
    using PlansBlock = PlansAndServicesRepository::PlansBlock;
    using DigitalRightsBlock = PlansAndServicesRepository::DigitalRightsBlock;
    using IndividualPlanBlock = PlansAndServicesRepository::IndividualPlanBlock;
    using PlanBlock = std::function<void(std::shared_ptr<PlanEntity>)>;

    virtual ~PlansAndServicesInteractor() = default;
    virtual void getAllPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The account's video-choice eligibility and digital rights. Offered by
    // the domain for its clients: no screen of this application asks for it
    // (the plans page reads the plans and the line's services only).
    virtual void getDigitalRights(DigitalRightsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    // One line's plan, and one plan by its id: offered by the domain as the
    // digital rights are; no screen of this application asks for either.
    virtual void getPlanForSubscriber(const std::string& id, PlanBlock success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
    virtual void getPlan(const std::string& planId, IndividualPlanBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
