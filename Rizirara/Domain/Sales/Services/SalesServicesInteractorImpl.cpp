#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"

#include <algorithm>
#include <utility>

#include "Rizirara/Data/Sales/Upgrade/Services/SalesServicesRepositoryImpl.hpp"

namespace rizirara {

SalesServicesInteractorImpl::SalesServicesInteractorImpl()
    : SalesServicesInteractorImpl([] { return std::make_shared<SalesServicesRepositoryImpl>(); }) {}

SalesServicesInteractorImpl::SalesServicesInteractorImpl(RepositoryMaker makeRepository)
    : makeRepository(std::move(makeRepository)) {}

void SalesServicesInteractorImpl::getLookUpServices(SalesServicesRepository::ServicesBlock success,
                                                    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto kept = makeRepository();
    kept->getLookUpServices(keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                            std::move(showStatusBlock));
}

std::vector<std::string> SalesServicesInteractorImpl::getTopSellingSOCSKU(const Services& lookUpService) const {
    std::vector<std::string> skus;
    skus.reserve(lookUpService.size());
    for (const auto& service : lookUpService) {
        skus.push_back(service->serviceSOCSKU);
    }
    return skus;
}

std::shared_ptr<LookupServiceEntity> SalesServicesInteractorImpl::getServiceFor(
    const Services& lookUpService, const std::string& serviceSOCSKU) const {
    auto found = std::find_if(lookUpService.begin(), lookUpService.end(),
                              [&](const auto& service) { return service->serviceSOCSKU == serviceSOCSKU; });
    return found == lookUpService.end() ? nullptr : *found;
}

} // namespace rizirara
