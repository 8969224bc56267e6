/*
 * Serves each plans request with a repository from a maker function, which defaults to the real
 * implementation and can be replaced through the second constructor.
 */
#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansRepositoryImpl.hpp"

namespace rizirara {

SalesPlansInteractorImpl::SalesPlansInteractorImpl()
    : SalesPlansInteractorImpl([] { return std::make_shared<SalesPlansRepositoryImpl>(); }) {}

SalesPlansInteractorImpl::SalesPlansInteractorImpl(RepositoryMaker makeRepository)
    : makeRepository(std::move(makeRepository)) {}

void SalesPlansInteractorImpl::getPlans(SalesPlansRepository::PlansBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) {
    // This local pointer ends with the method, so both callbacks are wrapped to hold the
    // repository for an answer that comes later.
    auto kept = makeRepository();
    kept->getPlans(keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                   std::move(showStatusBlock));
}

} // namespace rizirara
