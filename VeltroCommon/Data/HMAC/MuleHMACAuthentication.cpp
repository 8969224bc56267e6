#include "VeltroCommon/Data/HMAC/MuleHMACAuthentication.hpp"

#include <array>
#include <string_view>

#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"

namespace veltro {

namespace {

// Matched exactly, letter case included.
constexpr std::array<std::string_view, 9> kSignedGatewayHeaders{
    "EnterpriseMessageId", "ApplicationId", "conversationid", "ApplicationUserId", "access_token",
    "MessageDateTimeStamp", "locale",        "ConsumerId",     "MessageId",
};

} // namespace

std::string MuleHMACAuthentication::getHMACKey() const {
    return EnvironmentRepository::sharedInstance()->getMuleHMACKey();
}

HMACHeaderMap MuleHMACAuthentication::getPrimeHeaders(const HMACHeaderMap& headers) const {
    HMACHeaderMap prime;
    for (std::string_view name : kSignedGatewayHeaders) {
        const auto found = headers.find(std::string(name));
        if (found != headers.end()) {
            prime.insert(*found);
        }
    }
    return prime;
}

} // namespace veltro
