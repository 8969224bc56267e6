#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

class ConnectionResponse;

// An ErrorEntity read from a gateway error body: code and text from the first
// entry of an "errors" array of objects, else from the top level of the body.
class MuleErrorEntity : public ErrorEntity {
public:
    // Code and message from `data` when it is an object; otherwise the code is
    // the decimal text of `status`.
    MuleErrorEntity(ErrorConstants errorConstant, long long status, const nlohmann::json& data);

    // The error of a failed request. Without an answer, or when its body is not
    // a JSON object, a plain ErrorEntity of the category (status 999, no api);
    // otherwise a MuleErrorEntity with the answer's status and the request's URL.
    static std::shared_ptr<ErrorEntity> parse(const std::shared_ptr<ConnectionResponse>& response,
                                              ErrorConstants errorConstant);

private:
    void setErrorFromJson(const nlohmann::json& object);
};

} // namespace veltro
