/*
 * Turns the answer to a text-message request into a success flag, from raw text through parse or
 * from a JSON value through make.
 */
#include "Rizirara/Domain/Accounts/Notification/NotificationEntity.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

std::shared_ptr<NotificationEntity> NotificationEntity::make(const nlohmann::json& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto response = json.find("sendnotificationresponse");
    if (response == json.end() || !response->is_object()) {
        return nullptr;
    }
    auto status = response->find("status");
    if (status == response->end() || !status->is_string()) {
        return nullptr;
    }
    std::string text = status->get<std::string>();
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any other string still gives an entity: "SUCCESS" yields true and "failed" yields false,
    // while a null pointer means the answer had the wrong shape.
    return std::make_shared<NotificationEntity>(text == "success");
}

std::shared_ptr<NotificationEntity> NotificationEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return nullptr;
    }
    return make(*json);
}

} // namespace rizirara
