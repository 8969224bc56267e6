/*
 * Passes each number set-up call on to a repository that is made on first use and then shared by
 * later calls. The success and failure callbacks are wrapped together with the repository, so a
 * pending call does not depend on this interactor still existing.
 */
#include "Rizirara/Domain/Sales/PortIn/PortInInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInRepositoryImpl.hpp"

namespace rizirara {

std::shared_ptr<PortInRepository> PortInInteractorImpl::repository() {
    // A repository given to the constructor is used as it is; a null one is replaced here by the
    // default.
    if (!portInRepository) {
        portInRepository = std::make_shared<PortInRepositoryImpl>();
    }
    return portInRepository;
}

void PortInInteractorImpl::getNumberSetupOptions(PortInRepository::OptionsBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    // A local copy of the pointer, since both wrapped callbacks need it as well as the call
    // itself. If the public field is reassigned meanwhile, this call still finishes on the
    // repository it started with.
    auto kept = repository();
    kept->getNumberSetupOptions(keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                                std::move(showStatusBlock));
}

void PortInInteractorImpl::getNumberSetup(PortInRepository::SetupBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) {
    auto kept = repository();
    kept->getNumberSetup(keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                         std::move(showStatusBlock));
}

void PortInInteractorImpl::postNumberSetupOptions(std::shared_ptr<PortInEntity> entity, VoidBlock success,
                                                  FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto kept = repository();
    kept->postNumberSetup(std::move(entity), keepingAlive(kept, std::move(success)),
                          keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
