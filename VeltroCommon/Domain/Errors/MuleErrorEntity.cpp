/*
 * Turns a gateway answer into an error value: parse() rules out missing or non-object bodies, the
 * constructor picks the object to read, and setErrorFromJson() takes the code and message from it.
 */
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace veltro {

namespace {

// A member of another type counts as missing, so a numeric code such as 108 is ignored.
std::optional<std::string> stringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

} // namespace

MuleErrorEntity::MuleErrorEntity(ErrorConstants errorConstant, long long status, const nlohmann::json& data)
    : ErrorEntity(errorConstant, std::nullopt, std::nullopt, status) {
    if (!data.is_object()) {
        code = std::to_string(status);
        return;
    }
    auto errors = data.find("errors");
    // An empty array passes all_of, so it ends here with code and message unset and the top level
    // unread. An array with any non-object entry fails the test: {"errors": ["x"], "code": "A"}
    // gives code "A".
    if (errors != data.end() && errors->is_array() &&
        std::all_of(errors->begin(), errors->end(), [](const nlohmann::json& entry) { return entry.is_object(); })) {
        if (!errors->empty()) {
            setErrorFromJson(errors->front());
        }
        return;
    }
    setErrorFromJson(data);
}

void MuleErrorEntity::setErrorFromJson(const nlohmann::json& object) {
    // The later key wins when both hold text: code "1" with errorCode "2" gives "2". The message
    // keys below follow the same rule.
    for (const char* key : {"code", "errorCode"}) {
        if (auto value = stringMember(object, key)) {
            code = std::move(value);
        }
    }
    for (const char* key : {"message", "errorMessage"}) {
        if (auto value = stringMember(object, key)) {
            message = std::move(value);
        }
    }
}

std::shared_ptr<ErrorEntity> MuleErrorEntity::parse(const std::shared_ptr<ConnectionResponse>& response,
                                                    ErrorConstants errorConstant) {
    if (!response) {
        return std::make_shared<ErrorEntity>(errorConstant);
    }
    auto body = BaseEntity::parseJSON(response->data);
    if (!body || !body->is_object()) {
        return std::make_shared<ErrorEntity>(errorConstant);
    }
    std::shared_ptr<ErrorEntity> error = std::make_shared<MuleErrorEntity>(errorConstant, response->status, *body);
    if (response->request) {
        error->api = response->request->requestURL;
    }
    return error;
}

} // namespace veltro
