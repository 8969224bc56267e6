#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

// One upload the collection endpoint received.
struct CollectionBatch {
    std::string dataType;                    // from the endpoint's path
    std::vector<std::string> subscriberIds;  // each event's "coreData" "appSubscriberId" ("" when absent)
    nlohmann::json envelope;                 // the body as sent

    std::size_t eventCount() const { return subscriberIds.size(); }
};

// Every batch the Sandbox accepted, in arrival order. Thread-safe.
class CollectionBatches {
public:
    void record(CollectionBatch batch);
    std::vector<CollectionBatch> all() const;
    std::vector<CollectionBatch> ofType(const std::string& dataType) const;
    std::size_t count() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<CollectionBatch> batches_;
};

} // namespace sandbox
