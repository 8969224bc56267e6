#include "VeltroCommon/Shared/Utilities/Language.hpp"

#include <atomic>
#include <cctype>
#include <cstdint>

#include "Platform/System/DeviceInfo.hpp"

namespace veltro {

Language::Language() = default;
Language::~Language() = default;

std::string Language::getPreferredLanguage() const { return std::string(currentPreferredLanguage()); }

std::string_view Language::currentPreferredLanguage() {
    // What was read, with the count of the device settings' changes it was
    // read at: (count << 2) | 2 (read) | 1 (Spanish). The count is taken
    // before the settings are read, so a change while they are read leaves a
    // count that no longer matches.
    static std::atomic<std::uint64_t> kept{0};
    const std::uint64_t changes = platform::DeviceInfo::currentChanges();
    const std::uint64_t seen = kept.load(std::memory_order_acquire);
    bool spanish = (seen & 1) != 0;
    if ((seen & 2) == 0 || (seen >> 2) != changes) {
        // Only the first language counts: it is read where it is kept, not
        // with a copy of the whole list.
        spanish = platform::DeviceInfo::currentFirstLanguageStartsWith("es");
        kept.store((changes << 2) | 2 | (spanish ? 1 : 0), std::memory_order_release);
    }
    return rawValue(spanish ? PossibleLanguages::Spanish : PossibleLanguages::English);
}

std::string Language::setAnalyticsLanguage() const {
    std::string code = getPreferredLanguage().substr(0, 2);
    for (char& c : code) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

} // namespace veltro
