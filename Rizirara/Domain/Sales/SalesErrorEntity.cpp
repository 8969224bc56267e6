/*
 * Turns the body of a failed sales request into an error with a code, a message and a category.
 * `parse` checks that there is an answer with a JSON object, then the constructor picks the one
 * object that describes the error and hands it to `setErrorFromJson`. An error built by `parse`
 * also gets the request's URL when the answer knows its request.
 */
#include "Rizirara/Domain/Sales/SalesErrorEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace rizirara {

using veltro::ErrorConstants;

SalesErrorEntity::SalesErrorEntity(ErrorConstants errorConstant, long long status, const nlohmann::json& data)
    : ErrorEntity(errorConstant, std::nullopt, std::nullopt, status) {
    const nlohmann::json* errors = nullptr;
    if (data.is_object()) {
        auto error = data.find("error");
        if (error != data.end() && error->is_object()) {
            auto found = error->find("errors");
            if (found != error->end()) {
                errors = &*found;
            }
        }
    }
    // A single entry that is not an object rejects the whole list, and the top level of `data` is
    // read instead.
    const bool listOfObjects =
        errors && errors->is_array() &&
        std::all_of(errors->begin(), errors->end(), [](const nlohmann::json& entry) { return entry.is_object(); });
    if (listOfObjects) {
        // An empty list ends the search: code and message stay unset, and the top level is not
        // tried.
        if (!errors->empty()) {
            setErrorFromJson(errors->front());
        }
    } else if (errors && errors->is_object()) {
        setErrorFromJson(*errors);
    } else if (data.is_object()) {
        setErrorFromJson(data);
    } else {
        code = std::to_string(status);
    }
    if (this->errorConstant == ErrorConstants::error_INTERNAL) {
        this->errorConstant = ErrorConstants::error_EXTERNAL;
    }
}

// Later keys win: with "code" = "A" and "errorCode" = "B" the code is "B". A value that is not a
// string is skipped and keeps what an earlier key gave.
void SalesErrorEntity::setErrorFromJson(const nlohmann::json& object) {
    auto assign = [&object](const char* key, std::optional<std::string>& field) {
        auto it = object.find(key);
        if (it != object.end() && it->is_string()) {
            field = it->get<std::string>();
        }
    };
    assign("code", code);
    assign("errorCode", code);
    assign("message", message);
    assign("errorMessage", message);
    assign("description", message);
    assign("errorDescription", message);
}

std::shared_ptr<veltro::ErrorEntity> SalesErrorEntity::parse(const std::shared_ptr<veltro::ConnectionResponse>& response,
                                                             ErrorConstants errorConstant) {
    if (!response) {
        return std::make_shared<ErrorEntity>(errorConstant);
    }
    auto body = veltro::BaseEntity::parseJSON(response->data);
    if (!body || !body->is_object()) {
        return std::make_shared<ErrorEntity>(errorConstant);
    }
    std::shared_ptr<ErrorEntity> error = std::make_shared<SalesErrorEntity>(errorConstant, response->status, *body);
    if (response->request) {
        error->api = response->request->requestURL;
    }
    return error;
}

} // namespace rizirara
