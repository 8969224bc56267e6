#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQData.hpp"

#include <nlohmann/json.hpp>

namespace kzq {

KZQDataType KZQData::dataType() const {
    warnNotImplemented("dataType");
    return KZQDataType::unknown;
}

std::string KZQData::stringForLogs() const {
    warnNotImplemented("stringForLogs");
    return {};
}

nlohmann::json KZQData::fieldsDictionary() const {
    nlohmann::json dict = nlohmann::json::object();
    for (const auto& field : textFields()) {
        if (*field.value) {
            dict[field.name] = **field.value;
        }
    }
    return dict;
}

std::string KZQData::fieldsLogText(const std::string& heading) const {
    std::string text = heading;
    for (const auto& field : textFields()) {
        text += std::string("\n\t") + field.name + ": " + logValue(*field.value);
    }
    return text;
}

std::string KZQData::logValue(const std::optional<std::string>& value) {
    return value ? *value : std::string("(null)");
}

bool KZQData::isKindOfSameClass(const KZQModelObject& other) const {
    return dynamic_cast<const KZQData*>(&other) != nullptr;
}

} // namespace kzq
