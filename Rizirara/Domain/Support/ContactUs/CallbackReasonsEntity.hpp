#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One reason a customer can pick for a call back. Both fields are set only
// when "code" and "title" are both texts.
class CallbackReasonEntity {
public:
    explicit CallbackReasonEntity(const nlohmann::json& data);
    std::optional<std::string> id;     // "code"
    std::optional<std::string> label;  // "title", sent as the call-back's intent
};

// The call-back reasons document: a JSON array of reason objects, in the
// order the call-back screen lists them.
class CallbackReasonsEntity : public veltro::BaseEntity {
public:
    explicit CallbackReasonsEntity(const std::vector<nlohmann::json>& dataList);
    // Nothing when the top level is not an array of objects.
    static std::shared_ptr<CallbackReasonsEntity> parse(const std::string& data);

    std::vector<CallbackReasonEntity> callbackReasons;
};

} // namespace rizirara
