#pragma once

#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The two content languages.
enum class PossibleLanguages { English, Spanish };

template <>
struct RawValues<PossibleLanguages> {
    static constexpr std::array<std::pair<PossibleLanguages, std::string_view>, 2> table{{
        {PossibleLanguages::English, "en_us"},
        {PossibleLanguages::Spanish, "es_us"},
    }};
};

// Reduces the device's language settings to the content language. Stateless:
// create one where needed; every call reads the device settings afresh.
class Language {
public:
    Language();
    virtual ~Language();

    const PossibleLanguages defaultLanguage = PossibleLanguages::English;

    // "es_us" when the first preferred language begins with "es", else "en_us".
    virtual std::string getPreferredLanguage() const;
    // The same, read again only once the device's settings have changed (a
    // disk-cache hit names its file with it).
    static std::string_view currentPreferredLanguage();
    // "ES" or "EN": the first two letters of getPreferredLanguage(), upper case.
    virtual std::string setAnalyticsLanguage() const;
};

} // namespace veltro
