/*
 * Builds a new ICU spell-out formatter on every call and returns its words as UTF-8; a setup error
 * or empty output gives nothing.
 */
#include "Platform/Text/NumberSpeller.hpp"

#include <memory>

#include <unicode/rbnf.h>

#include "Platform/Text/IcuBridge.hpp"

namespace platform {

std::optional<std::string> NumberSpeller::spellOut(long long value, const std::string& localeId) {
    UErrorCode status = U_ZERO_ERROR;
    auto speller = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                                IcuBridge::makeLocale(localeId, std::nullopt), status);
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString words;
    // Picks the 64-bit overload, since a plain long long is ambiguous where int64_t is long.
    speller->format(static_cast<int64_t>(value), words);
    if (words.isEmpty()) return std::nullopt;
    return IcuBridge::toUTF8(words);
}

} // namespace platform
