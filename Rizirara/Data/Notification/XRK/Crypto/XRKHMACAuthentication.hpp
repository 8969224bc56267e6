#pragma once

#include "VeltroCommon/Data/HMAC/HMACAuthentication.hpp"

namespace rizirara {

// The push-registration service's signer: the environment group's
// push-registration key (used as text) and every header whose name begins
// with "x-vlt" (case-sensitive).
class XRKHMACAuthentication : public veltro::HMACAuthentication {
public:
    std::string getHMACKey() const override;
    veltro::HMACHeaderMap getPrimeHeaders(const veltro::HMACHeaderMap& headers) const override;
};

} // namespace rizirara
