#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Authenticated encryption with AES-256-GCM. `key` is 32 raw bytes.
// seal() gives nonce (12 random bytes) + ciphertext + tag (16 bytes), or
// nothing when the key has another length or the cipher fails.
// `associatedData` is authenticated but not stored: open() needs the same.
// open() gives the plaintext, or nothing when the key or the associated data
// is wrong, the bytes were changed or they are too short; it never gives
// unauthenticated bytes.
struct AesGcm {
    static constexpr std::size_t keySize = 32;
    static constexpr std::size_t nonceSize = 12;
    static constexpr std::size_t tagSize = 16;

    static std::optional<std::string> seal(std::string_view key, std::string_view plaintext,
                                           std::string_view associatedData = {});
    static std::optional<std::string> open(std::string_view key, std::string_view sealed,
                                           std::string_view associatedData = {});
};

} // namespace platform
