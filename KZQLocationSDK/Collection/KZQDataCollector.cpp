#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"

#include <cstdio>

#include "KZQLocationSDK/Collection/KZQCoreCollector.hpp"
#include "KZQLocationSDK/Collection/KZQDeviceAndUserDataCollector.hpp"
#include "KZQLocationSDK/Collection/KZQLocationDataCollector.hpp"
#include "KZQLocationSDK/Collection/KZQUserActivitiesDataCollector.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace kzq {

KZQDataCollector::KZQDataCollector(const std::string& className) {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(this));
    backgroundQueue_ = platform::DispatchQueue::makeSerial(className + "-BackgroundQueue-" + address);
}

std::shared_ptr<KZQDataCollector> KZQDataCollector::dataCollectorForDataType(KZQDataType type) {
    switch (type) {
        case KZQDataType::locationData: return std::make_shared<KZQLocationDataCollector>();
        case KZQDataType::deviceAndUser: return std::make_shared<KZQDeviceAndUserDataCollector>();
        case KZQDataType::userActivities: return std::make_shared<KZQUserActivitiesDataCollector>();
        default: break;
    }
    KZQLLogW("No KZQDataCollector for data type " + kzqDataTypeToString(type) + " (" +
             std::to_string(rawValue(type)) + ")");
    return std::make_shared<KZQDataCollector>();
}

void KZQDataCollector::collectWithCompletion(std::optional<std::string> subscriberId, RecordCompletion completion) {
    std::weak_ptr<KZQDataCollector> weak = weak_from_this();
    collectSpecificDataTypeWithCompletion(
        [weak, subscriberId = std::move(subscriberId), completion = std::move(completion)](
            std::shared_ptr<KZQData> data) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            auto record = KZQRecord::make();
            record->setCore(KZQCoreCollector().collectForDataType(self->datatype(), subscriberId));
            record->setData(data);
            KZQLLogD("Collected " + (data ? data->stringForLogs() : std::string("(null)")));
            {
                std::lock_guard lock(self->mutex_);
                self->lastCollectedRecord_ = record;
            }
            if (completion) {
                completion(record);
            }
        });
}

std::shared_ptr<KZQRecord> KZQDataCollector::lastCollectedRecord() const {
    std::lock_guard lock(mutex_);
    return lastCollectedRecord_;
}

void KZQDataCollector::collectSpecificDataTypeWithCompletion(DataCompletion completion) {
    KZQLLogW("Calling collectSpecificDataTypeWithCompletion: from " + className() +
             ". This method is supposed to be overriden by KZQDataCollector's subclasses.");
    if (completion) {
        completion(nullptr);
    }
}

} // namespace kzq
