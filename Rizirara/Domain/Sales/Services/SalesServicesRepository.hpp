#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"

namespace rizirara {

// The services offered with the session's item, contract and flow.
class SalesServicesRepository {
public:
    using ServicesBlock = std::function<void(std::vector<std::shared_ptr<LookupServiceEntity>>)>;

    virtual ~SalesServicesRepository() = default;
    virtual void getLookUpServices(ServicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
