#pragma once

#include <optional>
#include <string>

namespace platform {

// Whole numbers in words, as a number formatter of the spell-out style writes
// them in a locale ("four" for 4 in English, "cuatro" in Spanish).
class NumberSpeller {
public:
    // Nothing when the locale has no spell-out rules.
    static std::optional<std::string> spellOut(long long value, const std::string& localeId);
};

} // namespace platform
