#pragma once

#include <memory>

#include "Rizirara/Domain/Notification/XRK/XRKInteractor.hpp"
#include "Rizirara/Domain/Notification/XRK/XRKRepository.hpp"

namespace rizirara {

// Fire and forget: with a stored push token ("apnstoken") and the device
// session's MDN and MEID, sends the registration body when it differs from the
// last accepted one. The outcome only reaches the debug log.
class XRKInteractorImpl : public XRKInteractor {
public:
    XRKInteractorImpl();
    explicit XRKInteractorImpl(std::shared_ptr<XRKRepository> xrkRepository);

    void registerWithXRK() override;

    const std::shared_ptr<XRKRepository> xrkRepository;
};

} // namespace rizirara
