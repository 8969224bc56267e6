#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Session/AuthType.hpp"

namespace veltro {

class ErrorEntity;

// Where the session tokens outlive a run (the keychain).
class TokenStore {
public:
    using Success = std::function<void(std::optional<std::string>)>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    virtual ~TokenStore() = default;
    // Delivers the usable stored token of `type`, or an error when there is none.
    virtual void getToken(AuthType type, Success success, Failure failure) = 0;
    virtual void removeTokenItem(AuthType type) = 0;
};

// A store that holds nothing: every read fails later on the main queue with
// an error_AUTH_FAIL error.
class EmptyTokenStore final : public TokenStore {
public:
    void getToken(AuthType type, Success success, Failure failure) override;
    void removeTokenItem(AuthType type) override;
};

} // namespace veltro
