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

std::optional<KZQManagedRecord::Row> KZQManagedRecord::rowFromModel(const KZQRecord& record,
                                                                   const std::string& fallbackDataType) {
    Row row;
    row.batchId = record.batchId;
    const auto& core = record.core();
    auto coreText = KZQManagedCore::valuesText(core.get());
    if (!coreText) {
        return std::nullopt;
    }
    row.core = std::move(*coreText);
    row.dataType = core && core->dataType ? *core->dataType : fallbackDataType;
    row.subscriberId = core ? core->appSubscriberId.value_or("") : "";
    if (core && core->timestamp) {
        row.timestamp = KZQFormat::seconds(*core->timestamp);
    }
    row.dataKind = KZQManagedData::storedKind(record.data().get());
    if (row.dataKind) {
        auto dataText = KZQManagedData::valuesText(*record.data());
        if (!dataText) {
            return std::nullopt;
        }
        row.data = std::move(*dataText);
    }
    return row;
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
