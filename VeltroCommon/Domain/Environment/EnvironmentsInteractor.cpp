/*
 * Passes environment reads on to the shared repository and turns a change of environment into a
 * selection followed by a clean-up of state tied to the former one.
 */
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"

#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace veltro {

EnvironmentsInteractor::EnvironmentsInteractor() : envRepository(EnvironmentRepository::sharedInstance()) {}
EnvironmentsInteractor::~EnvironmentsInteractor() = default;

std::shared_ptr<Environment> EnvironmentsInteractor::getCurrentActiveEnvironment() const {
    return envRepository->getCurrentActiveEnvironment();
}

SurveyID EnvironmentsInteractor::getSurveyID() const { return envRepository->getSurveyID(); }

std::string EnvironmentsInteractor::getBusinessChatIdentifier() const {
    return envRepository->getBusinessChatIdentifier();
}

std::vector<std::shared_ptr<EnvironmentView>> EnvironmentsInteractor::getAllAvalibleEnvironments() const {
    // The local copy is needed because both iterators must come from the same vector. Each pointer
    // is converted to the view type and shares ownership with the repository's entry.
    auto environments = envRepository->environments();
    return {environments.begin(), environments.end()};
}

void EnvironmentsInteractor::changeEnvironment(const EnvironmentView& environment) const {
    // The selection comes first, so with a known id the new environment is already current when
    // the sessions are dropped.
    envRepository->setCurrentEnvironment(environment.id());
    // The sessions and cached answers belong to the old servers.
    SessionRepository::sharedInstance()->invalidateSession(std::string(AUTH_LOGIN));
    SessionRepository::sharedInstance()->invalidateSession(std::string(AUTH_MAG));
    if (auto disk = CacheManager().getCacheSystem(CacheSystem::disk)) {
        disk->clean();
    }
}

} // namespace veltro
