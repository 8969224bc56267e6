#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"

#include <nlohmann/json.hpp>

namespace kzq {

std::shared_ptr<KZQRecord> KZQRecord::make() {
    auto record = std::make_shared<KZQRecord>(Passkey{});
    record->setCore(std::make_shared<KZQCoreData>());
    record->setData(std::make_shared<KZQData>());
    return record;
}

void KZQRecord::setCore(std::shared_ptr<KZQCoreData> core) {
    core_ = std::move(core);
    if (core_) {
        core_->record = weak_from_this();
    }
}

void KZQRecord::setData(std::shared_ptr<KZQData> data) {
    data_ = std::move(data);
    if (data_) {
        data_->record = weak_from_this();
    }
}

nlohmann::json KZQRecord::dictForSending() const {
    nlohmann::json dict = nlohmann::json::object();
    dict["coreData"] = core_ ? core_->dictForSending() : nlohmann::json::object();
    if (data_) {
        dict[kzqDataTypeToString(data_->dataType())] = data_->dictForSending();
    }
    return dict;
}

bool KZQRecord::isKindOfSameClass(const KZQModelObject& other) const {
    return dynamic_cast<const KZQRecord*>(&other) != nullptr;
}

} // namespace kzq
