/*
 * Reads a usage answer from the body text down to its lines: the text must be a JSON object, the
 * object must have its three plan texts, and then each listed line is read by UsageSubscriber. A
 * failure in the first two steps refuses the whole answer, while a bad line costs just that line.
 */
#include "Rizirara/Domain/Usage/UsageEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<UsageEntity> UsageEntity::parse(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromDictionary(*json) : nullptr;
}

std::shared_ptr<UsageEntity> UsageEntity::fromDictionary(const nlohmann::json& dictionary) {
    auto code = JSONFieldReader::string(dictionary, "plancode");
    auto name = JSONFieldReader::string(dictionary, "planname");
    auto type = JSONFieldReader::string(dictionary, "plantype");
    // Tests for absence, not for content, so an empty plan name is accepted.
    if (!code || !name || !type) {
        return nullptr;
    }
    std::shared_ptr<UsageEntity> usage(new UsageEntity());
    usage->planCode = std::move(*code);
    usage->planName = std::move(*name);
    usage->planType = std::move(*type);
    if (auto lines = JSONFieldReader::objects(dictionary, "subscriberList")) {
        for (const auto& object : *lines) {
            if (auto line = UsageSubscriber::fromDictionary(object)) {
                usage->subscriberList.push_back(std::move(line));
            }
        }
    }
    return usage;
}

} // namespace rizirara
