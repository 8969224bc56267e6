#pragma once

#include <optional>
#include <string>

namespace veltro {

// Signs the gateway's canonical string through the keyed-hash component, whose
// key record belongs to the current environment group.
class HMACer {
public:
    HMACer() = default;
    virtual ~HMACer() = default;

    // Base64 (standard alphabet, padded, no line breaks) of the bytes the
    // component wrote: 28 characters for a full signature, empty for none.
    virtual std::optional<std::string> hmacit(const std::string& data);
};

} // namespace veltro
