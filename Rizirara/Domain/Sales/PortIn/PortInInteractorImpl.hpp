#pragma once

#include <memory>
#include <utility>

#include "Rizirara/Domain/Sales/PortIn/PortInInteractor.hpp"

namespace rizirara {

// Forwards every call to its repository (made on first use), which it keeps
// alive until the call's callbacks have run.
class PortInInteractorImpl : public PortInInteractor {
public:
    PortInInteractorImpl() = default;
    explicit PortInInteractorImpl(std::shared_ptr<PortInRepository> repository)
        : portInRepository(std::move(repository)) {}

    void getNumberSetupOptions(PortInRepository::OptionsBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void getNumberSetup(PortInRepository::SetupBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void postNumberSetupOptions(std::shared_ptr<PortInEntity> entity, VoidBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<PortInRepository> portInRepository;

private:
    std::shared_ptr<PortInRepository> repository();
};

} // namespace rizirara
