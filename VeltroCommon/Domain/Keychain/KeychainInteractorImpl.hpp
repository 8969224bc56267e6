#pragma once

#include <memory>

#include "VeltroCommon/Domain/Keychain/KeychainInteractor.hpp"

namespace veltro {

class KeychainRepository;

// Forwards every operation to a keychain repository (a new
// KeychainRepositoryImpl unless replaced); results pass through unchanged.
// It is `final`: its holders take the KeychainInteractor interface, where a
// test substitutes, so nothing has a reason to derive from it.
class KeychainInteractorImpl final : public KeychainInteractor {
public:
    KeychainInteractorImpl();

    const std::shared_ptr<KeychainRepository>& repository() const { return repository_; }
    void setRepository(std::shared_ptr<KeychainRepository> repository) { repository_ = std::move(repository); }

    void getToken(const std::string& type, TokenSuccess success, Failure failure) override;
    void saveToken(const std::string& token, const std::string& type,
                   platform::TimePoint expiryDateTime, std::optional<bool> isBiometrics,
                   SaveSuccess success, Failure failure) override;
    void removeTokenItem(const std::string& type) override;

private:
    std::shared_ptr<KeychainRepository> repository_;
};

} // namespace veltro
