#pragma once

#include <memory>

#include "Rizirara/Domain/CTA/CTAInteractor.hpp"

namespace rizirara {

// Asks for the Billing banner in real time once the user defaults' Boolean
// "realTimeInd" is true (set after a payment); every other tab, and Billing
// without the flag, asks with "false". The flag is only read here.
class CTAInteractorImpl : public CTAInteractor {
public:
    CTAInteractorImpl();
    explicit CTAInteractorImpl(std::shared_ptr<CTARepository> ctaRepository);

    void getCTA(veltro::TabTypes tab, CTABlock success, FailureBlock failure) override;

    const std::shared_ptr<CTARepository> ctaRepository;
};

} // namespace rizirara
