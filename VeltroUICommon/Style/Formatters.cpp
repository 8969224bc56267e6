/*
 * Turns amounts into currency text and back, and lines of text into a bulleted paragraph. Reading
 * an amount drops the currency marks, checks the characters that remain and only then converts
 * them, so text that fails any step gives no value and never a zero.
 */
#include "VeltroUICommon/Style/Formatters.hpp"

#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltroui {

std::string Formatters::formatForCurrencyDisplay(double amount) { return veltro::currencyText(amount); }

std::string Formatters::formatForCurrencyDisplay(const std::string& amount) {
    auto value = getAmountValue(amount);
    return value ? formatForCurrencyDisplay(*value) : amount;
}

// Nothing is checked here, and spaces stay: "$1,2 a" becomes "12 a".
std::string Formatters::formatToEditableString(const std::string& text) {
    std::string plain;
    for (char c : text) {
        if (c != '$' && c != ',') plain += c;
    }
    return plain;
}

std::optional<double> Formatters::getAmountValue(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // Marks go wherever they stand, so "-$12.00" is read as "-12.00" and gives -12.
        if (c != '$' && c != ',' && c != ' ') digits += c;
    }
    // Only a plain decimal is an amount: a sign, digits and at most one point.
    // The number reader alone would also take "0x10" as 16 and "1e3" as 1000,
    // which no person means by an amount typed or shown.
    bool point = false;
    bool digit = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            // A second point misses this branch and ends in the rejection below, so "1.2.3" is no
            // amount.
            point = true;
        } else if (!((c == '-' || c == '+') && i == 0)) {
            return std::nullopt;
        }
    }
    // Empty text, "-" and "." all pass the loop without a digit and stop here.
    if (!digit) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // A run of digits too long for a double converts to infinity, which the last test turns away.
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
    // Blank lines yield no bullet: "a\n\nb" gives two paragraphs. The loop ends because the last
    // line moves start to one past the size.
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
