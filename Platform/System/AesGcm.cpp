#include "Platform/System/AesGcm.hpp"

#include <memory>

#include <openssl/evp.h>

#include "Platform/System/Crypto.hpp"

namespace platform {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context newContext() { return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

} // namespace

std::optional<std::string> AesGcm::seal(std::string_view key, std::string_view plaintext,
                                        std::string_view associatedData) {
    if (key.size() != keySize) {
        return std::nullopt;
    }
    auto context = newContext();
    if (!context) {
        return std::nullopt;
    }
    const std::string nonce = randomBytes(nonceSize);
    if (nonce.size() != nonceSize ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1) {
        return std::nullopt;
    }
    int written = 0;
    if (!associatedData.empty() &&
        EVP_EncryptUpdate(context.get(), nullptr, &written, bytes(associatedData),
                          static_cast<int>(associatedData.size())) != 1) {
        return std::nullopt;
    }
    std::string out = nonce;
    out.resize(nonceSize + plaintext.size() + tagSize);
    written = 0;
    if (!plaintext.empty() &&
        EVP_EncryptUpdate(context.get(), bytes(out) + nonceSize, &written, bytes(plaintext),
                          static_cast<int>(plaintext.size())) != 1) {
        return std::nullopt;
    }
    int finished = 0;
    if (EVP_EncryptFinal_ex(context.get(), bytes(out) + nonceSize + written, &finished) != 1) {
        return std::nullopt;
    }
    const std::size_t cipherSize = static_cast<std::size_t>(written + finished);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize),
                            bytes(out) + nonceSize + cipherSize) != 1) {
        return std::nullopt;
    }
    out.resize(nonceSize + cipherSize + tagSize);
    return out;
}

std::optional<std::string> AesGcm::open(std::string_view key, std::string_view sealed,
                                        std::string_view associatedData) {
    if (key.size() != keySize || sealed.size() < nonceSize + tagSize) {
        return std::nullopt;
    }
    const auto nonce = sealed.substr(0, nonceSize);
    const auto cipher = sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize);
    std::string tag(sealed.substr(sealed.size() - tagSize));
    auto context = newContext();
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1) {
        return std::nullopt;
    }
    int written = 0;
    if (!associatedData.empty() &&
        EVP_DecryptUpdate(context.get(), nullptr, &written, bytes(associatedData),
                          static_cast<int>(associatedData.size())) != 1) {
        return std::nullopt;
    }
    std::string out(cipher.size(), '\0');
    written = 0;
    if (!cipher.empty() &&
        EVP_DecryptUpdate(context.get(), bytes(out), &written, bytes(cipher), static_cast<int>(cipher.size())) != 1) {
        return std::nullopt;
    }
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), bytes(tag)) != 1) {
        return std::nullopt;
    }
    int finished = 0;
    if (EVP_DecryptFinal_ex(context.get(), bytes(out) + written, &finished) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + finished));
    return out;
}

} // namespace platform
