#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Usage/UsageSubscriber.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The usage answer of a line: the account's plan and the lines it lists.
class UsageEntity : public veltro::BaseEntity {
public:
    // The body as a usage answer; nothing when it is not a JSON object or
    // lacks one of the three plan texts.
    static std::shared_ptr<UsageEntity> parse(const std::string& data);
    // Nothing when "plancode", "planname" or "plantype" is not text. Lines
    // without a "subscriberId" are left out; a "subscriberList" that is not an
    // array of objects gives no lines.
    static std::shared_ptr<UsageEntity> fromDictionary(const nlohmann::json& dictionary);

    std::string planCode;
    std::string planName;
    std::string planType;
    std::vector<std::shared_ptr<UsageSubscriber>> subscriberList;

private:
    UsageEntity() = default;
};

} // namespace rizirara
