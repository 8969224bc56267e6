#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQData.hpp"

namespace kzq {

// One collected record: the core part and the type-specific data part.
// Made through make(); its parts point back to it.
class KZQRecord : public KZQModelObject, public std::enable_shared_from_this<KZQRecord> {
    struct Passkey {};

public:
    // A record with an empty core and an empty (abstract) data part.
    static std::shared_ptr<KZQRecord> make();
    explicit KZQRecord(Passkey) {}

    // Id of the batch the record was handed out in; nothing while it waits.
    std::optional<std::string> batchId;

    const std::shared_ptr<KZQCoreData>& core() const { return core_; }
    const std::shared_ptr<KZQData>& data() const { return data_; }
    // Also make the part's `record` this record.
    void setCore(std::shared_ptr<KZQCoreData> core);
    void setData(std::shared_ptr<KZQData> data);

    // {"coreData": core, "<data type name>": data}; a record without a data
    // part has only "coreData".
    nlohmann::json dictForSending() const override;
    std::string className() const override { return "KZQRecord"; }

protected:
    bool isKindOfSameClass(const KZQModelObject& other) const override;

private:
    std::shared_ptr<KZQCoreData> core_;
    std::shared_ptr<KZQData> data_;
};

} // namespace kzq
