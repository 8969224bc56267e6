#pragma once

#include <string>

namespace veltro {

// MD5 of byte buffers (std::string holds bytes): the 16-byte digest, and the
// same as 32 lower-case hexadecimal digits.
std::string MD5Digest(const std::string& data);
std::string MD5HexDigest(const std::string& data);

// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes, all
// of them (a zero byte inside the text is hashed too). Stopping at the first
// zero byte, as a C string would, would give every text that differs only
// after one the same digest; this text type carries its length, so it hashes
// what it holds. Nothing but the tests calls it.
std::string MD5(const std::string& text);

} // namespace veltro
