#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace veltro {

class ErrorEntity;

// The entry point to token storage: read, save and remove a token by item name
// ("magauthtoken", "loginauthtoken", "TouchIDRefreshToken"). Every instance
// sees the same tokens.
class KeychainInteractor {
public:
    using TokenSuccess = std::function<void(std::optional<std::string>)>;
    using SaveSuccess = std::function<void()>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    virtual ~KeychainInteractor() = default;

    // Exactly one callback, once. An empty text (expired, stamp-less or missing
    // plain item) arrives on the caller's thread before the call returns; a
    // token, no value (biometric item only) and every failure arrive later on
    // the main queue.
    virtual void getToken(const std::string& type, TokenSuccess success, Failure failure) = 0;
    // Returns at once; exactly one callback later on the main queue. A plain
    // save passes std::nullopt for isBiometrics: a C++ default could only
    // stand after the callbacks.
    virtual void saveToken(const std::string& token, const std::string& type,
                           platform::TimePoint expiryDateTime, std::optional<bool> isBiometrics,
                           SaveSuccess success, Failure failure) = 0;
    // Synchronous; never fails towards the caller.
    virtual void removeTokenItem(const std::string& type) = 0;
};

} // namespace veltro
