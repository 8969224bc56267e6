/*
 * Supplies what is particular to signing for the push-registration service, the key and the choice
 * of headers, and leaves the signature to the base class.
 */
#include "Rizirara/Data/Notification/XRK/Crypto/XRKHMACAuthentication.hpp"

#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"

namespace rizirara {

// The key is fetched from the environment repository on each call and not kept here.
std::string XRKHMACAuthentication::getHMACKey() const {
    return veltro::EnvironmentRepository::sharedInstance()->getXRKHMACKey();
}

veltro::HMACHeaderMap XRKHMACAuthentication::getPrimeHeaders(const veltro::HMACHeaderMap& headers) const {
    veltro::HMACHeaderMap prime;
    for (const auto& [name, value] : headers) {
        if (name.starts_with(veltro::VELTRO_PRODUCT_HEADER_PREFIX)) {
            prime.emplace(name, value);
        }
    }
    return prime;
}

} // namespace rizirara
