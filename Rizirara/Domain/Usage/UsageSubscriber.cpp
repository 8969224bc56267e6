#include "Rizirara/Domain/Usage/UsageSubscriber.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

namespace {

// The buckets of an object of bucket arrays, each followed by its hotspot bucket.
std::vector<std::shared_ptr<UsageBucket>> bucketsOf(const nlohmann::json& dictionary, const char* key) {
    std::vector<std::shared_ptr<UsageBucket>> buckets;
    const auto* members = JSONFieldReader::object(dictionary, key);
    if (!members) {
        return buckets;
    }
    for (const auto& [name, value] : members->items()) {
        if (!value.is_array() ||
            !std::all_of(value.begin(), value.end(), [](const nlohmann::json& e) { return e.is_object(); })) {
            continue;
        }
        auto bucket = std::make_shared<UsageBucket>(name, std::vector<nlohmann::json>(value.begin(), value.end()));
        buckets.push_back(bucket);
        if (!bucket->hotspotList.empty()) {
            buckets.push_back(std::make_shared<UsageBucket>(UsageSubscriber::MOBILE_HOTSPOT_KEY, bucket->hotspotList));
        }
    }
    return buckets;
}

} // namespace

std::shared_ptr<UsageSubscriber> UsageSubscriber::fromDictionary(const nlohmann::json& dictionary) {
    auto id = JSONFieldReader::string(dictionary, "subscriberId");
    if (!id) {
        return nullptr;
    }
    std::shared_ptr<UsageSubscriber> line(new UsageSubscriber());
    line->subscriberId = std::move(*id);
    if (const auto* period = JSONFieldReader::object(dictionary, "billPeriod")) {
        line->billPeriod = BillPeriod::fromDictionary(*period);
    }
    line->billSequence = JSONFieldReader::wholeNumber(dictionary, "billSequence");
    line->sharedBuckets = bucketsOf(dictionary, "sharedBuckets");
    line->individualBuckets = bucketsOf(dictionary, "individualBuckets");
    return line;
}

} // namespace rizirara
