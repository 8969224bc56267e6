/*
 * Copies an error for analytics with an empty message and leaves the caller's object as it was, so
 * the same error can still be shown to the user.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressErrorAnalytics.hpp"

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <string>

namespace veltro {

std::shared_ptr<ErrorEntity> AddressErrorAnalytics::reported(const std::shared_ptr<ErrorEntity>& error) {
    if (!error) return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, std::string(), 0);
    return std::make_shared<ErrorEntity>(error->errorConstant, error->code, std::string(), error->statusCode);
}

} // namespace veltro
