#pragma once

#include <string>

#include "Sandbox/SandboxRequest.hpp"

namespace sandbox {

// The gateway's check of the "VLWS" version 1 authorization value: the
// canonical string is rebuilt from the request as it arrived (method, body
// digest header, content type header, the nine signed header fields, resource)
// and signed with the group's keyed-hash key record.
class GatewaySignature {
public:
    GatewaySignature(std::string apiKeyName, std::string keyedHashKey);

    // The canonical string of a received request.
    static std::string canonicalString(const SandboxRequest& request);
    // The Base64 signature of a text with the key record; empty when it cannot be made.
    std::string sign(const std::string& canonical) const;
    // The "authorization" value of the request carries the expected API key
    // name and the signature of its canonical string.
    bool verify(const SandboxRequest& request) const;

private:
    std::string apiKeyName_;
    std::string keyedHashKey_;
};

} // namespace sandbox
