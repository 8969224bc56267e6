#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltroui {

namespace {
bool hasText(const std::optional<std::string>& text) {
    return text && text->find_first_not_of(" \t\r\n") != std::string::npos;
}
} // namespace

std::string ErrorMessages::getErrorMessage(veltro::ErrorConstants kind) {
    using E = veltro::ErrorConstants;
    switch (kind) {
        case E::error_NO_CONNECTIVITY: return "You appear to be offline. Check your connection and try again.";
        case E::error_NETWORK_TIMEOUT: return "The request took too long. Please try again.";
        case E::error_AUTH_FAIL: return "Your session has ended. Please sign in again.";
        case E::error_FORBIDDEN: return "You do not have access to this feature.";
        case E::error_NO_LOCATION_SERVICE: return "Location services are turned off.";
        default: return "Something went wrong. Please try again later.";
    }
}

std::string ErrorMessages::getErrorMessage(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (!error) return getErrorMessage(veltro::ErrorConstants::error_UNKNOWN);
    return hasText(error->message) ? *error->message : getErrorMessage(error->errorConstant);
}

std::string ErrorMessages::getAuthErrorMessage(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (error && error->errorConstant == veltro::ErrorConstants::error_AUTH_FAIL && !hasText(error->message)) {
        return "The user name or password is not correct.";
    }
    return getErrorMessage(error);
}

std::string ErrorMessages::getDebugMessage(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (!error) return "error: none";
    return "error " + std::to_string(static_cast<int>(error->errorConstant)) + " code " + error->code.value_or("-") +
           " status " + std::to_string(error->statusCode) + ": " + error->message.value_or("");
}

} // namespace veltroui
