#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

#include "Platform/Text/StringTable.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltroui {

namespace {
bool hasText(const std::optional<std::string>& text) {
    return text && text->find_first_not_of(" \t\r\n") != std::string::npos;
}
} // namespace

// The program's own messages, in the device's language (each keyed by its English text).
std::string ErrorMessages::getErrorMessage(veltro::ErrorConstants kind) {
    using E = veltro::ErrorConstants;
    switch (kind) {
        case E::error_NO_CONNECTIVITY:
            return platform::StringTable::text("You appear to be offline. Check your connection and try again.");
        case E::error_NETWORK_TIMEOUT: return platform::StringTable::text("The request took too long. Please try again.");
        case E::error_AUTH_FAIL: return platform::StringTable::text("Your session has ended. Please sign in again.");
        case E::error_FORBIDDEN: return platform::StringTable::text("You do not have access to this feature.");
        case E::error_NO_LOCATION_SERVICE: return platform::StringTable::text("Location services are turned off.");
        default: return platform::StringTable::text("Something went wrong. Please try again later.");
    }
}

std::string ErrorMessages::getErrorMessage(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (!error) return getErrorMessage(veltro::ErrorConstants::error_UNKNOWN);
    return hasText(error->message) ? *error->message : getErrorMessage(error->errorConstant);
}

std::string ErrorMessages::getAuthErrorMessage(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (error && error->errorConstant == veltro::ErrorConstants::error_AUTH_FAIL && !hasText(error->message)) {
        return platform::StringTable::text("The user name or password is not correct.");
    }
    return getErrorMessage(error);
}

std::string ErrorMessages::getDebugMessage(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (!error) return "error: none";
    return "error " + std::to_string(static_cast<int>(error->errorConstant)) + " code " + error->code.value_or("-") +
           " status " + std::to_string(error->statusCode) + ": " + error->message.value_or("");
}

} // namespace veltroui
