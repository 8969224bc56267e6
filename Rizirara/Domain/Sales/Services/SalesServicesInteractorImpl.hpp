#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Sales/Services/SalesServicesInteractor.hpp"

namespace rizirara {

// Each lookup makes its own repository and keeps it until the callbacks have run.
// The one thing it holds is how a repository is made: the program's interactor
// makes the gateway's, a test hands one that answers from its own fixtures.
class SalesServicesInteractorImpl : public SalesServicesInteractor {
public:
    using RepositoryMaker = std::function<std::shared_ptr<SalesServicesRepository>()>;

    SalesServicesInteractorImpl();
    explicit SalesServicesInteractorImpl(RepositoryMaker makeRepository);

    void getLookUpServices(SalesServicesRepository::ServicesBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    // The SOC SKU of every service, in list order, duplicates kept.
    std::vector<std::string> getTopSellingSOCSKU(const Services& lookUpService) const override;
    // The first service of exactly that SOC SKU, or nothing.
    std::shared_ptr<LookupServiceEntity> getServiceFor(const Services& lookUpService,
                                                       const std::string& serviceSOCSKU) const override;

private:
    RepositoryMaker makeRepository;
};

} // namespace rizirara
