#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace veltro {

class ErrorEntity;

// Token storage over a keychain data store; none of the operations reports an
// error to its caller other than through the read and save callbacks.
// isBiometrics has no default value here: a default can only close a C++
// parameter list, and the callbacks follow it, so a plain save passes
// std::nullopt (the same as leaving the flag out).
class KeychainRepository {
public:
    using TokenSuccess = std::function<void(std::optional<std::string>)>;
    using SaveSuccess = std::function<void()>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    virtual ~KeychainRepository() = default;

    virtual void getToken(const std::string& type, TokenSuccess success, Failure failure) = 0;
    virtual void saveToken(const std::string& token, const std::string& type, platform::TimePoint expiryDateTime,
                           std::optional<bool> isBiometrics, SaveSuccess success, Failure failure) = 0;
    virtual void removeTokenItem(const std::string& type) = 0;
    virtual void clear() = 0;
};

} // namespace veltro
