#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Services/SalesServicesRepository.hpp"

namespace rizirara {

// The protection services that can be sold with the chosen device.
class SalesServicesInteractor {
public:
    using Services = std::vector<std::shared_ptr<LookupServiceEntity>>;

    virtual ~SalesServicesInteractor() = default;
    virtual void getLookUpServices(SalesServicesRepository::ServicesBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    virtual std::vector<std::string> getTopSellingSOCSKU(const Services& lookUpService) const = 0;
    virtual std::shared_ptr<LookupServiceEntity> getServiceFor(const Services& lookUpService,
                                                               const std::string& serviceSOCSKU) const = 0;
};

} // namespace rizirara
