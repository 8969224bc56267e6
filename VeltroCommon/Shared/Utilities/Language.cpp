#include "VeltroCommon/Shared/Utilities/Language.hpp"

#include <cctype>

#include "Platform/System/DeviceInfo.hpp"

namespace veltro {

Language::Language() = default;
Language::~Language() = default;

std::string Language::getPreferredLanguage() const {
    // Only the first language counts: it is read where it is kept, not with a
    // copy of the whole list.
    if (platform::DeviceInfo::currentFirstLanguageStartsWith("es")) {
        return std::string(rawValue(PossibleLanguages::Spanish));
    }
    return std::string(rawValue(PossibleLanguages::English));
}

std::string Language::setAnalyticsLanguage() const {
    std::string code = getPreferredLanguage().substr(0, 2);
    for (char& c : code) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

} // namespace veltro
