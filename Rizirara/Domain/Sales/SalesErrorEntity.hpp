#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {
class ConnectionResponse;
} // namespace veltro

namespace rizirara {

// An ErrorEntity read from the error body of the sales services: the entry is
// looked for under "error" -> "errors" (a list or a single object), else at the
// top level; error_INTERNAL is reported as error_EXTERNAL.
class SalesErrorEntity : public veltro::ErrorEntity {
public:
    // Code and message from `data`; when it is not an object, the code is the
    // decimal text of `status`.
    SalesErrorEntity(veltro::ErrorConstants errorConstant, long long status, const nlohmann::json& data);

    // The error of a failed request. Without an answer, or when its body is not
    // a JSON object, a plain ErrorEntity of the category (status 999, no api);
    // otherwise a SalesErrorEntity with the answer's status and the request's URL.
    static std::shared_ptr<veltro::ErrorEntity> parse(const std::shared_ptr<veltro::ConnectionResponse>& response,
                                                      veltro::ErrorConstants errorConstant);

private:
    void setErrorFromJson(const nlohmann::json& object);
};

} // namespace rizirara
