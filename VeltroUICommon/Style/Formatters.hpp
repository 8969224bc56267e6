#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

#include <optional>
#include <string>

namespace veltroui {

// Text formats the screens share.
class Formatters {
public:
    // "$1,234.50"; negative amounts as "-$12.00". Removing every "$" and ","
    // gives the number back.
    static std::string formatForCurrencyDisplay(double amount);
    // The text's number formatted the same way; text that is no number is returned unchanged.
    static std::string formatForCurrencyDisplay(const std::string& amount);
    // The editing form of a currency text, as an amount field shows it while
    // it is typed in: "$1,234.50" becomes "1234.50" (every "$" and "," gone,
    // the rest as it stands).
    static std::string formatToEditableString(const std::string& text);
    // The number in an amount text ("$1,234.50" is 1234.5); nothing for text that is no amount.
    static std::optional<double> getAmountValue(const std::string& text);
    // One bullet paragraph per line of the text, each indented by `headIndent`.
    static platform::AttributedString bulletFormat(const std::string& text, double headIndent,
                                                   std::optional<platform::Color> color = std::nullopt,
                                                   std::optional<platform::FontWeight> weight = std::nullopt);
};

} // namespace veltroui
