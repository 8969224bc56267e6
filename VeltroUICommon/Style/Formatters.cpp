#include "VeltroUICommon/Style/Formatters.hpp"

#include "VeltroUICommon/Style/FontStyles.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltroui {

std::string Formatters::formatForCurrencyDisplay(double amount) {
    if (!std::isfinite(amount)) return "$0.00";
    const bool negative = amount < 0;
    // Counted in doubles: an amount of more cents than 64 bits hold keeps its own digits.
    const double magnitude = std::fabs(amount);
    const bool centsHeld = std::isfinite(magnitude * 100.0);
    const double cents = centsHeld ? std::round(magnitude * 100.0) : 0.0;
    const double fractionCents = centsHeld ? std::fmod(cents, 100.0) : 0.0;
    const double wholeDollars = centsHeld ? (cents - fractionCents) / 100.0 : std::trunc(magnitude);
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", wholeDollars);
    std::string digits = whole;
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(fractionCents));
    const bool zero = wholeDollars == 0 && fractionCents == 0;
    return (negative && !zero ? "-$" : "$") + digits + "." + fraction;
}

std::string Formatters::formatForCurrencyDisplay(const std::string& amount) {
    auto value = getAmountValue(amount);
    return value ? formatForCurrencyDisplay(*value) : amount;
}

std::optional<double> Formatters::getAmountValue(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != '$' && c != ',' && c != ' ') digits += c;
    }
    if (digits.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    if (end == digits.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

platform::AttributedString Formatters::bulletFormat(const std::string& text, double headIndent,
                                                    std::optional<platform::Color> color,
                                                    std::optional<platform::FontWeight> weight) {
    platform::AttributedString result;
    platform::TextAttributes attributes;
    platform::ParagraphStyle paragraph;
    paragraph.headIndent = headIndent;
    attributes.paragraph = paragraph;
    attributes.foregroundColor = color;
    if (weight) attributes.font = FontStyles::GetFont(ornamentable::FontStyle::Body1, false, weight);
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (!line.empty()) {
            result.append((result.empty() ? "" : "\n") + std::string("\u2022 ") + line, attributes);
        }
        start = end + 1;
    }
    return result;
}

} // namespace veltroui
