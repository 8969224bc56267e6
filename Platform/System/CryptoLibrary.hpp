#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace platform {

// The functions of OpenSSL's libcrypto the digests, the keyed hashes and the
// sealed files use, from the library loaded at its first use instead of with
// the program: it binds thousands of symbols as it loads, and the first frame
// needs none of it (the transport's library brings it in anyway, later).
struct CryptoLibrary {
    decltype(&::EVP_Digest) Digest = nullptr;
    decltype(&::EVP_MD_fetch) MD_fetch = nullptr;
    decltype(&::EVP_md5) md5 = nullptr;
    decltype(&::EVP_sha1) sha1 = nullptr;
    decltype(&::EVP_sha256) sha256 = nullptr;
    decltype(&::HMAC) HMAC = nullptr;
    decltype(&::RAND_bytes) RAND_bytes = nullptr;
    decltype(&::OPENSSL_thread_stop) thread_stop = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) CIPHER_CTX_new = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) CIPHER_CTX_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) CIPHER_CTX_ctrl = nullptr;
    decltype(&::EVP_aes_256_gcm) aes_256_gcm = nullptr;
    decltype(&::EVP_EncryptInit_ex) EncryptInit_ex = nullptr;
    decltype(&::EVP_EncryptUpdate) EncryptUpdate = nullptr;
    decltype(&::EVP_EncryptFinal_ex) EncryptFinal_ex = nullptr;
    decltype(&::EVP_DecryptInit_ex) DecryptInit_ex = nullptr;
    decltype(&::EVP_DecryptUpdate) DecryptUpdate = nullptr;
    decltype(&::EVP_DecryptFinal_ex) DecryptFinal_ex = nullptr;

    // The library, loaded (waiting for a load under way); null when it
    // cannot be loaded or lacks a function.
    static const CryptoLibrary* get();
};

} // namespace platform
