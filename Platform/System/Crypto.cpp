/*
 * Computes digests and keyed hashes through the function table of CryptoLibrary, and does the
 * hexadecimal, Base64 and UUID text itself. A missing library, a missing method or a failed call
 * gives an empty string, which no successful digest or keyed hash ever is. Each plain digest keeps
 * its fetched method in a static for the whole run, and prepareDigests() fills the one for MD5
 * ahead of time. The replaceable UUID source has a mutex of its own.
 */
#include "Platform/System/Crypto.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include "Platform/System/CryptoLibrary.hpp"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace platform {
namespace {

// The result is cut to the size the method reports: 16 bytes for MD5, 20 for SHA-1, 32 for
// SHA-256.
std::string digest(const EVP_MD* md, std::string_view bytes) {
    const auto* crypto = CryptoLibrary::get();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (crypto == nullptr || md == nullptr || crypto->Digest(bytes.data(), bytes.size(), out, &size, md, nullptr) != 1) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(out), size);
}

std::string mac(const EVP_MD* md, std::string_view key, std::string_view message) {
    const auto* crypto = CryptoLibrary::get();
    if (crypto == nullptr || md == nullptr) return {};
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // HMAC() with a null key pointer would mean "reuse the context key"; give it a valid one.
    static const unsigned char empty = 0;
    // An empty view may hold a null pointer. The length passed on stays 0, so the substitute byte
    // is never read.
    const void* keyData = key.empty() ? static_cast<const void*>(&empty) : key.data();
    const auto* data = message.empty() ? &empty : reinterpret_cast<const unsigned char*>(message.data());
    if (crypto->HMAC(md, keyData, static_cast<int>(key.size()), data, message.size(), out, &size) == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(out), size);
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps 'a' to 26 and '0' to 52, for example. Every character outside the alphabet gives -1, "="
// included, so the decoder must deal with padding first.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::mutex& uuidMutex() {
    static std::mutex m;
    return m;
}

std::function<std::string()>& uuidSource() {
    static std::function<std::string()> source;
    return source;
}

std::string randomUUID() {
    std::string b = randomBytes(16);
    b.resize(16, '\0');  // only short when both generators fail
    // The upper half becomes 4 and the lower keeps its random bits: 0xAB turns into 0x0B, then
    // 0x4B.
    b[6] = static_cast<char>((static_cast<unsigned char>(b[6]) & 0x0F) | 0x40);  // version 4
    // Only the top two bits are fixed, so 0xFF becomes 0xBF and the first digit here is 8, 9, A or
    // B.
    b[8] = static_cast<char>((static_cast<unsigned char>(b[8]) & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Hyphens go before these bytes, which splits the 16 into 4, 2, 2, 2 and 6. The 32 digits
        // and 4 hyphens fill the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        // A plain char may be signed, and a negative value would index outside the digits.
        auto byte = static_cast<unsigned char>(b[i]);
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

// A digest method fetched from its provider (the legacy EVP_md5() and friends
// are looked up again on every use); callers keep it for the whole run. The
// legacy one when no provider answers; none without the library.
const EVP_MD* fetchMethod(const char* name, const EVP_MD* (*legacy)(const CryptoLibrary&)) {
    const auto* crypto = CryptoLibrary::get();
    if (crypto == nullptr) return nullptr;
    // A fetched method carries a reference that is never released here, since the callers' statics
    // use it to the end of the run.
    const EVP_MD* method = crypto->MD_fetch(nullptr, name, nullptr);
    return method != nullptr ? method : legacy(*crypto);
}

} // namespace

std::string md5(std::string_view bytes) {
    // The static is set once, with concurrent first callers waiting for it. A null method is kept
    // as well, so later calls return an empty string without another fetch.
    static const EVP_MD* method = fetchMethod("MD5", [](const CryptoLibrary& crypto) { return crypto.md5(); });
    return digest(method, bytes);
}
// Hashing an empty text is enough to run the initialiser of the static in md5().
void prepareDigests() { md5({}); }
std::string sha1(std::string_view bytes) {
    static const EVP_MD* method = fetchMethod("SHA1", [](const CryptoLibrary& crypto) { return crypto.sha1(); });
    return digest(method, bytes);
}
std::string sha256(std::string_view bytes) {
    static const EVP_MD* method =
        fetchMethod("SHA256", [](const CryptoLibrary& crypto) { return crypto.sha256(); });
    return digest(method, bytes);
}

std::string hmacSha1(std::string_view key, std::string_view message) {
    const auto* crypto = CryptoLibrary::get();
    return crypto ? mac(crypto->sha1(), key, message) : std::string();
}
std::string hmacSha256(std::string_view key, std::string_view message) {
    const auto* crypto = CryptoLibrary::get();
    return crypto ? mac(crypto->sha256(), key, message) : std::string();
}

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

std::string base64Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes make 24 bits, read as four digits of six. "Man" is 0x4D616E, which gives 19, 22,
    // 5 and 46, or "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        text.push_back(kBase64Alphabet[(v >> 18) & 63]);
        text.push_back(kBase64Alphabet[(v >> 12) & 63]);
        text.push_back(kBase64Alphabet[(v >> 6) & 63]);
        text.push_back(kBase64Alphabet[v & 63]);
    }
    std::size_t rest = bytes.size() - i;
    // One byte left over gives two digits and "==", two give three digits and "=". "M" becomes
    // 0x4D0000, whose first digits are 19 and 16, or "TQ==".
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        text.push_back(kBase64Alphabet[(v >> 18) & 63]);
        text.push_back(kBase64Alphabet[(v >> 12) & 63]);
        text.push_back(rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // An empty text passes this test and decodes to an empty string, not to nullopt.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int d[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the last two places of the last group. Anywhere else "="
            // falls through to the checks below and is refused.
            if (c == '=' && last && k >= 2) {
                d[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) {
                return std::nullopt;  // a digit after "="
            }
            d[k] = base64Digit(c);
            if (d[k] < 0) {
                return std::nullopt;
            }
        }
        unsigned v = (d[0] << 18) | (d[1] << 12) | (d[2] << 6) | d[3];
        bytes.push_back(static_cast<char>((v >> 16) & 0xFF));
        // Each "=" drops one byte of the three: "TQ==" gives 0x4D0000 with a padding of 2, so only
        // 0x4D is kept.
        if (padding < 2) bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (padding < 1) bytes.push_back(static_cast<char>(v & 0xFF));
    }
    return bytes;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    std::size_t done = 0;
    // Either generator may fill just a part, so the loop goes on from the bytes done and asks the
    // kernel first each time.
    while (done < count) {
        // The kernel's generator: OpenSSL's would set up generators of its
        // own for each thread that asks (about 200 KB at the first call).
        const ssize_t n = ::getrandom(p + done, count - done, 0);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // OpenSSL's, when the kernel's cannot serve.
        const std::size_t chunk = std::min<std::size_t>(count - done, 1u << 20);
        const auto* crypto = CryptoLibrary::get();
        if (crypto == nullptr || crypto->RAND_bytes(p + done, static_cast<int>(chunk)) != 1) break;
        done += chunk;
    }
    // Cut to the bytes really filled: when both generators fail the result is short, not padded
    // with zeros, so a caller that needs the full count must check the size.
    bytes.resize(done);
    return bytes;
}

std::string makeUUID() {
    std::function<std::string()> source;
    {
        std::lock_guard<std::mutex> lock(uuidMutex());
        // Copied under the lock and called after it, so a source may call setUUIDSource() or
        // makeUUID() itself.
        source = uuidSource();
    }
    return source ? source() : randomUUID();
}

void setUUIDSource(std::function<std::string()> source) {
    std::lock_guard<std::mutex> lock(uuidMutex());
    uuidSource() = std::move(source);
}

} // namespace platform
