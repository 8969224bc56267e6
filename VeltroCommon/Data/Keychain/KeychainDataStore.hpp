#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Security/KeychainError.hpp"

namespace veltro {

class ErrorEntity;

// Where tokens are kept: items by name ("magauthtoken", "loginauthtoken",
// "TouchIDRefreshToken"). Implementations hold no state of their own, so one
// stateless object stands for the whole store.
class KeychainDataStore {
public:
    using TokenSuccess = std::function<void(std::optional<std::string>)>;
    using SaveSuccess = std::function<void()>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    virtual ~KeychainDataStore() = default;

    virtual void getToken(const std::string& type, TokenSuccess success, Failure failure) const = 0;
    virtual void saveToken(const std::string& token, const std::string& type, platform::TimePoint expiryDateTime,
                           std::optional<bool> isBiometrics, SaveSuccess success, Failure failure) const = 0;
    // An error when the removal failed.
    virtual std::optional<platform::KeychainError> removeTokenItem(const std::string& type) const = 0;
    virtual std::optional<platform::KeychainError> clear() const = 0;
};

} // namespace veltro
