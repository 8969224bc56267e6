#pragma once

#include <memory>
#include <utility>

#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeRepository.hpp"

namespace rizirara {

// What the checkout screens call: the repository's requirements, the same
// operations in the same order, so one declaration serves both layers.
using AutoUpgradeInteractor = AutoUpgradeRepository;

// Hands each call to its repository, which lives until the call has answered.
class AutoUpgradeInteractorImpl : public AutoUpgradeInteractor {
public:
    AutoUpgradeInteractorImpl();
    explicit AutoUpgradeInteractorImpl(std::shared_ptr<AutoUpgradeRepository> repository)
        : repository(std::move(repository)) {}

    void getAutoUpgradeOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        repository->getAutoUpgradeOptions(keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
    }
    void postAutoUpgrade(std::shared_ptr<const AutoUpgradeAgreementStatus> autoUpgradeStatus, PostedBlock success,
                         FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        repository->postAutoUpgrade(std::move(autoUpgradeStatus), keepingAlive(repository, std::move(success)),
                                    keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
    }
    void getAutoUpgradeStatus(StatusBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        repository->getAutoUpgradeStatus(keepingAlive(repository, std::move(success)),
                                         keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
    }

    const std::shared_ptr<AutoUpgradeRepository> repository;
};

} // namespace rizirara
