/*
 * Builds the errors that repositories hand to `failure`: fixed categories for what goes wrong on
 * this side, and MuleErrorEntity::parse for what the gateway answered. Each call makes a new
 * entity, so callers share none. The logging helpers report only and leave the failing to the
 * caller.
 */
#include "Rizirara/Data/Common/RepositoryErrors.hpp"

#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

using veltro::ErrorConstants;
using veltro::ErrorEntity;

std::shared_ptr<ErrorEntity> RepositoryErrors::internal() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

std::shared_ptr<ErrorEntity> RepositoryErrors::parser() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER);
}

std::shared_ptr<ErrorEntity> RepositoryErrors::external() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL);
}

std::shared_ptr<ErrorEntity> RepositoryErrors::signInRequired() {
    // The code lets a screen tell a missing sign-in from another error_FORBIDDEN.
    return std::make_shared<ErrorEntity>(ErrorConstants::error_FORBIDDEN, std::string(kSignInRequired));
}

std::shared_ptr<ErrorEntity> RepositoryErrors::gateway(const std::shared_ptr<veltro::ConnectionErrorResponse>& error) {
    // A failure that arrives without an error object still yields an entity, so `failure` is not
    // handed null on this path.
    if (!error) {
        return std::make_shared<ErrorEntity>(ErrorConstants::error_UNKNOWN);
    }
    return veltro::MuleErrorEntity::parse(error->connectionResponse, error->errorConstants);
}

void RepositoryErrors::logUndecodable(const std::string& function, const char* file, int line) {
    logUndecodable("Could not create entity", function, file, line);
}

void RepositoryErrors::logUndecodable(const std::string& message, const std::string& function, const char* file,
                                      int line) {
    // A null `file` is logged as an empty name.
    veltro::showDebugMessage(message, std::nullopt, file ? file : "", function, line);
}

} // namespace rizirara
