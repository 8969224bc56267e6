#pragma once

#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"

#include <memory>
#include <string>

namespace veltro {
class ErrorEntity;
}

namespace veltroui {

// Texts shown for errors; never empty.
class ErrorMessages {
public:
    // The server's message when it gave one, else the text of the error's kind.
    static std::string getErrorMessage(const std::shared_ptr<veltro::ErrorEntity>& error);
    static std::string getErrorMessage(veltro::ErrorConstants kind);
    // The sign-in screen's wording of the same.
    static std::string getAuthErrorMessage(const std::shared_ptr<veltro::ErrorEntity>& error);
    // Kind, code, status and message for the debug log.
    static std::string getDebugMessage(const std::shared_ptr<veltro::ErrorEntity>& error);
};

} // namespace veltroui
