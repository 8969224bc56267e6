/*
 * Loads libcrypto once and looks up by name each function of the table. It is all or nothing: a
 * single missing function makes get() return null, so callers test that pointer and not the
 * separate slots.
 */
#include "Platform/System/CryptoLibrary.hpp"

#include "Platform/System/LoadedLibrary.hpp"

#include <optional>
#include <string>
#include <type_traits>

namespace platform {
namespace {

std::optional<CryptoLibrary> loadCrypto() {
    std::string why;
    const auto file = LoadedLibrary::open("libcrypto.so.3", why);
    if (!file) return std::nullopt;
    CryptoLibrary crypto;
    bool complete = true;
    // The slot's own type, taken from the OpenSSL headers, selects the function type to look up.
    // Once a name is missing, later successes cannot set the flag back.
    const auto take = [&](auto& slot, const char* name) {
        slot = file->function<std::remove_reference_t<decltype(slot)>>(name);
        complete = complete && slot != nullptr;
    };
    take(crypto.Digest, "EVP_Digest");
    take(crypto.MD_fetch, "EVP_MD_fetch");
    take(crypto.md5, "EVP_md5");
    take(crypto.sha1, "EVP_sha1");
    take(crypto.sha256, "EVP_sha256");
    take(crypto.HMAC, "HMAC");
    take(crypto.RAND_bytes, "RAND_bytes");
    take(crypto.thread_stop, "OPENSSL_thread_stop");
    take(crypto.CIPHER_CTX_new, "EVP_CIPHER_CTX_new");
    take(crypto.CIPHER_CTX_free, "EVP_CIPHER_CTX_free");
    take(crypto.CIPHER_CTX_ctrl, "EVP_CIPHER_CTX_ctrl");
    take(crypto.aes_256_gcm, "EVP_aes_256_gcm");
    take(crypto.EncryptInit_ex, "EVP_EncryptInit_ex");
    take(crypto.EncryptUpdate, "EVP_EncryptUpdate");
    take(crypto.EncryptFinal_ex, "EVP_EncryptFinal_ex");
    take(crypto.DecryptInit_ex, "EVP_DecryptInit_ex");
    take(crypto.DecryptUpdate, "EVP_DecryptUpdate");
    take(crypto.DecryptFinal_ex, "EVP_DecryptFinal_ex");
    if (!complete) return std::nullopt;
    return crypto;
}

} // namespace

const CryptoLibrary* CryptoLibrary::get() {
    // Concurrent first callers wait for the one load. A failure is kept too, so the library is not
    // tried again in this run.
    static const std::optional<CryptoLibrary> loaded = loadCrypto();
    return loaded ? &*loaded : nullptr;
}

} // namespace platform
