/*
 * Forwards requests for services to a repository, wrapping the callbacks on the way.
 */
#include "Rizirara/Domain/Accounts/Services/ServicesInteractor.hpp"

#include "Rizirara/Data/Accounts/Services/ServicesRepositoryImpl.hpp"

namespace rizirara {

ServicesInteractor::ServicesInteractor() : ServicesInteractor(std::make_shared<ServicesRepositoryImpl>()) {}

ServicesInteractor::ServicesInteractor(std::shared_ptr<ServicesRepositoryImpl> repository)
    : repository(std::move(repository)) {}

void ServicesInteractor::getCurrentServices(ServicesBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    // Both wrappers capture this pointer, so the repository lives as long as either is held, even
    // if the interactor is gone.
    auto kept = repository;
    // Calling an empty std::function throws, so the wrappers test success and failure first.
    kept->getCurrentServices(
        [kept, success](std::shared_ptr<ServicesEntity> entity) { if (success) success(entity); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
