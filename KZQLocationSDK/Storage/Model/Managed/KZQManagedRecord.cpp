#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedRecord.hpp"

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"

namespace kzq {

KZQManagedRecord KZQManagedRecord::fromModel(const KZQRecord& record, const std::string& fallbackDataType) {
    KZQManagedRecord managed;
    managed.batchId = record.batchId;
    const auto& core = record.core();
    managed.core.updateFromModelObject(core.get());
    managed.dataType = core && core->dataType ? *core->dataType : fallbackDataType;
    managed.subscriberId = core ? core->appSubscriberId.value_or("") : "";
    if (core && core->timestamp) {
        managed.timestamp = KZQFormat::seconds(*core->timestamp);
    }
    managed.data = KZQManagedData::managedDataFromModel(record.data().get());
    return managed;
}

std::shared_ptr<KZQRecord> KZQManagedRecord::modelObject() const {
    auto record = KZQRecord::make();
    auto core = this->core.modelObject();
    if (timestamp) {
        core->timestamp = KZQFormat::dateFromSeconds(*timestamp);
    }
    if (!subscriberId.empty()) {
        core->appSubscriberId = subscriberId;
    }
    record->setCore(std::move(core));
    record->setData(data ? data->modelObject() : nullptr);
    record->batchId = batchId;
    return record;
}

} // namespace kzq
