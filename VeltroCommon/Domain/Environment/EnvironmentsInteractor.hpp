#pragma once

#include <memory>
#include <string>

#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"

namespace veltro {

// The environment interactor over the shared environment repository.
class EnvironmentsInteractor {
public:
    EnvironmentsInteractor();

    std::shared_ptr<Environment> getCurrentActiveEnvironment() const;
    // The business-chat identifier of the current environment's group.
    std::string getBusinessChatIdentifier() const;

    const std::shared_ptr<EnvironmentRepository> envRepository;
};

} // namespace veltro
