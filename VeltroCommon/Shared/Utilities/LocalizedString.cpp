#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <optional>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

std::string getLocalizedString(const std::string& key, const std::string& table) {
    const bool spanish = VeltroCommonUtils::getDeviceLocale() == rawValue(PossibleLanguages::Spanish);
    const auto path = platform::AppContainer::resourcePath(table + (spanish ? "_es.json" : "_en.json"));
    if (!path) {
        return key;
    }
    const auto bytes = platform::AtomicFile::read(*path);
    if (!bytes) {
        return key;
    }
    const auto strings = JSONParser::parse(*bytes);
    if (!strings || !strings->is_object()) {
        return key;
    }
    const auto entry = strings->find(key);
    if (entry == strings->end() || !entry->is_string()) {
        return key;
    }
    return entry->get<std::string>();
}

} // namespace veltro
