#pragma once

#include "VeltroCommon/Data/HMAC/HMACAuthentication.hpp"

namespace veltro {

// The gateway's signer: the environment group's gateway key and nine signed
// header names, matched exactly.
class MuleHMACAuthentication : public HMACAuthentication {
public:
    std::string getHMACKey() const override;
    HMACHeaderMap getPrimeHeaders(const HMACHeaderMap& headers) const override;
};

} // namespace veltro
