#include "VeltroCommon/Domain/Session/TokenStore.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

void EmptyTokenStore::getToken(AuthType type, Success success, Failure failure) {
    platform::DispatchQueue::main()->async([type, failure = std::move(failure)] {
        if (failure) {
            failure(std::make_shared<ErrorEntity>(ErrorConstants::error_AUTH_FAIL, std::nullopt,
                                                  "No token stored for " + std::string(rawValue(type))));
        }
    });
}

void EmptyTokenStore::removeTokenItem(AuthType) {}

} // namespace veltro
