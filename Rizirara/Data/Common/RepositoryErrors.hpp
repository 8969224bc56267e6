#pragma once

#include <memory>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

// The failures a repository reports: its own (no code, no message, status
// 999) and those of the gateway, read from the error answer.
struct RepositoryErrors {
    // The code of signInRequired().
    static constexpr const char* kSignInRequired = "SIGN_IN_REQUIRED";
    // A precondition is missing: no session, no device number, an empty id or list.
    static std::shared_ptr<veltro::ErrorEntity> internal();
    // A 2xx answer that does not decode.
    static std::shared_ptr<veltro::ErrorEntity> parser();
    // A downloaded document that cannot be stored.
    static std::shared_ptr<veltro::ErrorEntity> external();
    // What only a person signed in may read or change, asked for without a
    // sign-in session: error_FORBIDDEN with the code "SIGN_IN_REQUIRED".
    static std::shared_ptr<veltro::ErrorEntity> signInRequired();
    // The gateway's code and message when the error answer has them
    // (MuleErrorEntity::parse of the answer and the failure's category).
    static std::shared_ptr<veltro::ErrorEntity> gateway(const std::shared_ptr<veltro::ConnectionErrorResponse>& error);
    // Logs "Could not create entity" for the named function (QA mode only).
    static void logUndecodable(const std::string& function, const char* file = __builtin_FILE(),
                               int line = __builtin_LINE());
    // Logs `message` for the named function (QA mode only).
    static void logUndecodable(const std::string& message, const std::string& function, const char* file,
                               int line);
};

} // namespace rizirara
