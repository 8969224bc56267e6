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
//
// The five fields are plain public members, read and written directly (as
// the gateway envelope and the sales error body do when they fill one in):
// no subclass reads or stores a field in a way of its own, and every caller
// is built with this header, so accessor functions, virtual or not, would be
// calls that only ever reach the member.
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
