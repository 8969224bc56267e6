#pragma once

#include "Platform/Security/KeychainStore.hpp"

#include <memory>

namespace platform {

// Keychain items in the desktop's Secret Service (the session's platform
// keystore, reached over D-Bus), in its default collection. Each item is one
// secret whose attributes are its address (service, access group, account);
// the value and its protection travel and rest inside the secret. Every
// failure of the service reads as notAvailable.
class KeychainSecretStore : public KeychainStore {
public:
    // nullptr when no Secret Service answers on the session bus.
    static std::unique_ptr<KeychainSecretStore> connect();
    ~KeychainSecretStore() override;

    KeychainSecretStore(const KeychainSecretStore&) = delete;
    KeychainSecretStore& operator=(const KeychainSecretStore&) = delete;

    Found find(const std::string& service, const std::optional<std::string>& group,
               const std::string& account) override;
    std::optional<KeychainError> save(const Item& item) override;
    std::optional<KeychainError> remove(const std::string& service, const std::optional<std::string>& group,
                                        const std::string& account) override;
    std::optional<KeychainError> removeAll(const std::string& service,
                                           const std::optional<std::string>& group) override;

    // The schema name the items carry (for tools that look them up).
    static const char* schemaName();

private:
    struct Connection;
    explicit KeychainSecretStore(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
};

} // namespace platform
