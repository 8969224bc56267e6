#pragma once

#include <memory>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

// Which error body a repository reads its failures from: the gateway
// envelope (MuleErrorEntity) or the sales error body (SalesErrorEntity).
enum class ErrorReader { gateway, sales };

// The failures of the repositories that read sales error bodies.
struct SalesRepositoryErrors {
    // SalesErrorEntity::parse of the error answer and the failure's category.
    static std::shared_ptr<veltro::ErrorEntity> gateway(const std::shared_ptr<veltro::ConnectionErrorResponse>& error);
    // A 2xx answer that does not decode (SalesErrorEntity::parse of no answer).
    static std::shared_ptr<veltro::ErrorEntity> parser();

    // The failure of a request as `reader` reads it.
    static std::shared_ptr<veltro::ErrorEntity> read(ErrorReader reader,
                                                     const std::shared_ptr<veltro::ConnectionErrorResponse>& error);
    // A 2xx answer that does not decode, as `reader` reports it.
    static std::shared_ptr<veltro::ErrorEntity> undecodable(ErrorReader reader);
};

} // namespace rizirara
