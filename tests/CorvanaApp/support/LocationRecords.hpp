/*
 * Plants one record in the location framework and later tells whether a record of that subscriber
 * remains. Both helpers work on the framework's shared instance and are tied together by the
 * subscriber id alone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"

namespace veltro::testing {

// Starts the location framework for a subscriber with one record it collected.
inline void shareLocationAs(const std::string& subscriber) {
    kzq::KZQLocation::start(subscriber, std::string("https://content.example"));
    // Fetched only after start, which is given the subscriber.
    auto framework = kzq::KZQLocation::sharedInstance();
    auto record = kzq::KZQRecord::make();
    auto core = std::make_shared<kzq::KZQCoreData>();
    core->dataType = kzq::kzqDataTypeToString(kzq::KZQDataType::locationData);
    core->appSubscriberId = subscriber;
    record->setCore(core);
    record->setData(std::make_shared<kzq::KZQLocationData>());
    // Uses the same data type as the record's core, so the two agree.
    kzq::KZQDataTypeConfiguration configuration(kzq::KZQDataType::locationData, nullptr);
    configuration.setMaxEventsRecorded(10);
    // The outcome is dropped here; a test that depends on the record should check holdsRecordOf
    // first.
    framework->storageManager()->storeRecord(record, configuration, [](bool, std::optional<std::string>) {});
}

// Whether the framework still holds a record collected for the subscriber.
inline bool holdsRecordOf(const std::string& subscriber) {
    for (const auto& record : kzq::KZQLocation::sharedInstance()->getAllRecords()) {
        // Records without a core are skipped, and the id must match exactly: after sharing as "A",
        // asking for "B" gives false.
        if (record && record->core() && record->core()->appSubscriberId == subscriber) return true;
    }
    return false;
}

} // namespace veltro::testing
