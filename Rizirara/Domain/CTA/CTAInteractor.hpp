#pragma once

#include "Rizirara/Domain/CTA/CTARepository.hpp"

namespace rizirara {

// The call-to-action banner of a tab, as the screens ask for it (no loading indicator).
class CTAInteractor {
public:
    virtual ~CTAInteractor() = default;

    virtual void getCTA(veltro::TabTypes tab, CTABlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
