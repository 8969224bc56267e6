/*
 * Sets the interface through which services are requested, with callback types borrowed from
 * ServicesRepository so that both layers take the same blocks.
 */
#pragma once

#include "Rizirara/Domain/Accounts/Services/ServicesRepository.hpp"

namespace rizirara {

class ServicesInteractorProtocol {
public:
    using ServicesBlock = ServicesRepository::ServicesBlock;

    virtual ~ServicesInteractorProtocol() = default;
    virtual void getCurrentServices(ServicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
