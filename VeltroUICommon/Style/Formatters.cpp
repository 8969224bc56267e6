#include "VeltroUICommon/Style/Formatters.hpp"

#include "VeltroUICommon/Style/FontStyles.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltroui {

std::string Formatters::formatForCurrencyDisplay(double amount) {
    if (!std::isfinite(amount)) return "$0.00";
    const bool negative = amount < 0;
    const long long cents = std::llround(std::fabs(amount) * 100.0);
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02lld", cents % 100);
    return (negative && cents != 0 ? "-$" : "$") + whole + "." + fraction;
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
