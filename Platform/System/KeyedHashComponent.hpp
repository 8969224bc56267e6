#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Stand-in for the outside component that signs with protected key material.
class KeyedHashComponent {
public:
    static constexpr int success = 0;
    static constexpr int errorInvalidArgument = -1;
    static constexpr int errorSigningFailed = -2;

    static constexpr std::uint32_t outputSize = 20;

    // Signs `len` bytes at `msg` with the key record, writing the 20-byte
    // HMAC-SHA1 (keyed with the record's bytes) into `out` and its size into
    // `written`. Returns 0 on success; on failure a non-zero status, nothing in
    // `out` and 0 in `written` (when given). An empty key record, a null `out`
    // or `written`, or a null `msg` with a non-zero length fail.
    static int sign(const std::string& keyRecord, const unsigned char* msg, std::uint32_t len,
                    unsigned char out[20], std::uint32_t* written);
};

} // namespace platform
