/*
 * Fills an error from its category and optional details, moving the texts in; api stays empty
 * until someone assigns it.
 */
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <utility>

namespace veltro {

ErrorEntity::ErrorEntity(ErrorConstants errorConstant, std::optional<std::string> code,
                         std::optional<std::string> message, long long statusCode)
    : errorConstant(errorConstant), code(std::move(code)), message(std::move(message)), statusCode(statusCode) {}

} // namespace veltro
