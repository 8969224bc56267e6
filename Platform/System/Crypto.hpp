#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Digests, MACs and encodings over bytes (std::string holds bytes). Digest and
// MAC results are raw bytes; hex() turns them into text.
std::string md5(std::string_view bytes);
std::string sha1(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::string hmacSha1(std::string_view key, std::string_view message);
std::string hmacSha256(std::string_view key, std::string_view message);
// Fetches the MD5 method (the caches' keys) now, for a worker at the start:
// the first fetch sets up the crypto library's providers, most of a
// millisecond, which a start-up going on meanwhile would otherwise spend at
// its first cache key.
void prepareDigests();

// Lower-case hexadecimal, two digits per byte.
std::string hex(std::string_view bytes);

// Standard alphabet, "=" padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Strict: standard alphabet, length a multiple of four, padding only at the
// end, no whitespace; nullopt otherwise.
std::optional<std::string> base64Decode(std::string_view text);

// `count` bytes from the cryptographic random generator.
std::string randomBytes(std::size_t count);

// A new random (version 4) UUID in the phone's text form: 36 characters,
// upper-case hexadecimal, hyphens at 8-4-4-4-12.
std::string makeUUID();
// Replaces the generator behind makeUUID() (tests); nullptr restores it.
void setUUIDSource(std::function<std::string()> source);

} // namespace platform
