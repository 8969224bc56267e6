/*
 * Forwards each request to the repository held in `plansRepository_`, wrapping the success and
 * failure callbacks so that an empty one is skipped instead of called. The wrappers also own a
 * reference to the repository, which ties its lifetime to the callbacks and not to this object.
 * Finding the plan of a line is the one request with logic of its own: it fetches the whole list
 * and searches it.
 */
#include "Rizirara/Domain/PlansAndServices/PlansAndServicesInteractorImpl.hpp"

#include <algorithm>
#include <utility>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/PlansAndServices/PlansAndServicesRepositoryImpl.hpp"

namespace rizirara {

PlansAndServicesInteractorImpl::PlansAndServicesInteractorImpl()
    : PlansAndServicesInteractorImpl(std::make_shared<PlansAndServicesRepositoryImpl>()) {}

PlansAndServicesInteractorImpl::PlansAndServicesInteractorImpl(
    std::shared_ptr<PlansAndServicesRepository> plansRepository)
    : plansRepository_(std::move(plansRepository)) {}

void PlansAndServicesInteractorImpl::getAllPlans(PlansBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    // The local copy also keeps this call on one repository if `setPlansRepository` swaps the
    // member before the call returns. The status block is handed on unwrapped, so an empty one
    // reaches the repository as it is.
    auto kept = plansRepository_;
    kept->getAllPlans(
        [kept, success](std::vector<std::shared_ptr<PlanEntity>> plans) { if (success) success(std::move(plans)); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void PlansAndServicesInteractorImpl::getDigitalRights(DigitalRightsBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    auto kept = plansRepository_;
    kept->getDigitalRights(
        [kept, success](std::shared_ptr<DigitalRightsEntity> rights) { if (success) success(std::move(rights)); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void PlansAndServicesInteractorImpl::getPlanForSubscriber(const std::string& id, PlanBlock success,
                                                          FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // `failure` is copied, not moved, because it is needed on two paths: inside the search when no
    // line matches, and as the list's own failure callback.
    getAllPlans(
        [id, success, failure](std::vector<std::shared_ptr<PlanEntity>> plans) {
            for (const auto& plan : plans) {
                if (!plan || !plan->subscribers) {
                    continue;
                }
                const auto& lines = *plan->subscribers;
                // `subscriberId` is optional, and an absent one equals no string, so a line
                // without an id is not matched even when `id` is empty.
                if (std::any_of(lines.begin(), lines.end(),
                                [&id](const PlanSubscriber& line) { return line.subscriberId == id; })) {
                    if (success) success(plan);
                    return;
                }
            }
            if (failure) failure(RepositoryErrors::internal());
        },
        failure, std::move(showStatusBlock));
}

void PlansAndServicesInteractorImpl::getPlan(const std::string& planId, IndividualPlanBlock success,
                                             FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto kept = plansRepository_;
    kept->getPlan(
        planId,
        [kept, success](std::shared_ptr<IndividualPlanEntity> plan) { if (success) success(std::move(plan)); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
