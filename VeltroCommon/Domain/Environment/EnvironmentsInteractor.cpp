#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"

namespace veltro {

EnvironmentsInteractor::EnvironmentsInteractor() : envRepository(EnvironmentRepository::sharedInstance()) {}

std::shared_ptr<Environment> EnvironmentsInteractor::getCurrentActiveEnvironment() const {
    return envRepository->getCurrentActiveEnvironment();
}

std::string EnvironmentsInteractor::getBusinessChatIdentifier() const {
    return envRepository->getBusinessChatIdentifier();
}

} // namespace veltro
