#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentView.hpp"

namespace veltro {

// What the environment picker and the outside-service users reach the
// environments through; every interactor works on the shared repository.
// Its operations are overridable, so a picker can be given a stand-in.
class EnvironmentsInteractor {
public:
    EnvironmentsInteractor();
    virtual ~EnvironmentsInteractor();

    virtual std::shared_ptr<Environment> getCurrentActiveEnvironment() const;
    // The survey identifiers of the current environment's signing group.
    virtual SurveyID getSurveyID() const;
    // The business-chat identifier of the current environment's group.
    virtual std::string getBusinessChatIdentifier() const;
    // Every environment of the list, in list order.
    virtual std::vector<std::shared_ptr<EnvironmentView>> getAllAvalibleEnvironments() const;
    // Selects the environment with the view's id (an unknown id selects
    // nothing), then in every case ends the sign-in and the device session and
    // empties the disk response cache.
    virtual void changeEnvironment(const EnvironmentView& environment) const;

    const std::shared_ptr<EnvironmentRepository> envRepository;
};

} // namespace veltro
