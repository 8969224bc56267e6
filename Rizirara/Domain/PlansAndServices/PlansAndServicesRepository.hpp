/*
 * Declares the data source behind the plans interactor: asynchronous requests that answer through
 * a success or a failure callback. The callback types are declared here and the interactor
 * interface aliases them, so a changed signature reaches both layers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/PlansAndServices/DigitalRightsEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/IndividualPlanEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/PlanEntity.hpp"

namespace rizirara {

class PlansAndServicesRepository {
public:
    using PlansBlock = std::function<void(std::vector<std::shared_ptr<PlanEntity>>)>;
    using DigitalRightsBlock = std::function<void(std::shared_ptr<DigitalRightsEntity>)>;
    using IndividualPlanBlock = std::function<void(std::shared_ptr<IndividualPlanEntity>)>;

    virtual ~PlansAndServicesRepository() = default;
    // The list may hold null pointers as far as its type tells, so readers check each entry before
    // use.
    virtual void getAllPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getDigitalRights(DigitalRightsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    virtual void getPlan(const std::string& planId, IndividualPlanBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
