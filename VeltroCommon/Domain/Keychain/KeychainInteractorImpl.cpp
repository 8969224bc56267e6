/*
 * Hands each token call unchanged to a repository, which therefore decides when and on which
 * thread the callbacks run.
 */
#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"

#include "VeltroCommon/Data/Keychain/KeychainRepositoryImpl.hpp"

namespace veltro {

// Each interactor creates a repository of its own, so tokens are common to all instances only
// through the storage beneath it, not through this object.
KeychainInteractorImpl::KeychainInteractorImpl() : repository_(std::make_shared<KeychainRepositoryImpl>()) {}

void KeychainInteractorImpl::getToken(const std::string& type, TokenSuccess success, Failure failure) {
    repository_->getToken(type, std::move(success), std::move(failure));
}

void KeychainInteractorImpl::saveToken(const std::string& token, const std::string& type,
                                       platform::TimePoint expiryDateTime, std::optional<bool> isBiometrics,
                                       SaveSuccess success, Failure failure) {
    repository_->saveToken(token, type, expiryDateTime, isBiometrics, std::move(success), std::move(failure));
}

void KeychainInteractorImpl::removeTokenItem(const std::string& type) {
    repository_->removeTokenItem(type);
}

} // namespace veltro
