/*
 * Sets the interface for fetching services: nothing is returned directly, and the entity or the
 * error arrives through a callback.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Accounts/Services/ServicesEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class ServicesRepository {
public:
    using ServicesBlock = std::function<void(std::shared_ptr<ServicesEntity>)>;

    virtual ~ServicesRepository() = default;
    virtual void getCurrentServices(ServicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
