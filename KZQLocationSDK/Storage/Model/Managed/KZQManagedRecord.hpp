#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedCore.hpp"
#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedData.hpp"

namespace kzq {

class KZQRecord;

// One stored record: the row of the record store. Records are queued per
// data type (the core's type name) and per subscriber, oldest core time
// stamp first; the batch id marks a record taken into a batch being sent.
class KZQManagedRecord {
public:
    static constexpr const char* kEntityName = "KZQManagedRecord";

    std::int64_t rowId = 0;
    std::string dataType;
    std::string subscriberId;
    std::optional<double> timestamp;  // core time stamp, seconds since 1970
    std::optional<std::string> batchId;
    KZQManagedCore core;
    std::optional<KZQManagedData> data;

    // The stored form of a record; `fallbackDataType` names the queue when
    // the core has no type name.
    static KZQManagedRecord fromModel(const KZQRecord& record, const std::string& fallbackDataType);
    // The columns of a record's row, its parts' values as the texts stored:
    // those of fromModel() with the values dumped, made without JSON trees.
    // Nothing when a text of the record is not UTF-8: JSON cannot hold it.
    struct Row {
        std::string dataType;
        std::string subscriberId;
        std::optional<double> timestamp;
        std::optional<std::string> batchId;
        std::string core;
        std::optional<KZQDataType> dataKind;  // no data part without it
        std::string data;
    };
    static std::optional<Row> rowFromModel(const KZQRecord& record, const std::string& fallbackDataType);
    // The model record, subscriber id and batch id included.
    std::shared_ptr<KZQRecord> modelObject() const;
};

} // namespace kzq
