#pragma once

#include <memory>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

// The failures of the repositories that read sales error bodies.
struct SalesRepositoryErrors {
    // SalesErrorEntity::parse of the error answer and the failure's category.
    static std::shared_ptr<veltro::ErrorEntity> gateway(const std::shared_ptr<veltro::ConnectionErrorResponse>& error);
    // A 2xx answer that does not decode (SalesErrorEntity::parse of no answer).
    static std::shared_ptr<veltro::ErrorEntity> parser();
};

} // namespace rizirara
