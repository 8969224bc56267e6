/*
 * Seals and opens byte strings with AES-256-GCM through the function table that
 * CryptoLibrary::get() supplies. Both directions run the same sequence on a fresh context: choose
 * the cipher, set the nonce length, load key and nonce, feed the associated data, then the text,
 * then finish. seal() lays out its result so that open() can cut it apart by fixed sizes alone. A
 * step that fails ends the call with nullopt, and the context is freed on the way out.
 */
#include "Platform/System/AesGcm.hpp"

#include <memory>

#include "Platform/System/Crypto.hpp"
#include "Platform/System/CryptoLibrary.hpp"

namespace platform {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A cipher context of the library; none without it.
Context newContext(const CryptoLibrary* crypto) {
    // A null deleter does no harm here: unique_ptr calls it only for a non-null pointer.
    if (crypto == nullptr) return Context(nullptr, nullptr);
    return Context(crypto->CIPHER_CTX_new(), crypto->CIPHER_CTX_free);
}

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

} // namespace

std::optional<std::string> AesGcm::seal(std::string_view key, std::string_view plaintext,
                                        std::string_view associatedData) {
    if (key.size() != keySize) {
        return std::nullopt;
    }
    const auto* crypto = CryptoLibrary::get();
    auto context = newContext(crypto);
    if (!context) {
        return std::nullopt;
    }
    // GCM breaks down when a nonce repeats under one key, so each call draws a new one. The size
    // check below catches a short result.
    const std::string nonce = randomBytes(nonceSize);
    if (nonce.size() != nonceSize ||
        crypto->EncryptInit_ex(context.get(), crypto->aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        crypto->CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) != 1 ||
        crypto->EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1) {
        return std::nullopt;
    }
    int written = 0;
    // A null output pointer marks the input as associated data, which has to go in before the
    // text.
    if (!associatedData.empty() &&
        crypto->EncryptUpdate(context.get(), nullptr, &written, bytes(associatedData),
                          static_cast<int>(associatedData.size())) != 1) {
        return std::nullopt;
    }
    std::string out = nonce;
    // Five bytes of plaintext give 12 + 5 + 16 = 33 bytes.
    out.resize(nonceSize + plaintext.size() + tagSize);
    // The associated data call stored its own length here; left in place, it would shift the
    // offsets below when the plaintext is empty.
    written = 0;
    if (!plaintext.empty() &&
        crypto->EncryptUpdate(context.get(), bytes(out) + nonceSize, &written, bytes(plaintext),
                          static_cast<int>(plaintext.size())) != 1) {
        return std::nullopt;
    }
    int finished = 0;
    if (crypto->EncryptFinal_ex(context.get(), bytes(out) + nonceSize + written, &finished) != 1) {
        return std::nullopt;
    }
    const std::size_t cipherSize = static_cast<std::size_t>(written + finished);
    // The tag exists only after EncryptFinal_ex.
    if (crypto->CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize),
                            bytes(out) + nonceSize + cipherSize) != 1) {
        return std::nullopt;
    }
    out.resize(nonceSize + cipherSize + tagSize);
    return out;
}

std::optional<std::string> AesGcm::open(std::string_view key, std::string_view sealed,
                                        std::string_view associatedData) {
    // Sealed empty text is exactly 28 bytes; anything shorter would make the subtractions below
    // wrap around.
    if (key.size() != keySize || sealed.size() < nonceSize + tagSize) {
        return std::nullopt;
    }
    const auto nonce = sealed.substr(0, nonceSize);
    const auto cipher = sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize);
    // A copy, because the control call takes a non-const pointer.
    std::string tag(sealed.substr(sealed.size() - tagSize));
    const auto* crypto = CryptoLibrary::get();
    auto context = newContext(crypto);
    if (!context || crypto->DecryptInit_ex(context.get(), crypto->aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        crypto->CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) != 1 ||
        crypto->DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1) {
        return std::nullopt;
    }
    int written = 0;
    if (!associatedData.empty() &&
        crypto->DecryptUpdate(context.get(), nullptr, &written, bytes(associatedData),
                          static_cast<int>(associatedData.size())) != 1) {
        return std::nullopt;
    }
    std::string out(cipher.size(), '\0');
    written = 0;
    if (!cipher.empty() &&
        crypto->DecryptUpdate(context.get(), bytes(out), &written, bytes(cipher), static_cast<int>(cipher.size())) != 1) {
        return std::nullopt;
    }
    if (crypto->CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), bytes(tag)) != 1) {
        return std::nullopt;
    }
    int finished = 0;
    // The tag is compared here. Until this succeeds, `out` holds unverified plaintext, so a
    // failure must drop it.
    if (crypto->DecryptFinal_ex(context.get(), bytes(out) + written, &finished) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + finished));
    return out;
}

} // namespace platform
