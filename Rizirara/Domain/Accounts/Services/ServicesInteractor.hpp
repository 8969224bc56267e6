/*
 * Declares the interactor over a repository that is either made by default or handed in.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Accounts/Services/ServicesInteractorProtocol.hpp"

namespace rizirara {

// A forward declaration is enough for the shared_ptr member; the .cpp includes the full type to
// create and call it.
class ServicesRepositoryImpl;

// The services of the current line.
class ServicesInteractor : public ServicesInteractorProtocol {
public:
    ServicesInteractor();
    explicit ServicesInteractor(std::shared_ptr<ServicesRepositoryImpl> repository);

    void getCurrentServices(ServicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<ServicesRepositoryImpl> repository;
};

} // namespace rizirara
