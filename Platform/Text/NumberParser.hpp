#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads numbers the way a locale writes them.
class NumberParser {
public:
    // The whole text as a plain decimal number in the notation of `localeId`
    // (its decimal separator, minus sign and digits). Grouping separators,
    // currency symbols, surrounding spaces, trailing text, infinity and NaN
    // give nothing. Use Locale::currentIdentifier() for what the user typed
    // and Locale::posix for text that servers send.
    static std::optional<double> parseDecimal(std::string_view text, const std::string& localeId);
};

} // namespace platform
