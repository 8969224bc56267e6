#include "Sandbox/CollectionBatches.hpp"

namespace sandbox {

void CollectionBatches::record(CollectionBatch batch) {
    std::lock_guard lock(mutex_);
    batches_.push_back(std::move(batch));
}

std::vector<CollectionBatch> CollectionBatches::all() const {
    std::lock_guard lock(mutex_);
    return batches_;
}

std::vector<CollectionBatch> CollectionBatches::ofType(const std::string& dataType) const {
    std::lock_guard lock(mutex_);
    std::vector<CollectionBatch> matching;
    for (const auto& batch : batches_) {
        if (batch.dataType == dataType) {
            matching.push_back(batch);
        }
    }
    return matching;
}

std::size_t CollectionBatches::count() const {
    std::lock_guard lock(mutex_);
    return batches_.size();
}

void CollectionBatches::clear() {
    std::lock_guard lock(mutex_);
    batches_.clear();
}

} // namespace sandbox
