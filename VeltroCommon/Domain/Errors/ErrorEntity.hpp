#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"

namespace veltro {

// The one error value of every layer: the category of the failure, the error
// code and text (the server's or the system's own), the HTTP status of the
// answer that carried it (999 when there was none) and the URL of the request
// whose error answer was read. Held as std::shared_ptr<ErrorEntity>.
class ErrorEntity : public BaseEntity {
public:
    explicit ErrorEntity(ErrorConstants errorConstant, std::optional<std::string> code = std::nullopt,
                         std::optional<std::string> message = std::nullopt, long long statusCode = 999);
    ~ErrorEntity() override = default;

    ErrorConstants errorConstant;
    std::optional<std::string> code;
    std::optional<std::string> message;
    long long statusCode = 999;
    std::optional<std::string> api;
};

} // namespace veltro
